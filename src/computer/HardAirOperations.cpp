// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer in the air: a strike or a bombing run is flown only when the aircraft
// find room to land within reach of where they end up.
#include "computer/HardComputer.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int MinLandingRange = 50;  // the landing phase looks this far, moves or none

}  // namespace

bool THardComputer::RoomToLand(const TVexorTileBase& zone, int range, int fighters, int bombers) {
  const TGameState& gs = Game.State;
  int airfields = 0, carriers = 0;
  for (int b = 1; b <= PlanCount; ++b) {
    const TVexorTileBase& z = *Plans[b].Zone;
    if (&z != &zone && !(Distance(zone, z) < range || zone.IsAdjacent(z))) continue;
    if (const TVexorTile* land = z.IsLand() ? z.AsLand() : nullptr) {
      if (SameSide(gs, land->Nation, gs.CurrentNation)) airfields += std::max(0, AirfieldSpace(gs, *land));
    } else {
      carriers += std::max(0, CarrierSpace(gs, z));
    }
  }
  // Fighters may take a carrier; bombers need an airfield.
  return airfields >= bombers && airfields + carriers >= fighters + bombers;
}

bool THardComputer::MayFlyTo(const TVexorTileBase& zone, const TVexorTileBase& target) {
  return RoomToLand(target, MinLandingRange, zone.ActiveUnits[utFighter], zone.ActiveUnits[utBomber]);
}

}  // namespace vexor
