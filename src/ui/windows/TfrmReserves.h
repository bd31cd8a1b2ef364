// SPDX-License-Identifier: GPL-3.0-or-later
// The Assign Active/Reserves dialog, made for each use: how many units of each type in
// the selected zone stay active and how many go into reserve.
#pragma once

#include <QDialog>

#include "military/AssignReserves.h"

class QPushButton;
class QScrollBar;

namespace vexor {

class TGame;
class TUnitListBox;

class TfrmReserves : public QDialog {
  Q_OBJECT

 public:
  TfrmReserves(const TGame& game, const TAssignReserves& assignment, QWidget* parent = nullptr);

  // The split as the dialog leaves it; the main window stores it on OK.
  const TAssignReserves& Assignment() const { return Split; }

  TUnitListBox *lbActive, *lbReserves;
  QScrollBar* scroll;
  QPushButton *pbOK, *pbCancel;

  void FormActivate();
  void lbActiveClick();
  void lbReservesClick();
  void scrollScroll(int position);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SelectRow(int row);

  TAssignReserves Split;
  bool Updating = false;  // the dialog moves the lists or the scroll bar itself
};

}  // namespace vexor
