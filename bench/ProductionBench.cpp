// SPDX-License-Identifier: GPL-3.0-or-later
// The production accounting of a nation's turn start on the standard opening.
#include <benchmark/benchmark.h>

#include "drivers/HeadlessView.h"
#include "economy/Production.h"
#include "flow/NewGame.h"

namespace {

// A new game of people on the standard setup, at Germany's first turn.
struct TOpening {
  vexor::THeadlessView View;
  vexor::TGame Game{View, 1940};
  TOpening() {
    Game.ApplyNewGameOptions(vexor::TNewGameOptions{});
    Game.StartGame(true, false);
  }
};

void BM_AccountProductionGermany(benchmark::State& state) {
  TOpening o;
  for (auto _ : state) {
    o.Game.Current().Resources = 0.0;
    vexor::AccountProduction(o.Game);
    benchmark::DoNotOptimize(o.Game.ProductionReport);
  }
}
BENCHMARK(BM_AccountProductionGermany);

// One game turn's productions: every nation in the order of play.
void BM_AccountProductionGameTurn(benchmark::State& state) {
  TOpening o;
  for (auto _ : state) {
    for (vexor::TNation n : vexor::PlayOrder) {
      o.Game.State.CurrentNation = n;
      o.Game.Current().Resources = 0.0;
      vexor::AccountProduction(o.Game);
    }
    benchmark::DoNotOptimize(o.Game.ProductionReport);
  }
}
BENCHMARK(BM_AccountProductionGameTurn);

}  // namespace
