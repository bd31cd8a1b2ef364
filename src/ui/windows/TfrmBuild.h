// SPDX-License-Identifier: GPL-3.0-or-later
// The Build Forces dialog: how many units of each offered type to build in the selected
// land zone, into the active stack or into reserve.
#pragma once

#include <QDialog>

#include "economy/BuildForces.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace vexor {

class TCommandSink;
class TGame;
class TUnitListBox;

class TfrmBuild : public QDialog {
  Q_OBJECT

 public:
  // The commands it gives go to commands: the person's at the window, or the game.
  TfrmBuild(const TGame& game, TCommandSink& commands, QWidget* parent = nullptr);

  // The choice as it stands; reset at every opening.
  const TBuildForces& Forces() const { return Build; }

  TUnitListBox *lbUnits, *lbBuild;
  QScrollBar* scrollBuild;
  QLineEdit *dfResources, *dfFactories;
  QFrame* panelUnit;
  QLabel *imUnit, *lblName;
  QLineEdit *dfAttack, *dfDefense, *dfMove, *dfCost;
  QPlainTextEdit* memoNotes;
  QPushButton *pbActive, *pbReserves, *pbCancel;

  void FormActivate();
  void lbUnitsClick();
  void lbBuildClick();
  void scrollBuildScroll(int position);
  void pbActiveClick();
  void pbReservesClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SelectRow(int row);
  void ShowAvailable();
  void BuildInto(bool intoReserve);

  const TGame& Game;  // what the dialog shows

  TCommandSink& Commands;  // for the commands it gives
  TBuildForces Build;
  bool Updating = false;  // the dialog moves the scroll bar or the lists itself
};

}  // namespace vexor
