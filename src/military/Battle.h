// One battle round between a source's active stack and the enemies in a target.
#pragma once

#include "flow/Game.h"

namespace vexor {

// Fights one round and writes the losses into both zones; returns the round's cost
// (not charged here).
double FightRound(TGame& game, TVexorTileBase& source, TVexorTileBase& target);

}  // namespace vexor
