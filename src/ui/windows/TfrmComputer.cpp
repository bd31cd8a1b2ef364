// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's window.
#include "ui/windows/TfrmComputer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/NamedColours.h"
#include "ui/Translations.h"
#include "ui/controls/FitFont.h"
#include "ui/controls/FixedColours.h"
#include "ui/controls/SerifFont.h"
#include "ui/controls/TFlag.h"

namespace vexor {

namespace {

const QColor Grey(128, 128, 128), Silver(192, 192, 192);
constexpr int CaptionLeft = 44;
constexpr int CaptionPixels = 19;

}  // namespace

TfrmComputer::TfrmComputer(const TGame& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Game(game) {
  setObjectName("frmComputer");
  setWindowTitle(tr("Computer Player"));
  setFixedSize(514, 347);
  FixWindowColours(*this, Qt::black, Grey);

  panelComputer = new QFrame(this);
  panelComputer->setObjectName("panelComputer");
  panelComputer->setGeometry(8, 8, 497, 33);
  panelComputer->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The navy caption stands on a light panel under any desktop palette.
  FixWindowColours(*panelComputer, Qt::black, WindowGrey);
  //: shown until the computer player begins; then its sentence from ComputerPlayer replaces it
  lblComputer = new QLabel(tr("United States is Acting..."), panelComputer);
  lblComputer->setObjectName("lblComputer");
  // The caption is centred in the room right of the flag.
  lblComputer->setGeometry(CaptionLeft, 2, panelComputer->width() - CaptionLeft - 8, panelComputer->height() - 4);
  lblComputer->setAlignment(Qt::AlignCenter);
  QFont title = SerifFont();
  title.setPixelSize(CaptionPixels);
  title.setBold(true);
  lblComputer->setFont(title);
  QPalette titlePal = lblComputer->palette();
  titlePal.setColor(QPalette::WindowText, Navy);
  lblComputer->setPalette(titlePal);
  flagComputer = new TFlag(panelComputer);
  flagComputer->setObjectName("flagComputer");
  flagComputer->move(8, 7);
  flagComputer->SetNation(nUSA);

  memoComputer = new QPlainTextEdit(this);
  memoComputer->setObjectName("memoComputer");
  memoComputer->setGeometry(8, 48, 497, 265);
  memoComputer->setReadOnly(true);
  memoComputer->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont log("Courier New");
  log.setStyleHint(QFont::Monospace);
  log.setPixelSize(13);
  memoComputer->setFont(log);
  QPalette logPal = memoComputer->palette();
  logPal.setColor(QPalette::Base, Silver);
  logPal.setColor(QPalette::Text, Qt::black);
  memoComputer->setPalette(logPal);

  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  pbClose->setGeometry(392, 316, 113, 29);
  pbClose->setDefault(true);
  pbClose->hide();
  cbAutoClose = new QCheckBox(tr("Auto-Close"), this);
  cbAutoClose->setObjectName("cbAutoClose");
  // The box keeps the place it was given; it grows to the left when the font needs more.
  const int width = std::max(81, cbAutoClose->sizeHint().width());
  cbAutoClose->setGeometry(304 + 81 - width, 320, width, std::max(17, cbAutoClose->sizeHint().height()));
  QPalette boxPal = cbAutoClose->palette();
  boxPal.setColor(QPalette::WindowText, Qt::black);
  cbAutoClose->setPalette(boxPal);

  barThinking = new QProgressBar(this);
  barThinking->setObjectName("barThinking");
  barThinking->setGeometry(8, 322, 200, 14);
  barThinking->setTextVisible(false);
  //: the bar in the computer player's window while the Expert computer weighs its plans
  barThinking->setAccessibleName(tr("The computer is thinking"));
  barThinking->hide();

  timerComputer.setInterval(500);
  connect(&timerComputer, &QTimer::timeout, this, &TfrmComputer::timerComputerTimer);
  connect(pbClose, &QPushButton::clicked, this, &TfrmComputer::pbCloseClick);
}

TfrmComputer::~TfrmComputer() {
  timerComputer.stop();
  SetBusyCursor(false);
}

void TfrmComputer::RunTurn(const std::function<void()>& playTurn) {
  PlayTurn = playTurn;
  Failure = nullptr;
  // The computer writes its log here while its turn runs in this window.
  auto* computer = dynamic_cast<TComputer*>(Game.CurrentPlayer());
  TComputerLog* previous = computer ? computer->Log : nullptr;
  if (computer) computer->Log = this;
  exec();
  if (computer) computer->Log = previous;
  PlayTurn = nullptr;
  if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
}

void TfrmComputer::LogLine(const std::string& line) {
  memoComputer->appendPlainText(GameText(line));
  memoComputer->viewport()->repaint();
}

void TfrmComputer::KeepResponsive() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TfrmComputer::Progress(int done, int total) {
  barThinking->setRange(0, std::max(1, total));
  barThinking->setValue(done);
  barThinking->setVisible(done < total);
}

void TfrmComputer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TfrmComputer::FormActivate() {
  Played = false;
  pbClose->hide();
  flagComputer->SetNation(Game.State.CurrentNation);
  SetCaption(TMsg::ComputerActing);
  memoComputer->clear();
  SetBusyCursor(true);
  timerComputer.start();
}

void TfrmComputer::timerComputerTimer() {
  if (BusyValue) return;
  RunComputerTurn();
  timerComputer.stop();
}

void TfrmComputer::RunComputerTurn() {
  BusyValue = true;
  try {
    if (PlayTurn) PlayTurn();
  } catch (...) {
    // Nothing may leave an event handler; RunTurn throws it again once the window is shut.
    Failure = std::current_exception();
  }
  Played = true;
  pbClose->show();
  SetBusyCursor(false);
  SetCaption(TMsg::ComputerCompleted);
  if (cbAutoClose->isChecked() || Failure) {
    // The last log lines and the caption are painted before the window goes.
    QApplication::processEvents();
    BusyValue = false;
    accept();
  }
}

void TfrmComputer::pbCloseClick() {
  BusyValue = false;
  accept();
}

void TfrmComputer::done(int result) {
  // Escape, the window system or anyone else may close the window only once the turn has
  // been played, or the nation's turn would end without the computer's moves.
  if (!Played) return;
  BusyValue = false;
  QDialog::done(result);
}

void TfrmComputer::SetCaption(TMsg message) {
  lblComputer->setText(GameText(NationAdjective(Game.State.CurrentNation) + Message(message)));
  FitFontToWidth(lblComputer, CaptionPixels, lblComputer->width(), 12);
}

void TfrmComputer::SetBusyCursor(bool busy) {
  if (busy == BusyCursor) return;
  BusyCursor = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace vexor
