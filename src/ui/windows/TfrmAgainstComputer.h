// SPDX-License-Identifier: GPL-3.0-or-later
// "Play against the Computer" from the start-up dialog: the player picks a nation and the
// computer's level, and every other nation is the computer's at that level. The choice
// stays in the profile ("SoloNation", "SoloLevel") for the next time.
#pragma once

#include <QDialog>
#include <array>

#include "flow/ComputerLevel.h"
#include "flow/NewGame.h"
#include "model/Nations.h"

class QComboBox;
class QPushButton;
class QSettings;

namespace vexor {

class TGame;

class TfrmAgainstComputer : public QDialog {
  Q_OBJECT

 public:
  // Without a profile the dialog offers the United States and the Standard level.
  TfrmAgainstComputer(TGame& game, QSettings* profile, QWidget* parent = nullptr);

  QComboBox *cbNation = nullptr, *cbLevel = nullptr;
  QPushButton *pbPlay = nullptr, *pbCancel = nullptr;

  TNation ChosenNation() const;
  // What Play hands to the game: the chosen nation a person's, the others the computer's,
  // the standard randomness, production and setup.
  TNewGameOptions Options() const;
  std::array<TComputerLevel, NationCount> Levels() const;

  // Play: the options and the levels go to the game (which has not started yet).
  void accept() override;
  // Either way the choice goes to the profile.
  void done(int result) override;

 private:
  TGame& Commands;
  QSettings* Profile;
};

}  // namespace vexor
