// The start-up dialog: a new game, a saved game, or not this time. Modal over the main
// window until a game exists, with no close box. A placeholder with those three buttons
// until the real window (picture, network games, documentation, credits) takes this
// file's place.
#pragma once

#include <QDialog>

class QPushButton;

namespace vexor {

class TGame;

class TfrmSplash : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSplash(TGame& game, QWidget* parent = nullptr);

  QPushButton *pbNewGame, *pbOpenGame, *pbNotThisTime;

 protected:
  // One of the commands must be used: Escape does not close the dialog.
  void reject() override {}

 private:
  void pbNewGameClick();
  void pbOpenGameClick();

  TGame& Game;
};

}  // namespace vexor
