// SPDX-License-Identifier: GPL-3.0-or-later
// The High Score Gallery: the ten best scores of each alliance and each nation's best.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;

namespace vexor {

class TGame;
class TOwnerDrawListBox;

class TfrmHiScore : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmHiScore(const TGame& game, QWidget* parent = nullptr);

  // Fills the lists from the game's gallery and shows the Close button it asks for.
  void FormActivate();

  QLabel* panelHeading;
  QLabel *lblAllies, *lblAxis, *lblNation;
  TOwnerDrawListBox *lbAllies, *lbAxis, *lbNation;
  // At the same place, exactly one visible: pbSystemClose at the end of a game (Enter
  // presses it), pbClose when the gallery is opened from System Functions.
  QPushButton *pbSystemClose, *pbClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TOwnerDrawListBox* List(const QString& name, int x, int rows);
  QLabel* Heading(const QString& text, int x, int width, const QColor& ink, bool bold);
  void Fill(TOwnerDrawListBox* list, const std::vector<std::string>& lines);
  void lbAlliesDrawItem(TOwnerDrawListBox* list, QPainter& painter, const QRect& rect, int row);
  void lbNationDrawItem(QPainter& painter, const QRect& rect, int row);

  const TGame& Game;
};

}  // namespace vexor
