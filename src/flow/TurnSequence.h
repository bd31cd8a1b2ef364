// SPDX-License-Identifier: GPL-3.0-or-later
// The turn sequence's own state inside the game (the New Turn Events dialog's state and the
// stranded marks) and the checks the turn start makes of a loaded game.
#pragma once

#include <vector>

#include "flow/Game.h"

namespace vexor {

class TTurnSequence {
 public:
  static TNewTurnEvent& NewTurn(TGame& game) { return game.NewTurn; }
  static const TNewTurnEvent& NewTurn(const TGame& game) { return game.NewTurn; }
  static std::vector<bool>& StrandedMarks(TGame& game) { return game.StrandedMarks; }
  static const std::vector<bool>& StrandedMarks(const TGame& game) { return game.StrandedMarks; }
};

// The zone holds air units of the current nation with nowhere to land (set by CheckAirUnits).
bool IsStranded(const TGame& game, int zone);
// What the turn's end would take of the current nation's aircraft with nowhere to land,
// zone by zone in the world's order, fighters before bombers: what RemoveStrandedAirUnits
// removes. Changes nothing.
struct TStrandedAircraft {
  int Zone = 0;
  TUnitType Type = utFighter;
  int Count = 0;
  bool operator==(const TStrandedAircraft&) const = default;
};
std::vector<TStrandedAircraft> StrandedAircraft(const TGame& game);
// Every zone's active and reserve stacks add up to the current nation's counts there.
bool StacksMatchCurrentNation(const TGame& game);

}  // namespace vexor
