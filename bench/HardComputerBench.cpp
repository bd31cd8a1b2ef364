// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer's planning time: whole opening games with every nation at the Hard
// level; the time measured is the planning of the nation turns alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "drivers/AutoPlay.h"

namespace {

using namespace vexor;

void BM_HardNationTurn(benchmark::State& state) {
  std::vector<double> all;
  for (auto _ : state) {
    TAutoPlayOptions options;
    options.Seed = 5;
    options.Turns = static_cast<int>(state.range(0));
    options.CheckSoundness = false;
    options.Levels.fill(TComputerLevel::Hard);
    double spent = 0;
    TAutoPlayHooks hooks;
    hooks.NationTurnPlayed = [&](const TGame&, double ms) {
      spent += ms;
      all.push_back(ms);
    };
    benchmark::DoNotOptimize(PlayComputerGame(options, hooks));
    state.SetIterationTime(spent / 1000.0);
  }
  std::sort(all.begin(), all.end());
  if (!all.empty()) {
    state.counters["nationTurns"] = static_cast<double>(all.size());
    state.counters["medianMs"] = all[all.size() / 2];
    state.counters["maxMs"] = all.back();
  }
}
BENCHMARK(BM_HardNationTurn)->Arg(10)->Arg(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
