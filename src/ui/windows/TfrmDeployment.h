// SPDX-License-Identifier: GPL-3.0-or-later
// The Troop Deployment window: every zone with units of the current nation and their
// moves left, and the zones whose aircraft have no base. Not modal, always on top; a
// double click goes to the zone.
#pragma once

#include <QDialog>

class QListWidgetItem;
class QPainter;
class QPushButton;

namespace vexor {

class TCommandSink;
class TGame;
class TOwnerDrawListBox;

class TfrmDeployment : public QDialog {
  Q_OBJECT

 public:
  // The commands it gives go to commands: the person's at the window, or the game.
  TfrmDeployment(const TGame& game, TCommandSink& commands, QWidget* parent = nullptr);

  TOwnerDrawListBox *lbForces, *lbAircraft;
  QPushButton* pbClose;

  // Refills both lists from the game (every activation).
  void FormActivate();
  // GoToZone for the zone the item carries, then hides the window.
  void lbForcesDblClick(QListWidgetItem* item);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void DrawRow(TOwnerDrawListBox* list, QPainter& painter, const QRect& rect, int row, bool withMoves);

  const TGame& Game;  // what the dialog shows

  TCommandSink& Commands;  // for the commands it gives
};

}  // namespace vexor
