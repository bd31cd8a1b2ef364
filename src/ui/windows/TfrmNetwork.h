// SPDX-License-Identifier: GPL-3.0-or-later
// The Network Game Setup dialog: which of the people's nations this program plays. Its OK
// hands the computer nations over (TGame::NetworkSetupOk); the close box keeps what the last OK
// computed.
#pragma once

#include <QDialog>
#include <vector>

#include "model/Nations.h"

class QLabel;
class QPainter;
class QPushButton;

namespace vexor {

class TGame;
class TOwnerDrawListBox;

class TfrmNetwork : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmNetwork(TGame& game, QWidget* parent = nullptr);

  QLabel* lblNations;
  TOwnerDrawListBox* lbNations;  // items "4~Germany", drawn as "Germany"
  QPushButton* pbOK;

  // The items of the people's nations, none selected.
  void FormActivate();
  void pbOKClick();
  // The nations of the selected items, in list order.
  std::vector<TNation> SelectedNations() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void lbNationsDrawItem(QPainter& painter, const QRect& rect, int row, bool selected);

  const TGame& Game;  // what the dialog shows

  TGame& Commands;  // only for the commands it gives
};

}  // namespace vexor
