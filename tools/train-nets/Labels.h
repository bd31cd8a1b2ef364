// SPDX-License-Identifier: GPL-3.0-or-later
// Situations labelled with their success rate, fought out with the game's own battle rounds.
#pragma once

#include <cstdint>
#include <vector>

#include "computer/BattleSimulator.h"

namespace vexor::train {

struct TSample {
  std::vector<float> Inputs;  // as Odds hands them to the net
  double Rate = 0;            // share of the battles that succeeded
};

// The net's inputs for a situation, taken from the zones as Odds takes them.
std::vector<float> OddsInputs(TBattleSimulator& sim, const TBattleSides& sides);

// Fights every situation out `battles` times. The battles of situation i draw from a
// generator seeded from (seed, i) alone, so the labels do not depend on how many threads
// share the work.
std::vector<TSample> Label(const std::vector<TBattleSides>& situations, int battles, uint64_t seed, int threads);

// A seed for one stream of draws, mixed from a base seed and stream numbers.
uint64_t MixSeed(uint64_t seed, uint64_t a, uint64_t b = 0);

}  // namespace vexor::train
