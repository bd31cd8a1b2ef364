// SPDX-License-Identifier: GPL-3.0-or-later
// The continent pictures, from the game's art, cached at the screen's density.
#include "ui/media/ContinentPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <array>
#include <memory>

#include "model/WorldData.h"
#include "ui/NamedColours.h"
#include "ui/media/Art.h"
#include "ui/media/Picture.h"

namespace vexor {

namespace {

constexpr int PictureCount = static_cast<int>(MapPictures.size());
// One slot for each map picture, in the order of MapPictures; a null pixmap marks one not made
// yet.
std::unique_ptr<std::array<QPixmap, PictureCount>> Cache;

const QColor Olive(128, 128, 0);

QRect RectOf(const TRectData& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// The index is not checked, so it must lie within MapPictures. The reference holds until
// ReleaseContinentPictures.
const QPixmap& Picture(int index) {
  if (!Cache) {
    Cache = std::make_unique<std::array<QPixmap, PictureCount>>();
    // Pixmaps have to be freed before the application object is gone.
    qAddPostRoutine(ReleaseContinentPictures);
  }
  QPixmap& cached = (*Cache)[index];
  if (cached.isNull()) {
    const TMapPictureData& data = MapPictures[index];
    // Without the art the sea shows through.
    cached = MakePicture(data.Name, data.Rect.Width, data.Rect.Height, [](QPainter&) {});
  }
  return cached;
}

}  // namespace

void PaintMapPicture(QPainter& p, int index) {
  const TMapPictureData& data = MapPictures[index];
  const QRect rect = RectOf(data.Rect);
  // An olive shape is a plain rectangle and never asks for a picture.
  if (data.OliveShape) {
    p.fillRect(rect, Olive);
    return;
  }
  p.drawPixmap(rect, Picture(index));
}

QPixmap WorldMiniature(int width, int height) {
  QPixmap art = LocatorMap(QSize(width, height), PictureRatio());
  if (!art.isNull()) return art;
  // Without the locator's art the map is put together from its single pictures.
  return MakePicture("TouchScroller1", width, height, [width, height](QPainter& p) {
    p.fillRect(QRectF(0, 0, width, height), Navy);
    // Set after the sea is filled, which is measured in the miniature's pixels; the pictures that
    // follow are placed in map units.
    p.scale(static_cast<qreal>(width) / MapWidth, static_cast<qreal>(height) / MapHeight);
    for (int i = 0; i < PictureCount; ++i) PaintMapPicture(p, i);
  });
}

void ReleaseContinentPictures() { Cache.reset(); }

}  // namespace vexor
