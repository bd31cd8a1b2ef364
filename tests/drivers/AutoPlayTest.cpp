// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with every nation on the computer: they stay sound after every nation turn,
// the same seed plays the same game, and they end by victory or at the turn limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drivers/AutoPlay.h"
#include "flow/Victory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/TempDir.h"

namespace vexor::test {
namespace {

// What one call of Play gathers: the hooks fill these fields while the game runs, and Result is
// set once it is over. Turns, Held and Statuses grow together, so one index means the same game
// turn in all three.
struct TPlayed {
  TAutoPlayResult Result;
  std::vector<int> Turns;            // the game turns reported, in order
  std::vector<THistoryRecord> Held;  // their value records
  std::vector<int> Statuses;         // their victory status
  int NationTurns = 0;
  std::vector<uint8_t> Final;  // the saved game at the end
};

// The high scores of the test's victories, beside its other files but never wiping them.
std::string HighScoreFile() {
  // GoogleTest gives a null pointer here when no test is running, so this helper, and Play with
  // it, must be called from inside a test body.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite and test names keep the folders of different tests apart, for example
  // "AutoPlay.TheSameSeedPlaysTheSameGame.scores".
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "vexor-tests" /
                                    (std::string(info->test_suite_name()) + "." + info->name() + ".scores");
  // A folder that already exists is no error, which matters because several tests call Play more
  // than once and come back to the same one.
  std::filesystem::create_directories(dir);
  return (dir / "HISCORE.TXT").string();
}

TPlayed Play(TAutoPlayOptions options) {
  // This replaces whatever high score path the caller set, so a victory in a test writes to the
  // test's own file.
  options.Paths.HighScoreFile = HighScoreFile();
  TPlayed played;
  TAutoPlayHooks hooks;
  // The hooks hold references to the local record, which is sound because they are used only
  // during the PlayComputerGame call below.
  hooks.GameTurnStarted = [&](const TGame& g) {
    played.Turns.push_back(g.State.Turn);
    // The newest record is taken, which needs a history that already holds at least one when a
    // game turn starts.
    played.Held.push_back(g.State.ValueHistory.back());
    played.Statuses.push_back(VictoryStatus(g.State));
  };
  hooks.NationTurnPlayed = [&](const TGame&, double) { ++played.NationTurns; };
  // The game is encoded inside the hook, while its state and world are at hand. Final stays empty
  // if the hook is never called.
  hooks.GameEnded = [&](TGame& g, const TAutoPlayResult&) { played.Final = EncodeSavedGame(g.State, g.World); };
  played.Result = PlayComputerGame(options, hooks);
  return played;
}

TAutoPlayOptions Options(uint64_t seed, int turns) {
  TAutoPlayOptions options;
  options.Seed = seed;
  options.Turns = turns;
  return options;
}

TEST(AutoPlay, ShortGamesStaySoundAfterEveryNationTurn) {
  struct TCase {
    uint64_t Seed;
    int Turns;
    bool FreeForAll;
    int Randomness, Production;
  };
  const TCase cases[] = {
      {1, 25, false, 50, 100}, {2, 25, false, 50, 100}, {3, 25, false, 0, 100}, {4, 25, false, 200, 100},
      {5, 25, false, 50, 300}, {6, 25, false, 50, 30},  {7, 25, true, 50, 100}, {8, 25, true, 100, 200},
  };
  for (const TCase& c : cases) {
    TAutoPlayOptions options = Options(c.Seed, c.Turns);
    options.FreeForAll = c.FreeForAll;
    options.RandomnessPosition = c.Randomness;
    options.ProductionPosition = c.Production;
    const TPlayed played = Play(options);
    // A failed game ends the whole test here, so the cases after it are not played. The seed in
    // the message tells which game to repeat.
    ASSERT_NE(played.Result.End, TAutoPlayEnd::Failed) << "seed " << c.Seed << ": " << played.Result.Error;
    EXPECT_GE(played.Result.Turns, 1);
    EXPECT_LE(played.Result.Turns, c.Turns);
    // Every game turn is reported once, in order; seven nation turns are played in each,
    // except in the one a victory ends at its start.
    ASSERT_EQ(played.Turns.size(), static_cast<size_t>(played.Result.Turns)) << c.Seed;
    for (size_t i = 0; i < played.Turns.size(); ++i) EXPECT_EQ(played.Turns[i], static_cast<int>(i) + 1);
    const bool won = played.Result.End == TAutoPlayEnd::Allies || played.Result.End == TAutoPlayEnd::Axis;
    // A game that runs to its limit of 25 gives 7 * 25 = 175 nation turns. One won at the start of
    // game turn 10 gives 7 * 9 = 63, since nobody moves in the tenth.
    EXPECT_EQ(played.NationTurns, 7 * (played.Result.Turns - (won ? 1 : 0))) << c.Seed;
    // With everyone against everyone, neither side may be declared the winner, so such a game must
    // run to its turn limit.
    if (c.FreeForAll) {
      EXPECT_EQ(played.Result.End, TAutoPlayEnd::Turns) << c.Seed;
    }
    if (won) {
      EXPECT_EQ(played.Statuses.back(), played.Result.End == TAutoPlayEnd::Allies ? sideAllies : sideAxis);
      // The last status is the victory itself and is left out; all before it must be undecided, or
      // the game went on after it was won. Writing i + 1 < size keeps an empty list from wrapping
      // below zero.
      for (size_t i = 0; i + 1 < played.Statuses.size(); ++i) EXPECT_EQ(played.Statuses[i], VictoryUndecided);
    }
  }
}

TEST(AutoPlay, TheSameSeedPlaysTheSameGame) {
  const TPlayed first = Play(Options(11, 12));
  const TPlayed second = Play(Options(11, 12));
  const TPlayed other = Play(Options(12, 12));
  ASSERT_NE(first.Result.End, TAutoPlayEnd::Failed) << first.Result.Error;
  EXPECT_EQ(first.Held, second.Held);
  EXPECT_EQ(first.Final, second.Final);
  // Without this check, a game that ignored its seed would pass the two comparisons above.
  EXPECT_NE(first.Final, other.Final);
}

TEST(AutoPlay, ASavedGameIsPlayedOnFromWhereItStands) {
  const TPlayed start = Play(Options(21, 4));
  // The first game must stop at its turn limit and not by victory, so that there is an undecided
  // game to go on with.
  ASSERT_EQ(start.Result.End, TAutoPlayEnd::Turns) << start.Result.Error;
  const std::string path = FreshTempDir() + "GAME.VXG";
  ASSERT_TRUE(WriteFileAtomically(path, start.Final));
  // The seed differs from the first game's, and the limit of 8 counts from the start of the saved
  // game, not from the moment of loading.
  TAutoPlayOptions options = Options(22, 8);
  options.LoadFile = path;
  const TPlayed onward = Play(options);
  ASSERT_NE(onward.Result.End, TAutoPlayEnd::Failed) << onward.Result.Error;
  ASSERT_FALSE(onward.Turns.empty());
  // Four game turns were played before saving, so the first one reported after loading is the
  // fifth.
  EXPECT_EQ(onward.Turns.front(), 5);
  if (onward.Result.End == TAutoPlayEnd::Turns) {
    // The result gives the number of the game turn reached, 8, and not the 4 played since loading.
    // A victory may come sooner, hence the condition.
    EXPECT_EQ(onward.Result.Turns, 8);
  }
}

TEST(AutoPlay, AMissingFileStopsTheGameWithTheGamesMessage) {
  const std::string dir = FreshTempDir();
  TAutoPlayOptions setup = Options(1, 5);
  setup.SetupFile = dir + "NONE.VXS";
  const TPlayed noSetup = Play(setup);
  EXPECT_EQ(noSetup.Result.End, TAutoPlayEnd::Failed);
  EXPECT_EQ(noSetup.Result.Error, "Could not locate setup file.");
  // The failure comes before any nation has moved.
  EXPECT_EQ(noSetup.NationTurns, 0);

  TAutoPlayOptions load = Options(1, 5);
  load.LoadFile = dir + "NONE.VXG";
  const TPlayed noGame = Play(load);
  EXPECT_EQ(noGame.Result.End, TAutoPlayEnd::Failed);
  EXPECT_EQ(noGame.Result.Error, "Load data failed!");
}

// Notes the people's turns it is asked to play, and ends them unless told not to.
class TPersonPlayer : public TPlayer {
 public:
  // The list is kept by reference, so it belongs to the test and must outlive the player. This
  // lets the test read it after the game is over.
  TPersonPlayer(std::vector<TNation>& asked, bool endsTurn) : Asked(asked), EndsTurn(endsTurn) {}
  void PlayTurn(const TGame& game, TCommandSink& commands) override {
    Asked.push_back(game.State.CurrentNation);
    if (EndsTurn) commands.Execute(cmd::EndTurn{});
  }

