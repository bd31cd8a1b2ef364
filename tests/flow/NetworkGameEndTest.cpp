// SPDX-License-Identifier: GPL-3.0-or-later
// A network game found finished by the waiting: the victor announced, the System Functions
// dialog of a finished game, and no high score recorded a second time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkFixture.h"
#include "flow/NetworkGameEnd.h"
#include "flow/NetworkWait.h"
#include "flow/SystemFunctions.h"
#include "model/Messages.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

using namespace std::chrono_literals;
using test::ChoosePeople;
using test::TNetworkView;
using test::TScratchFolder;

// Plays the USA's program, which waits while Germany's program finishes the game through the
// shared file. SetUp begins the network game, and the view's waiting screen starts Wait. A test
// then writes a finished game over the file, moves the clock until a poll reports the end, and has
// EndWaitedNetworkGame announce the victor. The two tests write different value records, and these
// decide which side is named.
class NetworkGameEndTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  // Members are initialised in the order declared: Path needs Scratch, Game needs View, and Wait
  // needs Now and Game.
  std::string Path = Scratch.File("shared.VXG");
  std::chrono::steady_clock::time_point Now{};
  TNetworkView View;
  TGame Game{View, 7};
  // The clock is the Now field, so time passes only when a test moves it and no test really
  // sleeps.
  TNetworkWait Wait{Game, [this] { return Now; }};

  void SetUp() override {
    Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
    // Must be set before BeginNetworkGame, which opens the waiting screen before it returns.
    View.OnWait = [this](TNation) { Wait.Begin(); };
    // The USA's program, waiting for Germany's.
    ChoosePeople(Game, {nNaziGermany, nUSA});
    View.Selection = {nUSA};
    ASSERT_TRUE(BeginNetworkGame(Game, Path));
  }

  // Germany's program found the alliance's victory at its turn start and wrote the game.
  void WriteFinished(const THistoryRecord& held) {
    TGameState gs;
    TWorld world;
    std::vector<uint8_t> bytes;
    // Starting from the file's own content keeps the settings and the world, so the result still
    // continues the game this program holds in memory.
    ASSERT_TRUE(ReadWholeFile(Path, bytes));
    ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
    gs.Turn = 1;
    // Game turn 1 calls for one record in each history.
    gs.ProductionHistory.assign(1, THistoryRecord{});
    gs.ValueHistory.assign(1, held);
    ASSERT_TRUE(WriteFileAtomically(Path, EncodeSavedGame(gs, world)));
  }

  TNetworkPoll WaitForEnd() {
    TNetworkPoll poll = TNetworkPoll::KeepWaiting;
    // At most five polls, half a second of test time. If the end is not found the caller sees
    // KeepWaiting and fails, instead of looping for ever.
    for (int i = 0; i < 5 && poll == TNetworkPoll::KeepWaiting; ++i) {
      Now += 100ms;
      poll = Wait.Poll();
    }
    return poll;
  }
};

TEST_F(NetworkGameEndTest, TheAxisVictoryIsAnnouncedThenTheFinishedGamesSystemFunctions) {
  // Germany, Japan and Italy are the last three columns: 60 + 40 + 30.
  WriteFinished(THistoryRecord{20, 20, 10, 20, 60, 40, 30});  // the Axis holds 130
  ASSERT_EQ(WaitForEnd(), TNetworkPoll::GameEnded);
  // SetUp has already logged the setup dialog and the waiting screen.
  View.Messages.clear();
  View.Dialogs.clear();
  EndWaitedNetworkGame(Game);
  ASSERT_EQ(View.MessageTexts(), (std::vector<std::string>{"Axis has met their Victory Conditions!"}));
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"system functions"}));
  EXPECT_TRUE(Game.State.GameOver);
  EXPECT_FALSE(OffersSaveAndReturn(Game.State)) << "a finished game offers neither saving nor returning";
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_FALSE(std::filesystem::exists(Game.Paths.HighScoreFile)) << "the scores were recorded where the game ended";
}

TEST_F(NetworkGameEndTest, TheAlliedVictoryIsAnnouncedAsTheAllies) {
  // The last three columns now give 10 + 10 + 10, against 170 for the other four.
  WriteFinished(THistoryRecord{60, 40, 30, 40, 10, 10, 10});  // the Axis holds 30
  ASSERT_EQ(WaitForEnd(), TNetworkPoll::GameEnded);
  View.Messages.clear();
  EndWaitedNetworkGame(Game);
  EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{"The Allies have met their Victory Conditions!"}));
}

}  // namespace
}  // namespace vexor
