// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up dialog.
#include "ui/windows/TfrmSplash.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "VexorVersion.h"
#include "flow/Autosave.h"
#include "flow/Calendar.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "model/TextHolders.h"
#include "ui/ApplicationSetup.h"
#include "ui/EndProgram.h"
#include "ui/NamedColours.h"
#include "ui/NetworkGameCommands.h"
#include "ui/Translations.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TClickImage.h"
#include "ui/controls/TCreditsBox.h"
#include "ui/media/Art.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmAgainstComputer.h"
#include "ui/windows/TfrmMain.h"
#include "ui/windows/TfrmZoom.h"

namespace vexor {

namespace {

// Offers the ways into a game and closes only when one of them succeeds or the player leaves the
// program. Each command handler works on the shared game and calls done with Accepted after
// success; a cancelled or failed command returns to the dialog, which is still open. Leaving goes
// through pbNotThisTimeClick, from its button or from the frame's close button, and ends the
// program. The picture and the credits take turns in one area, switched by the checkable credits
// button, and done releases that button so the credits stop on every way out through it.
constexpr int PictureWidth = 353;
constexpr int PictureHeight = 401;

QStringList Lines(const TStringHolder& holder) {
  QStringList lines;
  for (const std::string& line : holder.Strings) lines << QString::fromStdString(line);
  return lines;
}

// The game's serif, 15 bold, made smaller until the longest line fits the box, for the
// lines are never wrapped.
QFont CreditsFont(const QStringList& lines, int width) {
  QFont font = SerifFont();
  font.setBold(true);
  // Tries 15, 14 and so on down to 8 points and stops at the first size whose widest line fits. If
  // none fits, the font stays at 8. With no lines the widest is 0, so 15 is kept.
  for (int size = 15; size >= 8; --size) {
    font.setPointSize(size);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= width) break;
  }
  return font;
}

}  // namespace

