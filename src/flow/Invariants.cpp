// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of a game between nation turns.
#include "flow/Invariants.h"

#include <string>

#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {

namespace {

std::string Where(const TVexorTileBase& zone, int type) {
  return "zone " + zone.Code + ", " + UnitCode(static_cast<TUnitType>(type));
}

// Stops at the first fault, so the result describes one problem even when the zone has several;
// nation chooses the count row that the stacks are compared with.
std::string CheckZone(const TVexorTileBase& zone, TNation nation) {
  for (int t = 0; t < UnitTypeCount; ++t) {
    // Every row is tested, not just the row of the nation whose stacks are checked.
    for (int n = 0; n < NationRowCount; ++n)
      if (zone.UnitCounts[n][t] < 0)
        return Where(zone, t) + ": negative count " + std::to_string(zone.UnitCounts[n][t]) + " in row " +
               std::to_string(n);
    // The sum below cannot catch this alone: active 5 and reserve -2 would match a count of 3.
    if (zone.ActiveUnits[t] < 0 || zone.ReserveUnits[t] < 0)
      return Where(zone, t) + ": negative stack (active " + std::to_string(zone.ActiveUnits[t]) + ", reserve " +
             std::to_string(zone.ReserveUnits[t]) + ")";
    // A zone has one pair of stacks for all nations, so a nation other than their owner can fail
    // here in a sound zone.
    if (zone.ActiveUnits[t] + zone.ReserveUnits[t] != zone.UnitCounts[nation][t])
      return Where(zone, t) + ": active " + std::to_string(zone.ActiveUnits[t]) + " + reserve " +
             std::to_string(zone.ReserveUnits[t]) + " != count " + std::to_string(zone.UnitCounts[nation][t]);
  }
  return "";
}

}  // namespace

std::string CheckInvariants(const TGame& game) { return CheckInvariants(game, game.State.CurrentNation); }

std::string CheckInvariants(const TGame& game, TNation stacksOf) {
  const TGameState& gs = game.State;
  // The range test comes first, so NationOfStep sees only 1 to 7. The step must name
  // CurrentNation, even when stacksOf differs.
  if (gs.TurnStep < 1 || gs.TurnStep > 7 || NationOfStep(gs.TurnStep) != gs.CurrentNation)
    return "turn step " + std::to_string(gs.TurnStep) + " does not name nation " + std::to_string(gs.CurrentNation);
  // Game turn 5 needs exactly five records in each list.
  if (gs.ProductionHistory.size() != static_cast<size_t>(gs.Turn) ||
      gs.ValueHistory.size() != static_cast<size_t>(gs.Turn))
    return "game turn " + std::to_string(gs.Turn) + " with " + std::to_string(gs.ProductionHistory.size()) +
           " production and " + std::to_string(gs.ValueHistory.size()) + " value records";
  for (int i = 0; i < game.World.Count(); ++i)
    if (std::string error = CheckZone(game.World.Tile(i), stacksOf); !error.empty()) return error;
  return "";
}

}  // namespace vexor
