// SPDX-License-Identifier: GPL-3.0-or-later
// A list box that paints the selected row in a colour of its own and leaves the rest of
// each row to the form's draw handler.
#pragma once

#include <QColor>
#include <QListWidget>
#include <functional>

class QPainter;

namespace vexor {

class TOwnerDrawListBox : public QListWidget {
  Q_OBJECT

 public:
  // Owner-drawn with a fixed row height of 18 and navy selection.
  explicit TOwnerDrawListBox(QWidget* parent = nullptr);

  QColor SelectColor() const { return SelectColorValue; }
  void SetSelectColor(const QColor& color);
  int ItemHeight() const { return ItemHeightValue; }
  void SetItemHeight(int height);

  // The form's draw handler: called for every visible row after the background is filled,
  // with the painter's pen in the row's font colour (white on the selection).
  using TDrawItem = std::function<void(QPainter& painter, const QRect& rect, int row, bool selected)>;
  TDrawItem OnDrawItem;

  // Paints one row: background, font colour, then DrawItem. The item delegate calls it.
  void PaintRow(QPainter& painter, const QRect& rect, int row, bool selected);

 protected:
  // Runs the form's draw handler; list boxes that draw their rows themselves extend it.
  virtual void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected);

 private:
  QColor SelectColorValue;
  int ItemHeightValue = 18;
};

}  // namespace vexor
