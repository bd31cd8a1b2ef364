// SPDX-License-Identifier: GPL-3.0-or-later
// Attack situations as the computer player meets them when it rates an attack with Odds.
#pragma once

#include "computer/BattleSimulator.h"
#include "model/Random.h"

namespace vexor::train {

// A land zone's active land and air stack (now and then air alone, as in the air phase)
// against the enemy units of a land zone: garrisons from a lone infantry to a capital's
// army, often of a size close to the attacker's, since those are the attacks worth rating.
TBattleSides DrawLandSituation(TRandom& rng);
// A fleet with its carrier fighters, or an air strike from land, against an enemy fleet:
// mixed fleets, lone transports or submarines, carriers with their fighters.
TBattleSides DrawSeaSituation(TRandom& rng);

}  // namespace vexor::train
