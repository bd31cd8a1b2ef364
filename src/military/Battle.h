// SPDX-License-Identifier: GPL-3.0-or-later
// One battle round between a source's active stack and the enemies in a target.
#pragma once

#include <array>
#include <cstdint>

#include "flow/Game.h"
#include "military/CombatItem.h"

namespace vexor {

// The units of both sides in a battle's zones before it, to tell afterwards what it cost
// them: the current nation's in the source, the other side's in the target.
class TCombatTally {
 public:
  TCombatTally(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
  TCombatResult Result(const TGame& game, TCombatKind kind) const;

 private:
  const TVexorTileBase& Source;
  const TVexorTileBase& Target;
  std::array<int, UnitTypeCount> Own{}, Others{};
};

// Fights one round and writes the losses into both zones; returns the round's cost
// (not charged here). Source and target may be the same zone (an air strike).
double FightRound(TGame& game, TVexorTileBase& source, TVexorTileBase& target);

// Whether a round would hold a shot of either side at a unit it may hit: false when the
// units left can neither fire at nor be hit by the other side (troops aboard, for one).
bool AnyShotPossible(TGame& game, TVexorTileBase& source, TVexorTileBase& target);

// Whether a shooter of one class may hit a unit of another class.
bool MayHit(TUnitClass shooter, TUnitClass target);

// The strength in percent of one shot in a round fought in the target zone, after the
// submarine, Russian winter and ground-against-air halvings.
int ShotStrength(const TGameState& gs, const TVexorTileBase& target, int shooterType, int targetType, bool attacking);
// A strength after those halvings, the winter's told.
int HalvedStrength(int strength, int shooterType, int targetType, bool winter);

// Loads a transport item from a pool of infantry and armor (taken from the pool): two
// infantry, or the last infantry, or else one armor; never a mix.
void LoadTransport(TCombatItem& item, std::array<int16_t, 2>& pool);

}  // namespace vexor
