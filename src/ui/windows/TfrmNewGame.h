// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game Options dialog: who plays each nation, how random and how productive each
// alliance is, Free-For-All, and the setup file. Its choices go to the game on OK and stay
// in the profile between runs.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "flow/ComputerLevel.h"
#include "flow/NewGame.h"
#include "model/Nations.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSettings;

namespace vexor {

class TFlag;
class TGame;

class TfrmNewGame : public QDialog {
  Q_OBJECT

 public:
  TfrmNewGame(TGame& game, QSettings& profile, QWidget* parent = nullptr);

  // The rows top to bottom: the Allies, then the Axis; row i has Flag<i+1>, its label, its
  // toggle and its computer's level, kept under the profile keys "Control<i+1>" (Human or
  // Computer) and "Level<i+1>" (the level's number, 0 Standard, 1 Hard; missing in older
  // profiles).
  static constexpr std::array<TNation, NationCount> RowNations = {nUSA,         nUK,    nUSSR,    nFrance,
                                                                  nNaziGermany, nItaly, nJapanOld};

  std::array<TFlag*, NationCount> flags{};        // Flag1 .. Flag7, by row
  std::array<QLabel*, NationCount> lblNations{};  // by row
  // The toggles, by row: Human or Computer.
  std::array<QPushButton*, NationCount> pbControls{};
  // The computer's level, by row; open to a choice while the row's toggle says Computer.
  std::array<QComboBox*, NationCount> cbLevels{};
  // By alliance (0 the Allies, 1 the Axis).
  std::array<QScrollBar*, 2> scrollRandom{}, scrollProd{};
  std::array<QLabel*, 2> lblRandom{}, lblProd{};
  QCheckBox *cbFreeForAll = nullptr, *cbSetupFile = nullptr;
  QListWidget* lbSetupFiles = nullptr;
  QPushButton *pbOK = nullptr, *pbCancel = nullptr;

  // The toggle and the level list of a nation.
  QPushButton* Toggle(TNation nation) const;
  QComboBox* LevelList(TNation nation) const;
  // What OK would hand to the game.
  TNewGameOptions Options() const;
  // The level of each nation's computer, by TNation, as the lists say (Standard for a
  // person); OK hands it to the game's ComputerLevels.
  std::array<TComputerLevel, NationCount> Levels() const;
  // The same as the profile has them, for a program that has not opened the dialog yet.
  static std::array<TComputerLevel, NationCount> ProfileLevels(const QSettings& profile);
  // The setup files offered: "*.VXS" of the current directory, then those of the game's
  // setup folder and of the data folder that the current directory does not have.
  static QStringList SetupFileNames(const QString& setupFolder);

  // OK: refused with message 78 while no nation is human; otherwise the options go to the
  // game and the dialog closes with OK.
  void accept() override;
  // Either way the toggles and the bars go to the profile.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void pbControlClick(QPushButton* toggle);
  // A level can be chosen for a computer only.
  void RefreshLevelLists();
  void cbSetupFileClick();
  void RefreshLabels();
  void RefreshSetupFiles();
  void ReadProfile();
  void WriteProfile();

  const TGame& Game;  // what the dialog shows

  TGame& Commands;  // only for the commands it gives
  QSettings& Profile;
  bool Activated = false;
};

}  // namespace vexor
