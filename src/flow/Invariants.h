// SPDX-License-Identifier: GPL-3.0-or-later
// The soundness of a game between nation turns: the stacks, the history and the turn step
// agree with each other. Checked after every computer turn of a simulated game.
#pragma once

#include <string>

#include "flow/Game.h"

namespace vexor {

// "" when sound, else what is wrong: in every zone the active and reserve stacks add up to
// the current nation's count of each type and no count is negative; both history lists
// hold one record per game turn; the turn step names the current nation.
std::string CheckInvariants(const TGame& game);
// The same with the stacks of stacksOf: a turn that has just been ended leaves its stacks
// to the nation that played it until the next turn starts.
std::string CheckInvariants(const TGame& game, TNation stacksOf);

}  // namespace vexor
