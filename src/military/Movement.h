// Moving the active stack of a zone into a neighbour: legality, the move itself, capture.
#pragma once

#include "flow/Game.h"

namespace vexor {

bool MoveAllowed(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
bool WouldFight(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
bool WouldFightWithAir(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
// Moves the source's active stack into the target; returns the cost (not yet charged).
double MoveStack(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
void CommitDefender(TGame& game, TVexorTileBase& zone);

}  // namespace vexor
