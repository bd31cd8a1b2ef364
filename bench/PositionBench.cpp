// SPDX-License-Identifier: GPL-3.0-or-later
// A position copied, taken from a game and compared: what undo does around every command
// and a searching player thousands of times a turn. The goal for a copy is 5 us at most.
#include <benchmark/benchmark.h>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/Position.h"

namespace {

using namespace vexor;

// A game in its fortieth game turn: the history lists hold a record a turn, as they do late
// in a long game.
struct TLateGame {
  THeadlessView View;
  TGame Game{View, 42};
  TLateGame() {
    Game.State.Turn = 40;
    for (int16_t t = 0; t < Game.State.Turn; ++t) {
      Game.State.ProductionHistory.push_back({t, 1, 2, 3, 4, 5, 6});
      Game.State.ValueHistory.push_back({6, 5, 4, 3, 2, 1, t});
    }
  }
};

void BM_CopyPosition(benchmark::State& state) {
  TLateGame late;
  const TPosition position = late.Game.Position();
  for (auto _ : state) {
    TPosition copy = position;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPosition);

void BM_TakePositionFromGame(benchmark::State& state) {
  TLateGame late;
  for (auto _ : state) {
    TPosition taken = late.Game.Position();
    benchmark::DoNotOptimize(taken);
  }
}
BENCHMARK(BM_TakePositionFromGame);

void BM_CompareEqualPositions(benchmark::State& state) {
  TLateGame late;
  const TPosition a = late.Game.Position();
  const TPosition b = a;
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_CompareEqualPositions);

}  // namespace
