// The Build Forces dialog: units to build in the selected land zone, into the active
// stack or into reserve. A placeholder with one quantity per offered type until the real
// window takes this file's place.
#pragma once

#include <QDialog>
#include <vector>

#include "economy/BuildForces.h"

class QLabel;
class QSpinBox;

namespace vexor {

class TGame;

class TfrmBuild : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmBuild(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Builds what is chosen; closes with OK when the game built it.
  void Build(bool intoReserve);

  TGame& Game;
  TBuildForces Forces;
  QWidget* panelUnits;
  QLabel* lblLeft;
  std::vector<QSpinBox*> Quantities;
};

}  // namespace vexor
