// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a game of 50 game turns, in memory and through the file system.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "persistence/SavedGame.h"

namespace {

struct TFixture {
  vexor::TWorld World;
  vexor::TGameState State;
  TFixture() {
    State.Turn = 50;
    for (int i = 0; i < 50; ++i) {
      State.ProductionHistory.push_back({1, 2, 3, 4, 5, 6, 7});
      State.ValueHistory.push_back({7, 6, 5, 4, 3, 2, 1});
    }
    for (int i = 0; i < World.Count(); ++i) World.Tile(i).ResetForTurn(State.CurrentNation);
  }
};

void BM_EncodeSavedGame(benchmark::State& state) {
  TFixture f;
  for (auto _ : state) benchmark::DoNotOptimize(vexor::EncodeSavedGame(f.State, f.World));
}
BENCHMARK(BM_EncodeSavedGame);

void BM_DecodeSavedGame(benchmark::State& state) {
  TFixture f;
  const auto bytes = vexor::EncodeSavedGame(f.State, f.World);
  for (auto _ : state) benchmark::DoNotOptimize(vexor::DecodeSavedGame(bytes, f.State, f.World));
}
BENCHMARK(BM_DecodeSavedGame);

// The folder of TMPDIR (default /tmp). On ext4, replacing a file by rename makes the kernel
// flush the new data first; on tmpfs (TMPDIR=/dev/shm) the figure shows the game's own cost.
std::string TempPath() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/vexor-bench-" + std::to_string(::getpid()) + ".VXG";
}

void BM_SaveGame(benchmark::State& state) {
  TFixture f;
  vexor::THeadlessView view;
  const std::string path = TempPath();
  for (auto _ : state) benchmark::DoNotOptimize(vexor::SaveGame(path, f.State, f.World, view));
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveGame);

void BM_LoadGame(benchmark::State& state) {
  TFixture f;
  vexor::THeadlessView view;
  const std::string path = TempPath();
  vexor::SaveGame(path, f.State, f.World, view);
  for (auto _ : state) benchmark::DoNotOptimize(vexor::LoadGame(path, f.State, f.World, view));
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadGame);

}  // namespace
