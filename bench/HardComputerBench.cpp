// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer's planning time: whole opening games with every nation at the Hard
// level; the time measured is the planning of the nation turns alone.
#include <benchmark/benchmark.h>

#include "NationTurnTimes.h"

namespace {

using namespace vexor;

void BM_HardNationTurn(benchmark::State& state) {
  bench::TNationTurnTimes times;
  for (auto _ : state) {
    TAutoPlayOptions options;
    options.Seed = 5;
    options.Turns = static_cast<int>(state.range(0));
    options.CheckSoundness = false;
    options.Levels.fill(TComputerLevel::Hard);
    times.Play(state, options);
  }
  times.Report(state);
}
BENCHMARK(BM_HardNationTurn)->Arg(10)->Arg(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
