// SPDX-License-Identifier: GPL-3.0-or-later
// The picture switch.
#include "ui/controls/TToggleImage.h"

#include <QPainter>

namespace vexor {

TToggleImage::TToggleImage(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  // A click leaves the focus where it was (on the map); Tab still reaches it.
  setFocusPolicy(Qt::TabFocus);
}

void TToggleImage::setPixmap(const QPixmap& picture) {
  Picture = picture;
  update();
}

QSize TToggleImage::sizeHint() const {
  return Picture.isNull() ? QSize(13, 14) : Picture.deviceIndependentSize().toSize();
}

void TToggleImage::paintEvent(QPaintEvent*) {
  if (Picture.isNull()) return;
  QPainter p(this);
  const QSize size = Picture.deviceIndependentSize().toSize();
  p.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), Picture);
}

}  // namespace vexor
