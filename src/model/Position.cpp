// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Position.h"

#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

// The world makes zone i a land zone exactly when the world data says so: the kind is known
// without asking each zone.
TPosition PositionOf(const TPlayState& state, const TWorld& world) {
  TPosition p;
  p.State = state;
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& zone = world.Tile(i);
    TZoneState& z = p.Zones[static_cast<size_t>(i)];
    z.Units = zone;
    if (WorldZones[static_cast<size_t>(i)].Land)
      z.Land = static_cast<const TVexorTile&>(zone);
    else
      z.Sea = static_cast<const TVexorSeaTile&>(zone);
  }
  return p;
}

void SetPosition(const TPosition& position, TPlayState& state, TWorld& world) {
  state = position.State;
  for (int i = 0; i < world.Count(); ++i) {
    TVexorTileBase& zone = world.Tile(i);
    const TZoneState& z = position.Zones[static_cast<size_t>(i)];
    static_cast<TZoneRecord&>(zone) = z.Units;
    if (WorldZones[static_cast<size_t>(i)].Land)
      static_cast<TLandRecord&>(static_cast<TVexorTile&>(zone)) = z.Land;
    else
      static_cast<TSeaRecord&>(static_cast<TVexorSeaTile&>(zone)) = z.Sea;
  }
}

}  // namespace vexor
