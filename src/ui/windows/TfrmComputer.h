// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's window, in which a computer nation's whole turn runs: half a
// second after it shows, one timer event plays the turn and logs the computer's actions;
// then the window closes itself (Auto-Close) or waits for Close.
#pragma once

#include <QDialog>
#include <QTimer>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "computer/ComputerPlayer.h"
#include "model/Messages.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vexor {

class TFlag;
class TGame;

class TfrmComputer : public QDialog, public TComputerLog {
  Q_OBJECT

 public:
  explicit TfrmComputer(const TGame& game, QWidget* parent = nullptr);
  ~TfrmComputer() override;

  // Shows the window modally and plays the turn inside it; returns when the window has
  // closed. What the turn throws is thrown again here, after the window has closed.
  void RunTurn(const std::function<void()>& playTurn);

  // The action log: one line, painted at once.
  void LogLine(const std::string& line) override;
  // Between the parts of a long turn: the window repaints and timers run; clicks and keys
  // wait until the turn is over.
  void KeepResponsive() override;
  // The Expert computer's thinking before it moves, as a bar that shows while it lasts.
  void Progress(int done, int total) override;

  bool Busy() const { return BusyValue; }

  QFrame* panelComputer;
  QLabel* lblComputer;  // the panel's caption
  TFlag* flagComputer;
  QPlainTextEdit* memoComputer;
  QPushButton* pbClose;
  QCheckBox* cbAutoClose;
  QProgressBar* barThinking;
  QTimer timerComputer;

  void FormActivate();
  void timerComputerTimer();
  void pbCloseClick();

 public slots:
  // Closing waits until the turn has been played; closing clears Busy.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RunComputerTurn();
  void SetCaption(TMsg message);
  void SetBusyCursor(bool busy);

  const TGame& Game;
  std::function<void()> PlayTurn;
  std::exception_ptr Failure;
  bool BusyValue = false;  // the turn has started and the window has not closed since
  bool Played = false;     // the turn of this activation has been played
  bool BusyCursor = false;
};

}  // namespace vexor
