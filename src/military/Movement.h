// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the active stack of a zone into a neighbour: legality, the move itself, capture.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "flow/Game.h"

namespace vexor {

bool MoveAllowed(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
bool WouldFight(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
bool WouldFightWithAir(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
// Moves the source's active stack into the target; returns the cost (not yet charged).
double MoveStack(TGame& game, TVexorTileBase& source, TVexorTileBase& target);
void CommitDefender(TGame& game, TVexorTileBase& zone);
// The zones the selected zone's armed stack may move into now, in its neighbour list's
// order, each once; none while no move is armed. The map lights them up.
std::vector<int> MoveTargets(const TGame& game);

// The moves-used of a stack of one type that receives units: the larger of the two values,
// or the incoming one when the stack held none of the type.
void MergeMovesUsed(int16_t& receiverUsed, int16_t receiverCount, int16_t incomingUsed);
// Puts all of the current nation's units in the zone into reserve, as the Reserve All
// command does on the selected zone.
void ReserveAllIn(TVexorTileBase& zone);

// An assault from the sea fights rounds until the battle is decided: until no shooter on
// either side has anything left to fire at. Bounded by MaxAssaultRounds rounds, because
// units that cannot be hit would otherwise keep it going for ever.
constexpr int MaxAssaultRounds = 100;
using TRoundFunction = std::function<double(TGame&, TVexorTileBase&, TVexorTileBase&)>;
// Returns the summed cost of the rounds fought; round is FightRound in play.
double FightAssault(TGame& game, TVexorTileBase& source, TVexorTileBase& target, const TRoundFunction& round);

}  // namespace vexor
