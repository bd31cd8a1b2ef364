// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator: for the move a person has armed, whether the zone under the
// pointer would be attacked and the computer player's estimate of the attack's success,
// read from the game without changing it.
#pragma once

#include <optional>

#include "computer/BattleSimulator.h"
#include "flow/Game.h"

namespace vexor {

// Attacks fought out per estimate at most (about 6 ms for a mid-size stack), fewer once the
// simulated share has this standard error.
constexpr int CalculatorTrials = 1000;
constexpr double CalculatorPrecision = 0.01;

struct TBattleEstimate {
  double Odds = 0;           // the networks' figure (Odds), 0..1
  TSimulatedOdds Simulated;  // Trials 0 when no simulation was asked for
};

// A move is armed in a person's turn and clicking target would carry it into a battle: the
// selected zone's active stack may go there and would fight. Shows nothing to the player.
bool WouldAttack(const TGame& game, int target);
// The estimate for the armed move onto target; none when it would not attack. With a
// simulator, also the rate of won attacks out of trials fought on its scratch game.
std::optional<TBattleEstimate> EstimateAttack(const TGame& game, int target, TBattleSimulator* simulator = nullptr,
                                              int trials = CalculatorTrials);

}  // namespace vexor
