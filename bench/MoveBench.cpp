// SPDX-License-Identifier: GPL-3.0-or-later
// One attacking move: a battle round between mid-size stacks, then the survivors move in.
#include <benchmark/benchmark.h>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "model/VexorTile.h"

namespace {

using namespace vexor;

struct TMoveFixture {
  THeadlessView View;
  // Declared after View because members are built in this order and Game takes View.
  TGame Game{View, 42};
  TVexorTileBase* Source = nullptr;
  TVexorTileBase* Target = nullptr;
  TUnitCounts SourceCounts{}, TargetCounts{};

  TMoveFixture() {
    Game.State.CurrentNation = nNaziGermany;
    Game.State.Nations[nNaziGermany].Computer = true;  // quiet: no flashes or pauses
    Game.State.SoundOn = false;
    Source = Game.World.Find("GER");
    Target = Game.World.Find("POL");
    // Empties the whole map; Reset then fills only Source and Target, with 21 attackers and 13
    // defenders.
    for (int i = 0; i < Game.World.Count(); ++i) Game.Tile(i).UnitCounts = {};
    auto& attack = SourceCounts[nNaziGermany];
    attack[utInfantry] = 10;
    attack[utArmor] = 5;
    attack[utFighter] = 4;
    attack[utBomber] = 2;
    auto& defence = TargetCounts[nCanada];
    defence[utInfantry] = 8;
    defence[utArmor] = 3;
    defence[utFighter] = 2;
  }

  // The same position before every move.
  void Reset() {
    // Assigning the whole table, every nation's row, also clears survivors that moved into Target.
    // The counts go in before ResetForTurn, so that it works on the full stacks.
    Source->UnitCounts = SourceCounts;
    Target->UnitCounts = TargetCounts;
    Source->ResetForTurn(nNaziGermany);
    Target->ResetForTurn(nNaziGermany);
    // Set again each time, so that the zone is Canadian whatever the last move left.
    Target->AsLand()->Nation = nCanada;
  }
};

void BM_MoveWithBattleRound(benchmark::State& state) {
  TMoveFixture f;
  for (auto _ : state) {
    // Reset runs inside the timed loop, so its cost is part of the figure.
    f.Reset();
    double cost = FightRound(f.Game, *f.Source, *f.Target);
    cost += MoveStack(f.Game, *f.Source, *f.Target);
    benchmark::DoNotOptimize(cost);
  }
}
BENCHMARK(BM_MoveWithBattleRound);

}  // namespace
