// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made for the screen's pixel density: the game's art of the picture's name when
// the catalogue has it, otherwise drawn in code.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;

namespace vexor {

// The device pixel ratio pictures are made for: the densest screen's.
qreal PictureRatio();

// A picture of width x height logical pixels: the art named name drawn at that size, or,
// without it, draw's painting on a transparent picture in logical coordinates.
QPixmap MakePicture(const QString& name, int width, int height, const std::function<void(QPainter&)>& draw);

}  // namespace vexor
