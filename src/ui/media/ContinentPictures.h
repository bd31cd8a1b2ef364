// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures under the zones of the map: the continents and the two olive shapes, and a
// miniature of the whole map for the locator.
#pragma once

#include <QPixmap>

class QPainter;

namespace vexor {

// Draws map picture i (an index into MapPictures) at its place on the board.
void PaintMapPicture(QPainter& p, int index);
// The whole map, navy sea and continents, shrunk to width x height.
QPixmap WorldMiniature(int width, int height);
// Releases the cached pictures; the program does so once, when the application ends.
void ReleaseContinentPictures();

}  // namespace vexor
