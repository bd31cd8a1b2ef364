// SPDX-License-Identifier: GPL-3.0-or-later
// The clickable picture.
#include "ui/controls/TClickImage.h"

#include <QMouseEvent>

namespace vexor {

// Reports a click only for a left release that lies inside the picture; QLabel still gets every
// release.
void TClickImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace vexor
