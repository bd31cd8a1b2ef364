// Strategic bombing, shore bombardment, kamikaze dives and the atomic bomb.
#pragma once

#include "flow/Game.h"

namespace vexor {

// Shore bombardment of a coastal land zone by a number of battleships.
void Bombard(TGame& game, TVexorTile& target, int battleships);

}  // namespace vexor
