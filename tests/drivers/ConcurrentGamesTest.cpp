// SPDX-License-Identifier: GPL-3.0-or-later
// Games on several threads at once: the battle networks and the Hard computer's simulated
// battles share nothing that a game writes, so each game plays as it would alone.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "drivers/AutoPlay.h"
#include "model/Position.h"
#include "model/ProgramDirectory.h"
#include "persistence/SavedGame.h"
#include "support/TempDir.h"

namespace vexor::test {
namespace {

struct TOutcome {
  TAutoPlayResult Result;
  TPosition Final;
  std::vector<uint8_t> Saved;  // the final game as a file holds it
};

TOutcome Play(uint64_t seed, TComputerLevel level, const std::string& folder) {
  TAutoPlayOptions options;
  options.Seed = seed;
  options.Turns = 8;
  options.RulesPath = FindDataFile("RULES.TXT");
  options.Paths.HighScoreFile = folder + "HISCORE.TXT";
  options.Levels.fill(level);
  TOutcome outcome;
  TAutoPlayHooks hooks;
  hooks.GameEnded = [&](TGame& game, const TAutoPlayResult&) {
    outcome.Final = game.Position();
    outcome.Saved = EncodeSavedGame(game.State, game.World);
  };
  outcome.Result = PlayComputerGame(options, hooks);
  return outcome;
}

TEST(ConcurrentGames, TwoGamesOnTwoThreadsPlayAsOneAfterTheOther) {
  const std::string folder = FreshTempDir();
  // A Standard game (the networks' odds) beside a Hard one (simulated battles as well).
  const struct {
    uint64_t Seed;
    TComputerLevel Level;
  } games[] = {{11, TComputerLevel::Standard}, {12, TComputerLevel::Hard}};

  std::vector<TOutcome> alone;
  for (size_t i = 0; i < std::size(games); ++i)
    alone.push_back(Play(games[i].Seed, games[i].Level, folder + "alone" + std::to_string(i) + "-"));

  std::vector<TOutcome> together(std::size(games));
  std::vector<std::thread> threads;
  for (size_t i = 0; i < std::size(games); ++i)
    threads.emplace_back(
        [&, i] { together[i] = Play(games[i].Seed, games[i].Level, folder + "together" + std::to_string(i) + "-"); });
  for (std::thread& t : threads) t.join();

  for (size_t i = 0; i < std::size(games); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(alone[i].Result.End, TAutoPlayEnd::Failed) << alone[i].Result.Error;
    EXPECT_EQ(together[i].Result.End, alone[i].Result.End) << together[i].Result.Error;
    EXPECT_EQ(together[i].Result.Turns, alone[i].Result.Turns);
    EXPECT_TRUE(together[i].Final == alone[i].Final);
    EXPECT_EQ(together[i].Saved, alone[i].Saved);
  }
}

}  // namespace
}  // namespace vexor::test
