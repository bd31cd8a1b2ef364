// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a shared file that the waiting finds continues the game this program holds: the
// file carries no game identity of its own, so what can never change during a game (who
// plays which nation, the alliances' settings) and the recorded history must agree.
#pragma once

#include "model/GameState.h"

namespace vexor {

enum class TContinuity {
  Continues,  // the same game, at the same or a later position
  Older,      // the same game, behind the position this program holds (a rolled-back file)
  Different,  // another game altogether (a swapped file)
};

TContinuity Continuity(const TGameState& memory, const TGameState& file);

// Where a game stands in the order of play, as the shared file records it when a turn ends
// (Turn is raised only when Germany's turn starts): later positions are greater.
int NetworkGamePosition(const TGameState& gs);

}  // namespace vexor
