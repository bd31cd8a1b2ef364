// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up dialog: the last game, a game against the computer, a new game, a saved
// game, a network game, the manual or not this time; Enter takes the first of them there is; its picture tells about
// the battleships it shows, and its credits roll over it. Modal over the main window until a game exists, with no close
// box.
#pragma once

#include <QDialog>

class QPushButton;

namespace vexor {

class TClickImage;
class TCreditsBox;
class TGame;

class TfrmSplash : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSplash(TGame& game, QWidget* parent = nullptr);
  // Begins drawing the dialog's picture on a thread while the program gets ready to show it.
  static void PreparePicture();

  TClickImage* imSplash = nullptr;
  TCreditsBox* credits = nullptr;
  QPushButton* pbContinue = nullptr;         // shown when there is an autosaved game to go back to
  QPushButton* pbAgainstComputer = nullptr;  // one nation against the computer, in two clicks
  QPushButton *pbNewGame = nullptr, *pbOpenGame = nullptr, *pbBeginNetwork = nullptr, *pbJoinNetwork = nullptr,
              *pbDocumentation = nullptr, *pbNotThisTime = nullptr, *pbCredits = nullptr;

 protected:
  // One of the commands must be used: Escape does not close the dialog.
  void reject() override {}
  // The frame's close button means "Not This Time".
  void closeEvent(QCloseEvent* event) override;
  // The credits stop rolling when the dialog closes.
  void done(int result) override;

 private:
  void pbContinueClick();
  void pbNewGameClick();
  void pbAgainstComputerClick();
  void pbOpenGameClick();
  void pbBeginNetworkClick();
  void pbJoinNetworkClick();
  void pbDocumentationClick();
  void pbNotThisTimeClick();
  // Down: the credits roll in the picture's place; up: the picture comes back.
  void pbCreditsClick(bool down);
  // The Fact Box with the facts about the pictured battleships.
  void imSplashClick();

  const TGame& Game;  // what the dialog shows

  TGame& Commands;  // only for the commands it gives
  bool CreditsFitted = false;
};

}  // namespace vexor
