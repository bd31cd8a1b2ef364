// SPDX-License-Identifier: GPL-3.0-or-later
// The map's zoom.
#include "ui/controls/TMapZoom.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/WorldData.h"
#include "ui/controls/TMapBoard.h"

namespace vexor {

namespace {

// Between them a step is a fifth to a third larger: small enough to keep one's place.
constexpr std::array<double, 10> ZoomLadder = {0.25, 1.0 / 3, 0.4, 0.5, 2.0 / 3, 0.8, 1.0, 1.25, 1.5, 2.0};
constexpr double Nearly = 1e-3;
constexpr int WheelNotch = 120;

}  // namespace

double WholeMapZoom(int viewWidth, int viewHeight) {
  if (viewWidth <= 0 || viewHeight <= 0) return 1.0;
  return std::min({1.0, static_cast<double>(viewWidth) / MapWidth, static_cast<double>(viewHeight) / MapHeight});
}

double SteppedZoom(double zoom, int steps, double smallest) {
  smallest = std::min(smallest, LargestMapZoom);
  zoom = std::clamp(zoom, smallest, LargestMapZoom);
  for (; steps > 0; --steps) {
    const auto* const next =
        std::find_if(ZoomLadder.begin(), ZoomLadder.end(), [&](double level) { return level > zoom + Nearly; });
    zoom = next == ZoomLadder.end() ? LargestMapZoom : std::max(*next, smallest);
  }
  for (; steps < 0; ++steps) {
    const auto next =
        std::find_if(ZoomLadder.rbegin(), ZoomLadder.rend(), [&](double level) { return level < zoom - Nearly; });
    zoom = next == ZoomLadder.rend() ? smallest : std::max(*next, smallest);
  }
  return zoom;
}

TMapZoom::TMapZoom(QScrollArea& box, TMapBoard& board) : QObject(&box), Box(box), Board(board) {
  Box.viewport()->installEventFilter(this);
  Board.installEventFilter(this);
}

double TMapZoom::Zoom() const { return Board.Zoom(); }

double TMapZoom::Smallest() const {
  // The whole world shows without scroll bars.
  const QSize view = Box.maximumViewportSize();
  return WholeMapZoom(view.width(), view.height());
}

void TMapZoom::ActualSize() { ZoomTo(1.0, ViewCentre()); }

void TMapZoom::Step(int steps) { ZoomTo(SteppedZoom(Zoom(), steps, Smallest()), ViewCentre()); }

QPoint TMapZoom::ViewCentre() const { return Box.viewport()->rect().center(); }

void TMapZoom::ZoomTo(double zoom, QPoint anchor) {
  zoom = std::clamp(zoom, std::min(Smallest(), LargestMapZoom), LargestMapZoom);
  const double before = Zoom();
  if (std::abs(zoom - before) < Nearly / 10) {
    Fitting = std::abs(zoom - Smallest()) < Nearly;
    return;
  }
  QScrollBar* h = Box.horizontalScrollBar();
  QScrollBar* v = Box.verticalScrollBar();
  // The map point under the anchor, in map pixels, before the board changes size.
  const double mapX = (h->value() + anchor.x()) / before;
  const double mapY = (v->value() + anchor.y()) / before;
  Board.SetZoom(zoom);
  Fitting = std::abs(zoom - Smallest()) < Nearly;
  h->setValue(static_cast<int>(std::lround(mapX * zoom - anchor.x())));
  v->setValue(static_cast<int>(std::lround(mapY * zoom - anchor.y())));
  emit Zoomed(zoom);
}

bool TMapZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    WheelAngle += wheel->angleDelta().y();
    const int steps = WheelAngle / WheelNotch;
    WheelAngle -= steps * WheelNotch;
    if (steps != 0) {
      const QPoint at =
          watched == &Board ? Board.mapTo(Box.viewport(), wheel->position().toPoint()) : wheel->position().toPoint();
      ZoomTo(SteppedZoom(Zoom(), steps, Smallest()), at);
    }
    return true;  // a Ctrl+wheel never scrolls as well
  }
  // The whole world stays whole as the view changes size, and a view grown past the whole
  // map at this zoom shows it whole, never a part of it.
  if (watched == Box.viewport() && event->type() == QEvent::Resize && (Fitting || Zoom() < Smallest() - Nearly))
    ZoomTo(Smallest(), ViewCentre());
  return false;
}

}  // namespace vexor