 private:
  std::vector<TNation>& Asked;
  bool EndsTurn;
};

TEST(AutoPlay, ThePeoplesNationsArePlayedByThePlayerMadeForThem) {
  TAutoPlayOptions options = Options(3, 4);
  options.People[nUK] = options.People[nItaly] = true;
  std::vector<TNation> asked;
  int made = 0;
  // The factory counts its calls: one player is made for the whole game and serves both nations,
  // so made ends at 1 and not 2.
  options.MakePerson = [&](TGame&, THeadlessView&) {
    ++made;
    return std::make_unique<TPersonPlayer>(asked, true);
  };
  const TPlayed played = Play(options);
  ASSERT_NE(played.Result.End, TAutoPlayEnd::Failed) << played.Result.Error;
  EXPECT_EQ(made, 1);
  // Italy moves before the United Kingdom within a game turn, whatever the order in which they
  // were chosen above.
  const std::vector<TNation> eachTurn = {nItaly, nUK};
  // Two nations in 4 game turns make 8 requests. The loop below depends on it: even places are
  // Italy's and odd ones the United Kingdom's.
  ASSERT_EQ(asked.size(), 8u) << "both nations in each of 4 game turns";
  for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], eachTurn[i % 2]) << i;
  // The hook behind this count is not called for people's turns, so it gives 4 * (7 - 2) = 20 and
  // not 28.
  EXPECT_EQ(played.NationTurns, 4 * 5) << "the computer played the other five";
}

