// SPDX-License-Identifier: GPL-3.0-or-later
// The planning time of computer games' nation turns, as a benchmark reports it: each
// iteration's time is the planning alone, and the counters give the median and the worst.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "drivers/AutoPlay.h"

namespace vexor::bench {

class TNationTurnTimes {
 public:
  // Plays the game and sets the iteration's time to its planning time.
  void Play(benchmark::State& state, const TAutoPlayOptions& options) {
    double spent = 0;
    TAutoPlayHooks hooks;
    hooks.NationTurnPlayed = [&](const TGame&, double ms) {
      spent += ms;
      All.push_back(ms);
    };
    benchmark::DoNotOptimize(PlayComputerGame(options, hooks));
    state.SetIterationTime(spent / 1000.0);
  }

  void Report(benchmark::State& state) {
    if (All.empty()) return;
    std::sort(All.begin(), All.end());
    state.counters["nationTurns"] = static_cast<double>(All.size());
    state.counters["medianMs"] = All[All.size() / 2];
    state.counters["maxMs"] = All.back();
  }

 private:
  std::vector<double> All;
};

}  // namespace vexor::bench
