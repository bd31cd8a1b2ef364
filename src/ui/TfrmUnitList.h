// The Unit List window: every nation's units in the selected zone, refilled on every zone
// click and command. Not modal, always on top. A placeholder list until the real window
// takes this file's place.
#pragma once

#include <QDialog>

class QListWidget;

namespace vexor {

class TGame;

class TfrmUnitList : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmUnitList(TGame& game, QWidget* parent = nullptr);

  // FillUnitList for the selected zone; an empty list without one.
  void FillUnitList();

  QListWidget* lbUnits;

 private:
  TGame& Game;
};

}  // namespace vexor
