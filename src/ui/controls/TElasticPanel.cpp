// SPDX-License-Identifier: GPL-3.0-or-later
// The elastic panel.
#include "ui/controls/TElasticPanel.h"

#include <QPalette>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

namespace vexor {

namespace {
// Halves go to the even neighbour.
int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

// Scales the panel's child widgets by the ratio of its new size to its last one, separately across
// and down. The first resize only records a size, since there is nothing yet to compare with;
// later ones move the children and then record theirs.
TElasticPanel::TElasticPanel(QWidget* parent) : QFrame(parent) {}

void TElasticPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QSize size = event->size();
  if (SizeKnown) {
    // A last width of zero or less would give no usable factor, so that direction is left alone.
    const bool horizontal = ElasticHorizontal && LastSize.width() > 0;
    const bool vertical = ElasticVertical && LastSize.height() > 0;
    const double fx = horizontal ? static_cast<double>(size.width()) / LastSize.width() : 1.0;
    const double fy = vertical ? static_cast<double>(size.height()) / LastSize.height() : 1.0;
    for (QObject* child : children()) {
      QWidget* widget = qobject_cast<QWidget*>(child);
      // Child windows are placed on the screen, not in the panel, so they keep their geometry.
      if (!widget || widget->isWindow()) continue;
      QRect g = widget->geometry();
      if (horizontal) {
        // setLeft keeps the right edge and so changes the width, which is why setWidth comes after
        // it. From 100 to 150 wide, a child at 10 with width 25 goes to 15 with width 38 (37.5
        // rounded to even).
        g.setLeft(RoundEven(fx * widget->x()));
        g.setWidth(RoundEven(fx * widget->width()));
      }
      if (vertical) {
        g.setTop(RoundEven(fy * widget->y()));
        g.setHeight(RoundEven(fy * widget->height()));
      }
      widget->setGeometry(g);
    }
  }
  LastSize = size;
  SizeKnown = true;
}

TElasticPanel* AddClientPanel(QWidget* dialog, const QColor& background) {
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new TElasticPanel(dialog);
  panel->setObjectName("panelClient");
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, background);
  panel->setPalette(palette);
  layout->addWidget(panel);
  return panel;
}

}  // namespace vexor
