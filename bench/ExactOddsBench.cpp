// SPDX-License-Identifier: GPL-3.0-or-later
// Exact battle odds: a small attack, the calculator's mid-size one, and one too large that
// gives up at the budget and is left to simulation.
#include <benchmark/benchmark.h>

#include "computer/ExactOdds.h"

namespace {

using vexor::TBattleSides;

void Exact(benchmark::State& state, const TBattleSides& sides) {
  const auto conditions = vexor::TBattleConditions::Standard();
  for (auto _ : state) benchmark::DoNotOptimize(vexor::ExactOdds(sides, conditions).has_value());
}

void BM_ExactSmallLandBattle(benchmark::State& state) {
  Exact(state, {true, {3, 2, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0, 0}});
}
BENCHMARK(BM_ExactSmallLandBattle)->Unit(benchmark::kMillisecond);

void BM_ExactMidSizeLandBattle(benchmark::State& state) {
  Exact(state, {true, {5, 2, 2, 0, 0, 0, 0, 0, 0}, {4, 1, 0, 0, 0, 0, 0, 0, 0}});
}
BENCHMARK(BM_ExactMidSizeLandBattle)->Unit(benchmark::kMillisecond);

void BM_ExactSeaBattleWithSubmarines(benchmark::State& state) {
  Exact(state, {false, {0, 0, 0, 0, 0, 0, 1, 2, 0}, {0, 0, 0, 0, 0, 1, 1, 1, 0}});
}
BENCHMARK(BM_ExactSeaBattleWithSubmarines)->Unit(benchmark::kMillisecond);

void BM_ExactGivesUpOnALargeBattle(benchmark::State& state) {
  Exact(state, {true, {10, 4, 3, 1, 0, 0, 0, 0, 0}, {8, 2, 2, 0, 0, 0, 0, 0, 0}});
}
BENCHMARK(BM_ExactGivesUpOnALargeBattle)->Unit(benchmark::kMillisecond);

}  // namespace
