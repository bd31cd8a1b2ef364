// SPDX-License-Identifier: GPL-3.0-or-later
// Battle rounds as the computer player's calculator fights them: quiet, from the same start
// again and again, a mid-size land stack and a mixed fleet.
#include <benchmark/benchmark.h>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "military/Battle.h"
#include "model/TileQueries.h"

namespace {

using namespace vexor;

struct TBattleSetup {
  THeadlessView View;
  TGame Game{View, 1940};
  TVexorTile LandS, LandT;
  TVexorSeaTile SeaS, SeaT;

  TBattleSetup() {
    LandS.TileName = "Source";
    LandT.TileName = "Target";
    LandT.Nation = nNaziGermany;
    Game.State.CurrentNation = nUSA;
    Game.State.Nations[nUSA].Computer = true;  // quiet: no flashes, no sounds

    // 21 attackers against 19 defenders ashore.
    LandS.UnitCounts[nUSA] = {10, 5, 4, 2, 0, 0, 0, 0, 0};
    LandT.UnitCounts[nNaziGermany] = {12, 4, 3, 0, 0, 0, 0, 0, 0};
    // A fleet with its aircraft and troops aboard against a German squadron.
    SeaS.UnitCounts[nUSA] = {3, 1, 4, 0, 2, 1, 4, 2, 2};
    SeaT.UnitCounts[nNaziGermany] = {0, 0, 2, 0, 0, 1, 4, 4, 2};
    for (TVexorTileBase* z : {static_cast<TVexorTileBase*>(&LandS), static_cast<TVexorTileBase*>(&LandT),
                              static_cast<TVexorTileBase*>(&SeaS), static_cast<TVexorTileBase*>(&SeaT)})
      z->ResetForTurn(nUSA);
  }
};

// One round from the same start each time.
void RoundFromStart(benchmark::State& state, bool atSea) {
  TBattleSetup f;
  TVexorTileBase& source = atSea ? static_cast<TVexorTileBase&>(f.SeaS) : f.LandS;
  TVexorTileBase& target = atSea ? static_cast<TVexorTileBase&>(f.SeaT) : f.LandT;
  const TUnitCounts startS = source.UnitCounts, startT = target.UnitCounts;
  const TUnitArray active = source.ActiveUnits;
  for (auto _ : state) {
    source.UnitCounts = startS;
    source.ActiveUnits = active;
    target.UnitCounts = startT;
    benchmark::DoNotOptimize(FightRound(f.Game, source, target));
  }
}

void BM_FightRoundLand(benchmark::State& state) { RoundFromStart(state, false); }
BENCHMARK(BM_FightRoundLand);

void BM_FightRoundSea(benchmark::State& state) { RoundFromStart(state, true); }
BENCHMARK(BM_FightRoundSea);

// A whole battle: rounds until one side has no fighting units left, as the calculator
// fights it (at most 20 rounds).
void BM_LandBattle(benchmark::State& state) {
  TBattleSetup f;
  const TUnitCounts startS = f.LandS.UnitCounts, startT = f.LandT.UnitCounts;
  const TUnitArray active = f.LandS.ActiveUnits;
  int64_t rounds = 0;
  for (auto _ : state) {
    f.LandS.UnitCounts = startS;
    f.LandS.ActiveUnits = active;
    f.LandT.UnitCounts = startT;
    for (int r = 0; r < 20 && f.LandS.HasActive(cmAll) && HasEnemy(f.Game.State, f.LandT, cmAll); ++r) {
      benchmark::DoNotOptimize(FightRound(f.Game, f.LandS, f.LandT));
      ++rounds;
    }
  }
  state.counters["rounds/battle"] = benchmark::Counter(double(rounds) / double(state.iterations()));
}
BENCHMARK(BM_LandBattle);

}  // namespace
