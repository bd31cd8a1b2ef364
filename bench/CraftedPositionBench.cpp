// SPDX-License-Identifier: GPL-3.0-or-later
// A game turn of a file no game reaches: every nation with full stacks of every type in
// every zone and a treasury that never runs out. Its battle rounds would keep the computer
// busy for minutes; its turn budget bounds each nation's turn to about a second or two.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "NationTurnTimes.h"
#include "drivers/AutoPlay.h"
#include "flow/NewGame.h"
#include "model/TileQueries.h"

namespace {

using namespace vexor;

// Written once, into the temporary folder.
const std::string& CraftedSave() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "vexor-bench-full-stacks.VXG").string();
    THeadlessView view;
    TGame game(view, 7);
    game.ApplyNewGameOptions(TNewGameOptions{});
    game.StartGame(true, false);
    for (int i = 0; i < game.World.Count(); ++i) {
      TVexorTileBase& zone = game.World.Tile(i);
      for (auto& row : zone.UnitCounts) row.fill(MaxUnitCount);
      zone.ActiveUnits = zone.UnitCounts[game.State.CurrentNation];
      zone.ReserveUnits = {};
      zone.ActiveMovesUsed = {};
      zone.ReserveMovesUsed = {};
    }
    for (auto& nation : game.State.Nations) nation.Resources = 1e8;
    if (!game.SaveGameTo(file)) return std::string();
    return file;
  }();
  return path;
}

void BM_FullStacksGameTurn(benchmark::State& state) {
  const std::string& save = CraftedSave();
  if (save.empty()) {
    state.SkipWithError("the crafted game could not be saved");
    return;
  }
  bench::TNationTurnTimes times;
  for (auto _ : state) {
    TAutoPlayOptions options;
    options.LoadFile = save;
    options.Turns = 1;
    options.CheckSoundness = false;
    options.Levels.fill(state.range(0) ? TComputerLevel::Hard : TComputerLevel::Standard);
    times.Play(state, options);
  }
  times.Report(state);
}
// 0: the Standard computer, 1: the Hard one.
BENCHMARK(BM_FullStacksGameTurn)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
