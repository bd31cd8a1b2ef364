// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert computer: its look ahead leaves the game alone, and its choice is the same on
// any number of threads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "computer/ExpertComputer.h"
#include "computer/Rollout.h"
#include "drivers/AutoPlay.h"

namespace vexor::test {

namespace {

struct TStop : std::runtime_error {
  TStop() : std::runtime_error("stop") {}
};

// Asked to play a turn of the game it was made for: runs its check there and stops the game.
class TCheckAndStop : public TPlayer {
 public:
  TCheckAndStop(TGame& game, std::function<void(TGame&)> check) : Game(game), Check(std::move(check)) {}
  void PlayTurn(const TGame&, TCommandSink&) override {
    Check(Game);
    throw TStop();
  }

 private:
  TGame& Game;
  std::function<void(TGame&)> Check;
};

// Runs check on a new game at the start of the nation's first turn.
template <typename F>
void AtFirstTurnOf(TNation nation, uint64_t seed, F check) {
  TAutoPlayOptions options;
  options.Seed = seed;
  options.Turns = 2;
  options.People[static_cast<size_t>(nation)] = true;
  bool reached = false;
  options.MakePerson = [&](TGame& game, THeadlessView&) {
    return std::make_unique<TCheckAndStop>(game, [&](TGame& g) {
      reached = true;
      check(g);
    });
  };
  const TAutoPlayResult result = PlayComputerGame(options, {});
  EXPECT_TRUE(reached);
  EXPECT_EQ(result.Error, "game turn 1, stop");
}

}  // namespace

TEST(ExpertComputer, ItsLookAheadLeavesTheGameAsItWas) {
  AtFirstTurnOf(nNaziGermany, 5, [](TGame& game) {
    const TPosition before = game.Position();
    const uint64_t draws = game.Rng.Draws();
    TExpertSettings settings;
    settings.Threads = 2;
    settings.Rollouts = 2;
    TExpertComputer expert(game, "", settings);
    expert.ChooseStyle(before);
    EXPECT_TRUE(game.Position() == before);
    EXPECT_EQ(game.Rng.Draws(), draws);
    EXPECT_FALSE(game.TurnStartPending());
  });
}

TEST(ExpertComputer, ChoosesAlikeOnAnyNumberOfThreads) {
  AtFirstTurnOf(nUSSR, 9, [](TGame& game) {
    std::vector<std::vector<double>> scores;
    std::vector<int> choices;
    for (int threads : {1, 3, 4}) {
      TExpertSettings settings;
      settings.Threads = threads;
      settings.Rollouts = 3;
      TExpertComputer expert(game, "", settings);
      choices.push_back(expert.ChooseStyle(game.Position()));
      scores.push_back(expert.LastScores);
    }
    ASSERT_EQ(scores[0].size(), ExpertStyles().size());
    for (size_t i = 1; i < scores.size(); ++i) {
      EXPECT_EQ(scores[i], scores[0]);
      EXPECT_EQ(choices[i], choices[0]);
    }
    // Every style's futures end somewhere between a loss and a win.
    for (double s : scores[0]) {
      EXPECT_GE(s, 0.0);
      EXPECT_LE(s, 1.0);
    }
  });
}

// A crafted board of huge stacks would make every sampled future cost seconds.
TEST(ExpertComputer, OnAHugeBoardItPlaysAsHardWithoutLookingAhead) {
  AtFirstTurnOf(nNaziGermany, 4, [](TGame& game) {
    TExpertSettings settings;
    settings.Rollouts = 1;
    TExpertComputer expert(game, "", settings);
    expert.PlayTurn(game, game);
    EXPECT_EQ(expert.LastScores.size(), ExpertStyles().size());  // an ordinary board: it looked
    for (const char* code : {"EUSA", "WUSA"}) game.Tile(game.World.IndexOf(code)).UnitCounts[nUSA][utInfantry] = 30000;
    expert.PlayTurn(game, game);
    EXPECT_TRUE(expert.LastScores.empty());
    EXPECT_EQ(expert.Style, THardStyle{});
  });
}

TEST(ExpertComputer, ARolloutIsTheSameForTheSameSeed) {
  AtFirstTurnOf(nUK, 3, [](TGame& game) {
    const TPosition position = game.Position();
    TRollout a(""), b("");
    const double first = a.Play(position, THardStyle{}, 77, 7);
    b.Play(position, THardStyle{0.55, 0.25, 0.8, 8, 3}, 12, 7);  // another future between
    EXPECT_EQ(b.Play(position, THardStyle{}, 77, 7), first);
    EXPECT_EQ(a.Play(position, THardStyle{}, 77, 7), first);
  });
}

}  // namespace vexor::test
