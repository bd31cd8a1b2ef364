// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting screen of a network game.
#include "ui/windows/TfrmWaiting.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "flow/Calendar.h"
#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkGameEnd.h"
#include "model/Messages.h"
#include "ui/TTurnNotifier.h"
#include "ui/Translations.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/controls/TFlag.h"
#include "ui/windows/TfrmSplash.h"

namespace vexor {

namespace {
// The layout as designed; the elastic panel scales it to the maximized screen.
constexpr int DesignWidth = 640, DesignHeight = 480;
// In design units; resizeEvent scales it with the panel.
constexpr int FlagMargin = 16;
const QColor Aqua(0, 255, 255);
}  // namespace

// Builds the screen at its design size without starting anything. ShowWaiting begins the wait and
// schedules Run, Run shows the screen, the timer polls through Look, and Close ends exec() with a
// result that Run carries out.
TfrmWaiting::TfrmWaiting(TGame& game, QWidget* parent, TNetworkWait::TClock clock)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Game(game),
      Commands(game),
      WaitObject(game, std::move(clock)) {
  setObjectName("frmWaiting");
  resize(DesignWidth, DesignHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  panelWaiting = new TElasticPanel(this);
  panelWaiting->setObjectName("panelWaiting");
  // A child widget does not paint its own background by default, so the black palette would not
  // show without this.
  panelWaiting->setAutoFillBackground(true);
  QPalette black = panelWaiting->palette();
  black.setColor(QPalette::Window, Qt::black);
  panelWaiting->setPalette(black);
  layout->addWidget(panelWaiting);

  //: shown until the game is read; then "Waiting for %1..." (NetworkWaiting) replaces it
  lblWaiting = new QLabel(tr("Waiting For Germany"), panelWaiting);
  lblWaiting->setObjectName("lblWaiting");
  // Both labels may show text from the shared file: never read it as markup.
  lblWaiting->setTextFormat(Qt::PlainText);
  lblWaiting->setAlignment(Qt::AlignCenter);
  lblWaiting->setWordWrap(true);
  QFont times = SerifFont();
  times.setPointSize(28);
  times.setBold(true);
  times.setItalic(true);
  lblWaiting->setFont(times);
  QPalette aqua = lblWaiting->palette();
  aqua.setColor(QPalette::WindowText, Aqua);
  lblWaiting->setPalette(aqua);
  lblWaiting->setGeometry(20, 150, DesignWidth - 40, 120);

  lblChanged = new QLabel(panelWaiting);
  lblChanged->setObjectName("lblChanged");
  lblChanged->setTextFormat(Qt::PlainText);
  lblChanged->setAlignment(Qt::AlignCenter);
  // A copy of the large font, so the small label stays italic in the same family.
  QFont small = times;
  small.setPointSize(12);
  small.setBold(false);
  lblChanged->setFont(small);
  lblChanged->setPalette(aqua);
  lblChanged->setGeometry(20, 290, DesignWidth - 40, 40);

  const auto flag = [this](const char* name, int x, int y) {
    auto* f = new TFlag(panelWaiting);
    f->setObjectName(name);
    f->move(x, y);
    return f;
  };
  // Starting places only: 640 - 16 - 31 = 593 and 480 - 16 - 19 = 445. Once the screen is resized,
  // the flags' real sizes are used instead.
  const int right = DesignWidth - FlagMargin - 31, bottom = DesignHeight - FlagMargin - 19;
  Flag1 = flag("Flag1", FlagMargin, FlagMargin);
  Flag2 = flag("Flag2", right, FlagMargin);
  Flag3 = flag("Flag3", FlagMargin, bottom);
  Flag4 = flag("Flag4", right, bottom);

  pbExitNetwork = new QPushButton(tr("E&xit the Network Game"), panelWaiting);
  pbExitNetwork->setObjectName("pbExitNetwork");
  pbExitNetwork->setDefault(true);
  pbExitNetwork->setGeometry((DesignWidth - 240) / 2, 380, 240, 33);
  connect(pbExitNetwork, &QPushButton::clicked, this, &TfrmWaiting::pbExitNetworkClick);

  // The interval is set here, but the timer runs only from FormActivate until Close.
  timerNetwork.setInterval(TNetworkWait::PollInterval);
  connect(&timerNetwork, &QTimer::timeout, this, &TfrmWaiting::timerNetworkTimer);
}

TfrmWaiting::~TfrmWaiting() { timerNetwork.stop(); }

// A notifier given through SetNotifier is used as it is. Without one, the first call creates an
// own one, which this dialog keeps alive for later turns.
TTurnNotifier& TfrmWaiting::TurnNotifier() {
  if (!Notifier) {
    OwnNotifier = std::make_unique<TTurnNotifier>();
    Notifier = OwnNotifier.get();
  }
  return *Notifier;
}

// A minimized window must be restored first, since raising it alone would not bring it back.
// Without a parent the screen itself is brought forward.
void TfrmWaiting::RaiseGame() {
  QWidget* game = parentWidget() ? parentWidget()->window() : this;
  if (game->isMinimized()) game->showNormal();
  game->raise();
  game->activateWindow();
}

void TfrmWaiting::ShowFileAge() {
  // Without a known time of change the label is emptied, so no old age stays on it.
  const auto changed = WaitObject.LastChanged();
  if (!changed) {
    lblChanged->clear();
    return;
  }
  // The age is measured on the wall clock, cut to whole seconds. A file time ahead of this
  // computer's clock gives a negative age, which FileAgeText treats as zero.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - *changed);
  lblChanged->setText(FileAgeText(age.count()));
}

QString TfrmWaiting::FileAgeText(long long seconds) {
  // The same steps as the rules' SharedFileAgeText, in whole sentences with plural forms.
  const long long s = std::max<long long>(0, seconds);
  // The checks run from the smallest unit up, and division drops the remainder: 59 gives 59
  // seconds, 60 gives 1 minute, 3599 gives 59 minutes, 7200 gives 2 hours and 86400 gives 1 day.
  if (s < 5) return tr("The shared file changed just now.");
  if (s < 60) return tr("The shared file last changed %n second(s) ago.", "", static_cast<int>(s));
  if (s < 3600) return tr("The shared file last changed %n minute(s) ago.", "", static_cast<int>(s / 60));
  if (s < 86400) return tr("The shared file last changed %n hour(s) ago.", "", static_cast<int>(s / 3600));
  return tr("The shared file last changed %n day(s) ago.", "", static_cast<int>(s / 86400));
}

void TfrmWaiting::NotifyTurn() {
  // The mark is read and cleared at once, so it cannot carry over to a later turn, even when the
  // function returns early.
  const bool background = TurnInBackground;
  TurnInBackground = false;
  const TNation nation = Game.State.CurrentNation;
  // The range check stands before the array access and guards it.
  if (!background || nation >= NationCount || Game.State.Nations[nation].Computer) return;
  // This runs before StartNetworkTurn, so a nation that opens a game turn is told the next number:
  // with Turn at 5 it reads 6, the other nations read 5.
  const int gameTurn = Game.State.Turn + (StartsGameTurn(nation) ? 1 : 0);
  TTurnNotifier& notifier = TurnNotifier();
  // The connection is made again at each notification. Without the unique flag, one click would
  // call RaiseGame once for each earlier turn as well. The flag works with a member function, not
  // with a lambda.
  connect(&notifier, &TTurnNotifier::Clicked, this, &TfrmWaiting::RaiseGame, Qt::UniqueConnection);
  notifier.Notify(GameText(NationName(nation)), gameTurn);
}

void TfrmWaiting::ShowWaiting(TNation toMove) {
  Prepare(toMove);
  WaitObject.Begin();
  // A call made while Run is pending or the screen is up has already updated the label and begun
  // the wait anew; a second Run would nest another modal loop.
  if (RunPending || isVisible()) return;
  RunPending = true;
  QTimer::singleShot(0, this, &TfrmWaiting::Run);
}

void TfrmWaiting::Prepare(TNation toMove) {
  lblWaiting->setText(GameText(NetworkWaitLabel(toMove)));
  Flag1->SetNation(toMove);
  // Each flag takes the nation its predecessor holds, so all four show the same one.
  Flag2->SetNation(Flag1->Nation());
  Flag3->SetNation(Flag2->Nation());
  Flag4->SetNation(Flag3->Nation());
  panelWaiting->ElasticHorizontal = true;
  panelWaiting->ElasticVertical = true;
}

void TfrmWaiting::Run() {
  // Cleared first, so that a ShowWaiting called while the result is carried out can schedule the
  // next Run.
  RunPending = false;
  // The wait may have been stopped between the scheduling and this call.
  if (!WaitObject.Waiting()) return;
  // A file that already names a local nation (this program's own hand-over to a computer
  // nation it plays next) is taken without the screen flashing up between the turns.
  TResult result = Look();
  // exec() returns the number that Close passed to done(), so the cast restores the TResult.
  if (result == wrNone) result = static_cast<TResult>(exec());
  switch (result) {
    case wrTurnReady:
      // The notification comes first, while the state is still as the file handed it over.
      NotifyTurn();
      StartNetworkTurn(Commands);
      break;
    case wrGameEnded:
      EndWaitedNetworkGame(Commands);
      break;
    case wrLeft:
      ShowStartUp();
      break;
    default:
      break;  // the program is ending
  }
}

void TfrmWaiting::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize room = panelWaiting->size();
  // The margin scales with the panel: at 1920 by 1080 it is 16 * 1920 / 640 = 48 across and 16 *
  // 1080 / 480 = 36 down. If the panel does not stretch vertically, the horizontal margin serves
  // for both.
  const int mx = static_cast<int>(std::lround(FlagMargin * room.width() / double(DesignWidth)));
  const int my = panelWaiting->ElasticVertical
                     ? static_cast<int>(std::lround(FlagMargin * room.height() / double(DesignHeight)))
                     : mx;
  // The flags' own size is not scaled. A flag 31 wide on a panel 1920 wide starts at 1920 - 48 -
  // 31 = 1841.
  const int right = room.width() - mx - Flag2->width(), bottom = room.height() - my - Flag3->height();
  Flag1->move(mx, my);
  Flag2->move(right, my);
  Flag3->move(mx, bottom);
  Flag4->move(right, bottom);
}

void TfrmWaiting::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TfrmWaiting::FormActivate() {
  // The panel has taken its designed size by now; the screen's size scales it from there.
  if (const QScreen* where = screen()) setGeometry(where->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  pbExitNetwork->setFocus();
  // The age is written at once, since the first tick comes only after a full interval.
  ShowFileAge();
  timerNetwork.start();
}

// Both Run, before showing, and the timer ask through here, so a turn found either way records
// whether the game was in the background. Other poll answers mean that the waiting goes on.
TfrmWaiting::TResult TfrmWaiting::Look() {
  switch (WaitObject.Poll()) {
    case TNetworkPoll::TurnReady:
      // Asked before the screen closes, which may hand the activation to the main window.
      TurnInBackground = QApplication::activeWindow() == nullptr;
      return wrTurnReady;
    case TNetworkPoll::GameEnded:
      return wrGameEnded;
    default:
      return wrNone;
  }
}

void TfrmWaiting::timerNetworkTimer() {
  if (!isVisible()) return;
  if (const TResult result = Look(); result != wrNone)
    Close(result);
  else
    ShowFileAge();
}

void TfrmWaiting::Close(TResult result) {
  // The file is never looked at again while a local nation takes its turn.
  timerNetwork.stop();
  // done() ends exec() directly. accept() and reject() are overridden to do nothing and could not
  // close the screen.
  done(result);
}

// The wait is stopped before the game is left, and the screen closes last, so Run goes on to the
// start-up dialog only after both.
void TfrmWaiting::pbExitNetworkClick() {
  WaitObject.Stop();
  LeaveNetworkGame(Commands);
  Close(wrLeft);
}

// Called once exec() has returned and this screen is hidden, so the dialog takes the parent window
// as its parent.
void TfrmWaiting::ShowStartUp() {
  TfrmSplash frmSplash(Commands, parentWidget());
  frmSplash.exec();
}

}  // namespace vexor
