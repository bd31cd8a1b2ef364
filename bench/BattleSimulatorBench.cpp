// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator: 10 000 attacks of a mid-size stack fought out to the end.
#include <benchmark/benchmark.h>

#include "computer/BattleSimulator.h"

namespace {

using vexor::TBattleSides;

// Eighteen attackers against twelve defenders.
TBattleSides MidSizeLand() {
  TBattleSides s;
  s.Land = true;
  s.Attackers = {10, 4, 3, 1, 0, 0, 0, 0, 0};
  s.Defenders = {8, 2, 2, 0, 0, 0, 0, 0, 0};
  return s;
}

// Fifteen attackers against twelve defenders, with Land false for a battle at sea.
TBattleSides MidSizeSea() {
  TBattleSides s;
  s.Land = false;
  s.Attackers = {0, 0, 4, 1, 0, 2, 5, 2, 1};
  s.Defenders = {0, 0, 2, 0, 2, 1, 4, 2, 1};
  return s;
}

// One simulator serves all iterations, so its construction stays outside the timed loop and
// whatever state it keeps carries over. Each iteration is 10 000 battles: a reported 5 ms means
// 0.5 us a battle.
void Simulate(benchmark::State& state, const TBattleSides& sides) {
  vexor::TBattleSimulator sim(1);
  for (auto _ : state) benchmark::DoNotOptimize(sim.Simulate(sides, 10000).Wins);
}

void BM_TenThousandLandBattles(benchmark::State& state) { Simulate(state, MidSizeLand()); }
BENCHMARK(BM_TenThousandLandBattles)->Unit(benchmark::kMillisecond);

void BM_TenThousandSeaBattles(benchmark::State& state) { Simulate(state, MidSizeSea()); }
BENCHMARK(BM_TenThousandSeaBattles)->Unit(benchmark::kMillisecond);

}  // namespace
