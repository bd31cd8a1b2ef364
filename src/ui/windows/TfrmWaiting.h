// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting screen of a network game: black, borderless and maximized, it names the nation
// to move and looks at the shared file every 100 ms until the file hands this program a
// turn, the game turns out finished, or the player leaves the network game.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "flow/NetworkWait.h"
#include "model/Nations.h"

class QLabel;
class QPushButton;

namespace vexor {

class TElasticPanel;
class TFlag;
class TGame;
class TTurnNotifier;

class TfrmWaiting : public QDialog {
  Q_OBJECT

 public:
  // How the screen closed (its exec() result).
  enum TResult { wrNone = 0, wrTurnReady = 2, wrGameEnded = 3, wrLeft = 4 };

  explicit TfrmWaiting(TGame& game, QWidget* parent = nullptr,
                       TNetworkWait::TClock clock = &std::chrono::steady_clock::now);
  ~TfrmWaiting() override;

  TElasticPanel* panelWaiting;
  QLabel* lblWaiting;
  QLabel* lblChanged;  // how long ago the shared file last changed
  TFlag *Flag1, *Flag2, *Flag3, *Flag4;
  QPushButton* pbExitNetwork;
  QTimer timerNetwork;

  TNetworkWait& Wait() { return WaitObject; }

  // What tells a player in another window that their turn has come; the session bus's
  // unless set (not owned).
  void SetNotifier(TTurnNotifier* notifier) { Notifier = notifier; }
  TTurnNotifier& TurnNotifier();
  // Brings the game's window forward (a click on the notification).
  void RaiseGame();
  // lblChanged's text as of now.
  void ShowFileAge();
  // How long ago the shared file changed, in the largest whole unit.
  static QString FileAgeText(long long seconds);

  // The waiting begins, for the nation the shared file names: the screen is prepared at
  // once and shown from the event loop, after the caller (the end of a turn, the start of
  // the game) has returned. What it closes with is carried out there: the turn started,
  // the finished game shown, or the start-up dialog.
  void ShowWaiting(TNation toMove);
  // The label ("Waiting for " + nation + "..."), the four flags and the elastic panel.
  void Prepare(TNation toMove);
  // Shows the screen modally unless the file already hands this program its turn, then
  // carries out how it closed.
  void Run();

  void FormActivate();
  void timerNetworkTimer();
  void pbExitNetworkClick();

 public slots:
  // Only a turn, the end of the game or the exit button close the screen: a person's
  // Escape, the window's close and anything that accepts or rejects it do nothing.
  void accept() override {}
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;
  // The flags keep their size as the panel grows: placed anew, the same margin from each
  // corner, rather than moved with the panel's scale.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One look at the shared file; how the screen is to close, wrNone to keep waiting.
  TResult Look();
  void Close(TResult result);
  // The nation the file has just handed over, if a person's, told through the notifier
  // when none of the game's windows is active.
  void NotifyTurn();
  void ShowStartUp();

  const TGame& Game;  // what the screen shows
  TGame& Commands;    // only for what it carries out as it closes
  TNetworkWait WaitObject;
  bool RunPending = false;
  bool TurnInBackground = false;  // no window of the game was active when the turn came
  TTurnNotifier* Notifier = nullptr;
  std::unique_ptr<TTurnNotifier> OwnNotifier;
};

}  // namespace vexor
