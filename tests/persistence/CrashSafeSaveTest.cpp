// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the complete old game or the complete new one, never a
// part. The autosave and the network game's shared file are written through the same
// WriteFileAtomically as SaveGame, so this covers them too.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// Two games that differ everywhere a file can show it, the second with a long history so
// that a write takes long enough to be caught in the middle.
void MakeGame(TGameState& gs, TWorld& world, int turns, TNation current) {
  gs.CurrentNation = current;
  gs.TurnStep = static_cast<uint8_t>(StepOfNation(current));
  gs.Turn = static_cast<int16_t>(turns);
  for (int t = 0; t < turns; ++t) {
    gs.ProductionHistory.push_back({int16_t(t), 1, 2, 3, 4, 5, 6});
    gs.ValueHistory.push_back({6, 5, 4, 3, 2, 1, int16_t(-t)});
  }
  gs.Nations[current].Resources = 10.0 * turns;
  world.Tile(0).UnitCounts[current][utInfantry] = static_cast<int16_t>(turns);
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).ResetForTurn(current);
}

// Kills the saving child however the test ends.
struct TChild {
  pid_t Pid = -1;
  void Kill() {
    if (Pid <= 0) return;
    ::kill(Pid, SIGKILL);
    int status = 0;
    ::waitpid(Pid, &status, 0);
    Pid = -1;
  }
  ~TChild() { Kill(); }
};

// The child: saves the two games in turn until it is killed (or, should the test have
// died, for ten seconds), telling the parent once the first save is complete.
[[noreturn]] void SaveForever(const std::string& path, const TGameState* gs[2], const TWorld* world[2], int ready) {
  THeadlessView view;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (unsigned n = 0; std::chrono::steady_clock::now() < end; ++n) {
    if (!SaveGame(path, *gs[n % 2], *world[n % 2], view)) ::_exit(3);
    if (n == 0 && ::write(ready, "!", 1) != 1) ::_exit(4);
  }
  ::_exit(0);
}

TEST(CrashSafeSave, AKilledSaveLeavesTheOldGameOrTheNew) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "GAME.VXG";
  TGameState gsA, gsB;
  TWorld worldA, worldB;
  MakeGame(gsA, worldA, 3, nUSSR);
  MakeGame(gsB, worldB, 900, nItaly);
  const std::vector<uint8_t> bytesA = EncodeSavedGame(gsA, worldA);
  const std::vector<uint8_t> bytesB = EncodeSavedGame(gsB, worldB);
  ASSERT_NE(bytesA.size(), bytesB.size());
  const TGameState* games[2] = {&gsA, &gsB};
  const TWorld* worlds[2] = {&worldA, &worldB};

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill-time seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    TChild child;
    child.Pid = ::fork();
    ASSERT_GE(child.Pid, 0);
    if (child.Pid == 0) {
      ::close(pipeFds[0]);
      SaveForever(path, games, worlds, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Wait (at most 10 s) for the first complete save, then kill at a random moment.
    pollfd ready{pipeFds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the child never saved";
    ::close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    child.Kill();

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    const bool isA = bytes == bytesA, isB = bytes == bytesB;
    ASSERT_TRUE(isA || isB) << "a partial or foreign file of " << bytes.size() << " bytes";
    sawA += isA;
    sawB += isB;
    // And it loads as that game.
    TGameState gs;
    TWorld world;
    THeadlessView view;
    ASSERT_TRUE(LoadGame(path, gs, world, view));
    EXPECT_TRUE(gs == (isA ? gsA : gsB));
    EXPECT_TRUE(world.SameState(isA ? worldA : worldB));
  }
  // The child really was saving both games when it was killed.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
  // What a killed save leaves is its temporary file beside the game, never the game's name,
  // and named so that nothing takes it for a game: ".GAME.VXG.XXXXXX.vexor-tmp".
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(entry.path() == path ||
                (name.rfind(".GAME.VXG.", 0) == 0 && name.size() == 26 && name.ends_with(".vexor-tmp")))
        << entry.path();
  }
}

}  // namespace
}  // namespace vexor
