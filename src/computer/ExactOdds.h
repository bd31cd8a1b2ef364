// SPDX-License-Identifier: GPL-3.0-or-later
// Battles worked out exactly: the probability of every way an attack fought to the end can
// leave the two sides, by dynamic programming over the units still standing and still to
// fire, with the casualty rules of a battle round.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "computer/BattleSimulator.h"

namespace vexor {

// What a battle is fought under: each type's strength attacking and defending (the
// nation's unit values), and whether the Russian winter halves every shot.
struct TBattleConditions {
  std::array<int, UnitTypeCount> Attack{};
  std::array<int, UnitTypeCount> Defense{};
  bool Winter = false;

  // The calculator's conditions: Germany's unit values, no event.
  static TBattleConditions Standard();
  static TBattleConditions Of(const TGameState& gs);
};

// One way a battle can end: the units left on each side, with its probability.
struct TBattleOutcome {
  TUnitArray Attackers{};
  TUnitArray Defenders{};
  double Probability = 0;
  bool Won = false;  // every defender gone and, on land, a land unit left to move in
};

struct TExactOdds {
  double Won = 0;  // the probability that the attack succeeds
  std::vector<TBattleOutcome> Outcomes;
};

// How much work an exact answer may take: the states of one battle round looked at in all.
constexpr long ExactStateBudget = 250'000;

// The exact odds of the attack, or none when it is too large to work out within the budget
// or holds what is left to simulation (troops carried into a land battle by ships, or more
// troops at sea than their transports carry).
std::optional<TExactOdds> ExactOdds(const TBattleSides& sides, const TBattleConditions& conditions,
                                    long stateBudget = ExactStateBudget);

// A real attack (the current nation's active stack in the source against everything the
// target holds of the enemy and the neutral powers) under its game's conditions; none where
// ExactOdds has none, and for an air strike or a landing from the sea, which it leaves to
// simulation too.
std::optional<TExactOdds> ExactAttackOdds(const TAttackCopy& attack, long stateBudget = ExactStateBudget);

}  // namespace vexor
