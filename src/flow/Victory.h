// SPDX-License-Identifier: GPL-3.0-or-later
// Victory: when an alliance has won, its score and high-score entries, and whether play
// goes on.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/Nations.h"

namespace vexor {

class TGame;

// The result when no alliance has won; sideAllies and sideAxis name the victor.
constexpr int VictoryUndecided = 3;
constexpr int AlliedVictoryLimit = 40;  // an Axis total at most this: the Allies have won
constexpr int AxisVictoryLimit = 120;   // an Axis total at least this: the Axis has won

// From the value record of the current game turn; undecided before the first game turn.
int VictoryStatus(const TGameState& gs);
// The victorious alliance's score from the current value record.
int32_t AllianceScore(const TGameState& gs, TSide alliance);
// Announces the victor, records the scores and asks whether play goes on; true when it
// does (victory is then never tested again, and the game may turn Free-For-All).
bool HandleVictory(TGame& game, int status);

}  // namespace vexor