TEST(AutoPlay, APersonsTurnNobodyEndsStopsTheGame) {
  struct TCase {
    const char* Name;
    bool PlayerGiven;
    std::string Error;
  };
  const TCase cases[] = {
      {"no player", false, "game turn 1, Italy's turn has nobody to play it"},
      {"a player that leaves it open", true, "game turn 1, Italy's turn was left without ending it"},
  };
  for (const TCase& c : cases) {
    TAutoPlayOptions options = Options(3, 4);
    options.People[nItaly] = true;
    // Declared inside the loop, so each case starts with an empty list, and before Play, so it
    // outlives the player that writes to it.
    std::vector<TNation> asked;
    if (c.PlayerGiven)
      options.MakePerson = [&](TGame&, THeadlessView&) { return std::make_unique<TPersonPlayer>(asked, false); };
    const TPlayed played = Play(options);
    EXPECT_EQ(played.Result.End, TAutoPlayEnd::Failed) << c.Name;
    EXPECT_EQ(played.Result.Error, c.Error) << c.Name;
    // A player that leaves its turn open is asked once and not again, since the game stops there.
    // Without a player nobody is asked.
    EXPECT_EQ(asked.size(), c.PlayerGiven ? 1u : 0u) << c.Name;
  }
}

// 200 games of up to 60 game turns; run with --gtest_also_run_disabled_tests.
TEST(AutoPlay, DISABLED_TwoHundredGamesStaySound) {
  std::map<std::string, int> ends;
  std::map<int, int> alliedTurns, axisTurns;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    const TPlayed played = Play(Options(seed, 60));
    // A failed game is noted without stopping the run, so it is still counted among the endings
    // below.
    EXPECT_NE(played.Result.End, TAutoPlayEnd::Failed) << "seed " << seed << ": " << played.Result.Error;
    ++ends[AutoPlayEndName(played.Result.End)];
    if (played.Result.End == TAutoPlayEnd::Allies) ++alliedTurns[played.Result.Turns];
    if (played.Result.End == TAutoPlayEnd::Axis) ++axisTurns[played.Result.Turns];
  }
  for (const auto& [end, count] : ends) std::printf("%s: %d\n", end.c_str(), count);
  for (const auto* turns : {&alliedTurns, &axisTurns}) {
    // Comparing addresses tells which of the two maps is being printed. Each entry after the label
    // reads as game turn, colon, number of games.
    std::printf("%s victories by game turn:", turns == &alliedTurns ? "Allied" : "Axis");
    for (const auto& [turn, count] : *turns) std::printf(" %d:%d", turn, count);
    std::printf("\n");
  }
}

}  // namespace
}  // namespace vexor::test