TfrmSplash::TfrmSplash(TGame& game, QWidget* parent) : QDialog(parent), Game(game), Commands(game) {
  setObjectName("frmSplash");
  setWindowTitle(GameCaption());
  // A dialog's frame: a title and a close button, nothing that could minimise the game away.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The picture and the credits share one place; one of them shows at a time.
  auto* picture = new QWidget(this);
  picture->setFixedSize(PictureWidth, PictureHeight);
  imSplash = new TClickImage(picture);
  imSplash->setObjectName("imSplash");
  imSplash->setGeometry(0, 0, PictureWidth, PictureHeight);
  imSplash->setPixmap(ArtPixmap("imSplash", QSize(PictureWidth, PictureHeight)));
  imSplash->setCursor(ArtCursor("ZOOM"));
  // Created after the picture in the same parent and with the same geometry, so it lies over it;
  // it stays hidden until the credits button is pressed.
  credits = new TCreditsBox(picture);
  credits->setGeometry(0, 0, PictureWidth, PictureHeight);
  credits->SetNumberBalls(8);
  credits->SetBackground(Qt::black);
  credits->SetCredits(Lines(CreditLines()));
  // Its font is fitted to the lines when the credits are first shown.
  credits->SetFontColor(QColor(192, 192, 192));
  credits->SetBallcolor(QColor(128, 128, 128));
  credits->SetIncrement(1);
  credits->hide();

  auto* lblTitle = new QLabel(tr("Vexor"), this);
  lblTitle->setObjectName("lblTitle");
  QFont title = SerifFont();
  title.setPointSize(40);
  title.setBold(true);
  title.setItalic(true);
  lblTitle->setFont(title);
  // The navy title fixes the window's own colours too.
  FixWindowColours(*this, Qt::black, WindowGrey);
  // Starts from the label's present palette, so only the text colour changes.
  QPalette navy = lblTitle->palette();
  navy.setColor(QPalette::WindowText, Navy);
  lblTitle->setPalette(navy);
  lblTitle->setAlignment(Qt::AlignCenter);

  const auto button = [this](const char* name, const QString& caption) {
    auto* pb = new QPushButton(caption, this);
    pb->setObjectName(name);
    // In a dialog, an auto-default button becomes the default as soon as it has the focus. Turning
    // that off keeps Enter on the one button given setDefault below.
    pb->setAutoDefault(false);
    pb->setMinimumHeight(32);
    return pb;
  };
  pbAgainstComputer = button("pbAgainstComputer", tr("&Play against the Computer"));
  pbNewGame = button("pbNewGame", tr("Begin a &New Game"));
  pbOpenGame = button("pbOpenGame", tr("&Open a Saved Game"));
  pbBeginNetwork = button("pbBeginNetwork", tr("&Begin a Network Game"));
  pbJoinNetwork = button("pbJoinNetwork", tr("&Join a Network Game"));
  pbDocumentation = button("pbDocumentation", tr("View &Documentation"));
  //: leaves the game from its start-up window
  pbNotThisTime = button("pbNotThisTime", tr("Not &This Time"));
  //: the button that shows who made the game; %1 the version
  pbCredits = button("pbCredits", tr("Vexor %1 Credits").arg(VexorVersion));
  // Being checkable makes the button hold the state of the picture area: down for the credits, up
  // for the picture.
  pbCredits->setCheckable(true);
  pbNewGame->setDefault(true);
  pbContinue = button("pbContinue", tr("&Continue Last Game"));
  pbContinue->hide();
  // The button is filled and shown only if the autosave can be resumed; otherwise it stays hidden
  // and "Begin a New Game" remains the default.
  if (const std::optional<TGameState> last = ResumableAutosave(Game)) {
    pbContinue->setText((tr("&Continue Last Game") + "\n%1, %2")
                            .arg(GameText(NationName(last->CurrentNation)), GameText(TurnHeading(last->Turn))));
    // The caption now has two lines, so the minimum height of 32 set for all buttons is replaced
    // by what the text asks for.
    pbContinue->setMinimumHeight(pbContinue->sizeHint().height());
    pbContinue->show();
    // Enter goes back to the game left last.
    pbNewGame->setDefault(false);
    pbContinue->setDefault(true);
    pbContinue->setFocus();
  }

  auto* commands = new QVBoxLayout;
  commands->setSpacing(6);
  commands->addWidget(lblTitle);
  commands->addSpacing(12);
  for (QPushButton* pb : {pbContinue, pbAgainstComputer, pbNewGame, pbOpenGame, pbBeginNetwork, pbJoinNetwork,
                          pbDocumentation, pbNotThisTime})
    commands->addWidget(pb);
  commands->addStretch(1);
  commands->addWidget(pbCredits);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 12, 8);
  layout->setSpacing(14);
  layout->addWidget(picture, 0, Qt::AlignTop);
  layout->addLayout(commands);
  // Comes after all widgets are in the layout, since the hint depends on them. The width is at
  // least 353 + 250 = 603; the 0 leaves the height to the hint.
  setFixedSize(sizeHint().expandedTo(QSize(PictureWidth + 250, 0)));

  connect(pbContinue, &QPushButton::clicked, this, &TfrmSplash::pbContinueClick);
  connect(pbNewGame, &QPushButton::clicked, this, &TfrmSplash::pbNewGameClick);
  connect(pbAgainstComputer, &QPushButton::clicked, this, &TfrmSplash::pbAgainstComputerClick);
  connect(pbOpenGame, &QPushButton::clicked, this, &TfrmSplash::pbOpenGameClick);
  connect(pbBeginNetwork, &QPushButton::clicked, this, &TfrmSplash::pbBeginNetworkClick);
  connect(pbJoinNetwork, &QPushButton::clicked, this, &TfrmSplash::pbJoinNetworkClick);
  connect(pbDocumentation, &QPushButton::clicked, this, &TfrmSplash::pbDocumentationClick);
  connect(pbNotThisTime, &QPushButton::clicked, this, &TfrmSplash::pbNotThisTimeClick);
  // Uses toggled, not clicked, so that the setChecked(false) in done runs the handler too.
  connect(pbCredits, &QPushButton::toggled, this, &TfrmSplash::pbCreditsClick);
  connect(imSplash, &TClickImage::clicked, this, &TfrmSplash::imSplashClick);
}

