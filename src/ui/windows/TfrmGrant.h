// SPDX-License-Identifier: GPL-3.0-or-later
// The Grant Resources dialog: an amount of the current nation's resources for one of its
// allies, delivered at the ally's next production.
#pragma once

#include <QDialog>

class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;

namespace vexor {

class TCommandSink;
class TGame;
class TOwnerDrawListBox;

class TfrmGrant : public QDialog {
  Q_OBJECT

 public:
  // The commands it gives go to commands: the person's at the window, or the game.
  TfrmGrant(const TGame& game, TCommandSink& commands, QWidget* parent = nullptr);

  QLabel* imGrant;
  TOwnerDrawListBox* lbNations;
  QSpinBox* spinResources;
  QPushButton *pbOK, *pbCancel;

  void FormActivate();
  void pbOKClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void lbNationsDrawItem(QPainter& painter, const QRect& rect, int row, bool selected);

  const TGame& Game;  // what the dialog shows

  TCommandSink& Commands;  // for the commands it gives
};

}  // namespace vexor
