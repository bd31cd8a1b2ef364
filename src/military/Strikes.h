// SPDX-License-Identifier: GPL-3.0-or-later
// Strategic bombing, shore bombardment, kamikaze dives and the atomic bomb.
#pragma once

#include "flow/Game.h"
#include "model/GameState.h"
#include "model/VexorTile.h"

namespace vexor {

// The bombing run of the active bombers standing over an enemy land zone: marks the zone as
// bombed, adds production damage and destroys installations; returns the damage dealt.
int Bomb(TGame& game, TVexorTile& zone, bool doubled);

// Shore bombardment of a coastal land zone by a number of battleships. The caller marks the
// zone the ships fire from as having bombarded.
void Bombard(TGame& game, TVexorTile& target, int battleships);

// The current nation's active fighters in the zone dive onto the enemy ships there, one
// fighter per ship at most.
void Kamikaze(TGame& game, TVexorTileBase& zone);

}  // namespace vexor
