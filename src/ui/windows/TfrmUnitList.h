// SPDX-License-Identifier: GPL-3.0-or-later
// The Unit List window: every nation's units in the selected zone, refilled on every zone
// click and command. Not modal, always on top.
#pragma once

#include <QDialog>

class QPainter;
class QPushButton;

namespace vexor {

class TGame;
class TOwnerDrawListBox;

class TfrmUnitList : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmUnitList(const TGame& game, QWidget* parent = nullptr);

  // FillUnitList for the selected zone; an empty list without one.
  void FillUnitList();

  TOwnerDrawListBox* lbUnits;
  QPushButton* pbClose;

 private:
  void lbUnitsDrawItem(QPainter& painter, const QRect& rect, int row, bool selected);

  const TGame& Game;
};

}  // namespace vexor
