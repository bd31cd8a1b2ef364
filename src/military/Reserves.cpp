// SPDX-License-Identifier: GPL-3.0-or-later
// The reserve commands of the command bar: shift by class, swap, assign, auto-reserve.
#include "military/Reserves.h"

#include <utility>

#include "flow/CommandChecks.h"
#include "flow/Game.h"
#include "military/AssignReserves.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/UnitTable.h"

namespace vexor {

void ShiftStacks(TVexorTileBase& zone, int mask, bool toActive) {
  TUnitArray& toUnits = toActive ? zone.ActiveUnits : zone.ReserveUnits;
  TUnitArray& toUsed = toActive ? zone.ActiveMovesUsed : zone.ReserveMovesUsed;
  TUnitArray& fromUnits = toActive ? zone.ReserveUnits : zone.ActiveUnits;
  const TUnitArray& fromUsed = toActive ? zone.ReserveMovesUsed : zone.ActiveMovesUsed;
  for (int t = 0; t < UnitTypeCount; ++t) {
    if (!InMask(t, mask) || fromUnits[t] == 0) continue;
    MergeMovesUsed(toUsed[t], toUnits[t], fromUsed[t]);
    toUnits[t] = static_cast<int16_t>(toUnits[t] + fromUnits[t]);
    fromUnits[t] = 0;
  }
}

void SwapStacks(TVexorTileBase& zone) {
  std::swap(zone.ActiveUnits, zone.ReserveUnits);
  std::swap(zone.ActiveMovesUsed, zone.ReserveMovesUsed);
}

namespace {

// What every stack command does around its own work: no move stays armed, and the zone,
// the unit list and the command bar show the result.
template <typename F>
void StackCommand(TGame& game, F&& work) {
  game.CancelPendingMove();
  // Refused in silence: only Assign, which opens a dialog, tells a person why.
  if (TVexorTileBase* zone = game.SelectedTile(); zone && Allowed(ManageRefusal(game))) {
    work(*zone);
    zone->Changed();
    game.View.SelectionChanged(game);
  }
  game.UpdateCommands();
}

void ShiftCommand(TGame& game, int mask, bool toActive) {
  StackCommand(game, [&](TVexorTileBase& zone) { ShiftStacks(zone, mask, toActive); });
}

}  // namespace

TRefusal ManageRefusal(const TGame& game) {
  const TVexorTileBase* zone = game.SelectedTile();
  return zone && zone->HasOwn(cmAll) ? TRefusal::None : TRefusal::NoOwnUnits;
}

void TGame::ActivateAll() { ShiftCommand(*this, cmAll, true); }
void TGame::ReserveAll() { ShiftCommand(*this, cmAll, false); }
void TGame::ActivateClass(TUnitClass unitClass) { ShiftCommand(*this, ClassBit(unitClass), true); }
void TGame::ReserveClass(TUnitClass unitClass) { ShiftCommand(*this, ClassBit(unitClass), false); }
void TGame::SwapReserves() { StackCommand(*this, SwapStacks); }

void TGame::ToggleAutoReserve() { State.AutoReserve = !State.AutoReserve; }

}  // namespace vexor
