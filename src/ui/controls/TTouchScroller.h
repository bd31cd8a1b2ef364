// SPDX-License-Identifier: GPL-3.0-or-later
// The map locator: a small picture of the whole world in the command bar; pressing the
// mouse on it and dragging scrolls the map so that the view follows the mouse.
#pragma once

#include <QPixmap>
#include <QWidget>

class QScrollArea;

namespace vexor {

class TTouchScroller : public QWidget {
  Q_OBJECT

 public:
  explicit TTouchScroller(QWidget* parent = nullptr);

  QScrollArea* ScrollBox() const { return ScrollBoxPtr; }
  // A different scroll box resets the scales and computes them again.
  void SetScrollBox(QScrollArea* box);
  // The map changed size (it was zoomed): the scales are computed again.
  void MapResized();

  // The last scroll positions computed from the mouse.
  int MouseX() const { return MouseXValue; }
  int MouseY() const { return MouseYValue; }
  float ScaleX() const { return ScaleXValue; }
  float ScaleY() const { return ScaleYValue; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Computed once while still 0: resizing the window later does not change them.
  void ComputeScales();
  int HorizontalRange() const;
  int VerticalRange() const;

  QScrollArea* ScrollBoxPtr = nullptr;
  int MouseXValue = 0, MouseYValue = 0;
  float ScaleXValue = 0.0f, ScaleYValue = 0.0f;
  bool Dragging = false;
  QPixmap Picture;  // the world miniature at the control's size
};

}  // namespace vexor
