// SPDX-License-Identifier: GPL-3.0-or-later
// Odds: the networks' estimate that the current nation's active stack in a source zone
// wins an attack on a target zone, and the inputs it hands them.
#pragma once

#include <array>

#include "computer/BattleNets.h"
#include "flow/Game.h"

namespace vexor {

// 0 when moving the stack in would start no battle (WouldFightWithAir); otherwise the
// output of netLand (land target) or netSea (sea target) of the program's nets.
double Odds(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
// The same with a given pair of nets.
double Odds(const TGame& game, const TBattleNets& nets, const TVexorTileBase& source, const TVexorTileBase& target);

// The source's active Infantry, Armor, Fighter, Bomber, then the same four types summed over
// the enemy nations in the target (neutral units left out), each divided by 35.
std::array<float, LandNetInputs> LandOddsInputs(const TGameState& gs, const TVexorTileBase& source,
                                                const TVexorTileBase& target);
// As above with the seven types Fighter, Bomber, Transport, Carrier, Destroyer, Submarine,
// Battleship.
std::array<float, SeaNetInputs> SeaOddsInputs(const TGameState& gs, const TVexorTileBase& source,
                                              const TVexorTileBase& target);

}  // namespace vexor
