// SPDX-License-Identifier: GPL-3.0-or-later
// The System Functions dialog: a new game, another game, saving, the gallery, the About
// box, sound and music, the Settings, back to the game, or the end of the program. The commands are the
// game's; once a game is over it offers neither saving nor returning.
#pragma once

#include <QDialog>

class QPushButton;

namespace vexor {

class TGame;

class TfrmSystem : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSystem(TGame& game, QWidget* parent = nullptr);

  QPushButton *pbNewGame, *pbOpenGame, *pbSaveGame, *pbAbout, *pbHiScores, *pbSound, *pbMusic, *pbSettings, *pbReturn,
      *pbExit, *pbHelp;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The sound and music captions and the buttons the end of a game takes away.
  void Refresh();

  const TGame& Game;  // what the dialog shows

  TGame& Commands;  // only for the commands it gives
};

}  // namespace vexor