// Asks for the same name and size as the constructor's ArtPixmap call; the shared constants keep
// the two in step.
void TfrmSplash::PreparePicture() { PrepareArtPixmaps({{"imSplash", QSize(PictureWidth, PictureHeight)}}); }

void TfrmSplash::pbContinueClick() {
  // If the autosave cannot be opened, the dialog stays and another command can be chosen.
  if (Commands.OpenGameFrom(Game.Paths.AutosaveFile)) done(QDialog::Accepted);
}

void TfrmSplash::closeEvent(QCloseEvent* event) {
  // The default handling would go to reject, which does nothing in this dialog. The event is
  // therefore ignored and the closing done by the handler below.
  event->ignore();
  pbNotThisTimeClick();
}

void TfrmSplash::pbNewGameClick() {
  // False leaves the start-up dialog open with no game started.
  if (!Commands.View.ShowNewGameOptions(Commands)) return;
  Commands.StartGame(true, false);
  done(QDialog::Accepted);
}

void TfrmSplash::pbAgainstComputerClick() {
  // The main window keeps the profile the choice is remembered in.
  auto* main = qobject_cast<TfrmMain*>(parentWidget());
  // The parent may be absent or of another type; the cast then gives null, and the dialog gets no
  // profile to work with.
  TfrmAgainstComputer frmAgainst(Commands, main ? &main->ProfileSettings() : nullptr, this);
  if (frmAgainst.exec() != QDialog::Accepted) return;
  Commands.StartGame(true, false);
  done(QDialog::Accepted);
}

void TfrmSplash::pbOpenGameClick() {
  std::string path;
  // The path is used only if a file was chosen: the && skips the opening after a cancel.
  if (Game.View.ChooseOpenGameFile(path) && Commands.OpenGameFrom(path)) done(QDialog::Accepted);
}

void TfrmSplash::pbBeginNetworkClick() {
  if (BeginNetworkGameCommand(Commands, this)) done(QDialog::Accepted);
}

void TfrmSplash::pbJoinNetworkClick() {
  if (JoinNetworkGameCommand(Commands, this)) done(QDialog::Accepted);
}

void TfrmSplash::pbDocumentationClick() { ShowHelpAt(this, 0); }

void TfrmSplash::pbNotThisTimeClick() {
  // Closes the dialog through done first, which also stops the credits, and only then ends the
  // program.
  done(QDialog::Rejected);
  EndProgram();
}

void TfrmSplash::pbCreditsClick(bool down) {
  if (down) {
    // Fitting measures every line at up to eight sizes, so it is done on the first press only; the
    // lines and the width do not change afterwards. The width given is 353 - 8 = 345.
    if (!CreditsFitted) {
      CreditsFitted = true;
      credits->SetFont(CreditsFont(credits->Credits(), PictureWidth - 8));
    }
    imSplash->hide();
    credits->show();
    credits->SetStarted(true);
  } else {
    // The reverse of the order above: the rolling stops before the box is hidden.
    credits->SetStarted(false);
    credits->hide();
    imSplash->show();
  }
}

void TfrmSplash::done(int result) {
  // Releasing the button emits toggled only if it was down, so pbCreditsClick stops the credits
  // and brings the picture back; with the button up, nothing happens. It must come before the base
  // call, which hides the dialog.
  pbCredits->setChecked(false);
  QDialog::done(result);
}

void TfrmSplash::imSplashClick() {
  TfrmZoom frmZoom(this);
  frmZoom.ShowLines(IowaFacts().Strings, "IowaFacts");
}

}  // namespace vexor
