// SPDX-License-Identifier: GPL-3.0-or-later
// The map's zoom: Ctrl+plus, Ctrl+minus and Ctrl+wheel make the board larger or smaller,
// from the whole world in the view up to twice its size, keeping the spot under the
// pointer (or the view's centre) where it was.
#pragma once

#include <QObject>
#include <QPoint>

class QScrollArea;

namespace vexor {

class TMapBoard;

constexpr double LargestMapZoom = 2.0;

// The zoom at which the whole map fits a view of that size; never above 1.
double WholeMapZoom(int viewWidth, int viewHeight);
// The zoom steps away from zoom along the ladder of zooms (negative steps go smaller),
// never below smallest nor above LargestMapZoom. Smallest is itself the ladder's first step.
double SteppedZoom(double zoom, int steps, double smallest);

class TMapZoom : public QObject {
  Q_OBJECT

 public:
  // Zooms board, the widget of box.
  TMapZoom(QScrollArea& box, TMapBoard& board);

  double Zoom() const;
  // The zoom that shows the whole world in the box as it is now.
  double Smallest() const;
  void ZoomIn() { Step(1); }
  void ZoomOut() { Step(-1); }
  // One map pixel a screen pixel.
  void ActualSize();
  // Zooms to zoom (kept within its range) with the board's point under anchor, a point of
  // the box's view, staying under it.
  void ZoomTo(double zoom, QPoint anchor);

 signals:
  void Zoomed(double zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int steps);
  QPoint ViewCentre() const;

  QScrollArea& Box;
  TMapBoard& Board;
  bool Fitting = false;  // the whole world is shown, and stays so as the view changes size
  int WheelAngle = 0;    // eighths of a degree not yet turned into a step
};

}  // namespace vexor
