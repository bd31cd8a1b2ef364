// SPDX-License-Identifier: GPL-3.0-or-later
// The exploding frame animation.
#include "ui/media/TAnimationExplosion.h"

#include <QPainter>

namespace vexor {

TAnimationExplosion::TAnimationExplosion(QWidget* parent)
    : TAnimation(parent), Sparks(QRandomGenerator::global()->generate()) {}

void TAnimationExplosion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintFrame(p);
  const QImage& strip = Bitmap();
  if (strip.isNull() || width() <= 0 || height() <= 0) return;
  const QRect source = SourceRect(ShownFrame());
  const QRgb transparent = TransparentColor().rgb() | 0xff000000u;
  const qreal ratio = strip.devicePixelRatio();
  for (int i = 0; i < Particles(); ++i) {
    const int x = static_cast<int>(Sparks.bounded(width()));
    const int y = static_cast<int>(Sparks.bounded(height()));
    // Sparks fall only on the figure, never on what shows through around it.
    const QPoint at(source.left() + static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    if ((strip.pixel(at) | 0xff000000u) != transparent) p.fillRect(QRect(x, y, 1, 1), Color);
  }
}

}  // namespace vexor
