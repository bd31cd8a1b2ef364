// SPDX-License-Identifier: GPL-3.0-or-later
// The map locator.
#include "ui/controls/TTouchScroller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "model/MapScroll.h"
#include "ui/NamedColours.h"
#include "ui/media/ContinentPictures.h"

namespace vexor {

TTouchScroller::TTouchScroller(QWidget* parent) : QWidget(parent) {
  setObjectName("TouchScroller1");
  setCursor(Qt::CrossCursor);
  //: the overview map: drag the frame to move the world map
  setToolTip(tr("Click and Drag Locator"));
}

void TTouchScroller::SetScrollBox(QScrollArea* box) {
  if (box == ScrollBoxPtr) return;
  ScaleXValue = ScaleYValue = 0.0f;
  ScrollBoxPtr = box;
  ComputeScales();
  update();
}

void TTouchScroller::MapResized() {
  ScaleXValue = ScaleYValue = 0.0f;
  ComputeScales();
}

// The range is the size of what the scroll box scrolls over, the map.
int TTouchScroller::HorizontalRange() const {
  return ScrollBoxPtr && ScrollBoxPtr->widget() ? ScrollBoxPtr->widget()->width() : 0;
}

int TTouchScroller::VerticalRange() const {
  return ScrollBoxPtr && ScrollBoxPtr->widget() ? ScrollBoxPtr->widget()->height() : 0;
}

void TTouchScroller::ComputeScales() {
  if (ScaleXValue != 0.0f || !ScrollBoxPtr || HorizontalRange() <= 0) return;
  ScaleXValue = LocatorScale(HorizontalRange(), ScrollBoxPtr->width(), width());
  ScaleYValue = LocatorScale(VerticalRange(), ScrollBoxPtr->height(), height());
}

void TTouchScroller::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Until it has a map to scroll the locator is the sea: drawing the world takes longer than
  // the start-up dialog, which should not wait for it.
  if (!ScrollBoxPtr) {
    p.fillRect(rect(), Navy);
    return;
  }
  // The picture is stretched to the control.
  if (Picture.isNull() || Picture.deviceIndependentSize().toSize() != size())
    Picture = WorldMiniature(width(), height());
  p.drawPixmap(rect(), Picture);
}

void TTouchScroller::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Dragging = true;
  ComputeScales();
}

void TTouchScroller::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging || !ScrollBoxPtr) return;
  const QPoint at = event->position().toPoint();
  MouseXValue = LocatorMouse(at.x(), ScaleXValue, ScrollBoxPtr->width());
  MouseYValue = LocatorMouse(at.y(), ScaleYValue, ScrollBoxPtr->height());
  ScrollBoxPtr->horizontalScrollBar()->setValue(
      LocatorScrollPosition(at.x(), ScaleXValue, ScrollBoxPtr->width(), HorizontalRange()));
  ScrollBoxPtr->verticalScrollBar()->setValue(
      LocatorScrollPosition(at.y(), ScaleYValue, ScrollBoxPtr->height(), VerticalRange()));
}

void TTouchScroller::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Dragging = false;
}

}  // namespace vexor
