// SPDX-License-Identifier: GPL-3.0-or-later
// Unit costs, strengths and movement as they stand in the current nation's turn, and the
// side queries. All read the game state and change nothing.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/Nations.h"

namespace vexor {

TSide NationSide(const TGameState& gs, TNation nation, bool ignoreFreeForAll);
// Friend or foe as play decides it (Free-For-All taken into account).
inline bool SameSide(const TGameState& gs, TNation a, TNation b) {
  return NationSide(gs, a, false) == NationSide(gs, b, false);
}
bool CanAttackNeutrals(const TGameState& gs, TNation nation);

// Types are taken as int so that a caller's bad value reaches the range check.
TUnitClass UnitClass(int type);
int16_t UnitCost(const TGameState& gs, int type);
int16_t UnitStrAttack(const TGameState& gs, int type);
int16_t UnitStrDefense(const TGameState& gs, int type);
int16_t UnitMovement(const TGameState& gs, int type);
int16_t UnitSize(int type);

inline bool InMask(int type, int mask) { return (mask & ClassBit(UnitClass(type))) != 0; }

}  // namespace vexor
