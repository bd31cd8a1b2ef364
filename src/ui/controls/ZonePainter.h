// SPDX-License-Identifier: GPL-3.0-or-later
// How a zone draws itself on the map: its frame, and for land zones the name, value and
// installations, for all zones the units by side, the current nation's active stack, its
// reserve and the moves left. Painting reads the zone and the game state only.
#pragma once

#include <QColor>
#include <QFont>

#include "model/GameState.h"
#include "model/VexorTile.h"

class QPainter;

namespace vexor {

// Where a land zone's active row starts, below the top of its units, before a full paint
// has placed it under the rows by side.
constexpr int DefaultActiveRowTop = 35;

// What the view adds to a zone's own fields while it paints it: the looks of its effects,
// kept by the board for each zone.
struct TZoneLook {
  bool Flashing = false;  // the zone fills with FlashColor
  QColor FlashColor;
  bool Shaking = false;     // a bombardment: the unit rows above the active stack hidden
  int ExplosionRadius = 0;  // a bombing run's red circle, none at 0
  // The top of the active row as the last full paint found it; kept there while the
  // bombing and bombardment animations hide the unit rows above it.
  int* ActiveRowTop = nullptr;
};

// The zone canvas font: the game's serif (SerifFont) in the given point size.
QFont ZoneFont(int pointSize, bool bold);

// The font a land zone's name is set in, in the interface's language: the map's 8 points,
// or smaller, down to a floor, where the name would run into the zone's value; `fits`,
// when given, tells whether the name is clear of the value in that font.
QFont LandNameFont(const TVexorTile& land, bool* fits = nullptr);

// Paints the zone with its top-left corner at the painter's origin.
void PaintZone(QPainter& p, const TGameState& gs, const TVexorTileBase& zone, const TZoneLook& look);

}  // namespace vexor
