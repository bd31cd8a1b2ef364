// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made for the screen's pixel density.
#include "ui/media/Picture.h"

#include <QGuiApplication>
#include <QPainter>

#include "ui/media/Art.h"

namespace vexor {

// Before the application object exists the ratio is 1, and it never falls below that.
qreal PictureRatio() { return qApp ? std::max<qreal>(1.0, qApp->devicePixelRatio()) : 1.0; }

QPixmap MakePicture(const QString& name, int width, int height, const std::function<void(QPainter&)>& draw) {
  const qreal ratio = PictureRatio();
  // At ratio 1.5 a 31 x 19 flag gets 47 x 29 device pixels, from 46.5 and 28.5.
  const QSize device(qRound(width * ratio), qRound(height * ratio));
  if (HasArt(name)) {
    QPixmap art = ArtPixmap(name, QSize(width, height), ratio);
    // Art that comes back null falls through to draw's painting.
    if (!art.isNull()) return art;
  }
  QPixmap picture(device);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return picture;
}

}  // namespace vexor
