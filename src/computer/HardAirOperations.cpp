// The Hard computer in the air: a strike or a bombing run is flown only when the aircraft
// find room to land within reach of where they end up.
#include "computer/HardComputer.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int MinOperationMoves = 2;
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

void THardComputer::PlanAirUnits(int a) {
  TVexorTileBase& zone = *Plans[a].Zone;
  const TGameState& gs = Game.State;
  if (zone.HasActive(cmAir) && ActiveMovesLeft(gs, zone) >= MinOperationMoves) {
    TVexorTileBase* target = NavalAirTarget(zone);
    if (!target && !zone.BombedThisTurn && zone.ActiveUnits[utBomber] > 0) target = BombingTarget(zone);
    if (target && target != &zone &&
        !RoomToLand(*target, MinLandingRange, zone.ActiveUnits[utFighter], zone.ActiveUnits[utBomber])) {
      if (!zone.IsLand())
        for (int t = utInfantry; t <= utArmor; ++t) ReserveType(a, t);
      MarkDone(zone, cmAir);
      return;
    }
  }
  TComputer::PlanAirUnits(a);
}

}  // namespace vexor
