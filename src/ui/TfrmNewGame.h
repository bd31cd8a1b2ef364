// The New Game Options dialog. A placeholder that offers each nation to the computer
// (every nation human at first) and hands the choice to the game on OK, until the real
// window takes this file's place; that one keeps its choices in the profile it is given.
#pragma once

#include <QDialog>
#include <array>

#include "model/Nations.h"

class QCheckBox;
class QSettings;

namespace vexor {

class TGame;

class TfrmNewGame : public QDialog {
  Q_OBJECT

 public:
  TfrmNewGame(TGame& game, QSettings& profile, QWidget* parent = nullptr);

  std::array<QCheckBox*, NationCount> cbComputer{};

 private:
  // OK: the options go to the game; a refusal keeps the dialog open.
  void pbOKClick();

  TGame& Game;
};

}  // namespace vexor
