// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/SystemFunctions.h"
#include "model/Messages.h"

namespace vexor {
namespace {

using test::TRecordingView;
using test::TScratchFolder;

class SystemFunctionsTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  TRecordingView View;
  TGame Game{View, 9};

  void SetUp() override {
    Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
    Game.StartGame(true, false);
    View.Messages.clear();
    View.Dialogs.clear();
  }
};

TEST_F(SystemFunctionsTest, LeavingANetworkGameIsRefused) {
  Game.State.NetworkGame = true;
  EXPECT_FALSE(Game.MayLeaveGame());
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, Message(TMsg::NetworkLeave));
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
}

TEST_F(SystemFunctionsTest, AFinishedGameIsLeftWithoutAQuestion) {
  Game.State.GameOver = true;
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(SystemFunctionsTest, TheSaveQuestionDecidesWhetherTheGameMayBeLeft) {
  const struct {
    const char* Answer;
    std::string SavePath;
    bool MayLeave;
    bool Saved;
  } cases[] = {{"no", "", true, false},
               {"cancel", "", false, false},
               {"yes", "", false, false},  // the save dialog cancelled
               {"yes", "kept.VXG", true, true}};
  for (const auto& c : cases) {
    View.Messages.clear();
    View.Answers = {c.Answer};
    View.SavePath = c.SavePath.empty() ? "" : Scratch.File(c.SavePath);
    EXPECT_EQ(Game.MayLeaveGame(), c.MayLeave) << c.Answer << " " << c.SavePath;
    ASSERT_FALSE(View.Messages.empty());
    EXPECT_EQ(View.Messages[0].Text, "Do you want to save the game in progress?");
    EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::YesNoCancel);
    if (c.Saved) {
      EXPECT_TRUE(std::filesystem::exists(View.SavePath));
    }
  }
}

TEST_F(SystemFunctionsTest, ButtonCaptionsFollowTheSwitches) {
  Game.State.SoundOn = true;
  Game.State.MusicOn = false;
  EXPECT_EQ(SoundButtonCaption(Game.State), "Turn Off So&und");
  EXPECT_EQ(MusicButtonCaption(Game.State), "Turn On &Music");
  Game.ToggleSound();
  Game.ToggleMusic();
  EXPECT_FALSE(Game.State.SoundOn);
  EXPECT_TRUE(Game.State.MusicOn);
  EXPECT_TRUE(OffersSaveAndReturn(Game.State));
  Game.State.GameOver = true;
  EXPECT_FALSE(OffersSaveAndReturn(Game.State));
}

TEST_F(SystemFunctionsTest, NewGameOnlyAfterLeavingAndTheOptionsOk) {
  Game.State.Turn = 5;
  View.Answers = {"cancel"};
  View.NewGameOptionsOk = true;
  EXPECT_FALSE(Game.SystemNewGame());
  EXPECT_EQ(Game.State.Turn, 5);
  EXPECT_EQ(View.Count("new game options"), 0);

  View.Answers = {"no"};
  View.NewGameOptionsOk = false;
  EXPECT_FALSE(Game.SystemNewGame()) << "options cancelled";
  EXPECT_EQ(Game.State.Turn, 5);

  View.Answers = {"no"};
  View.NewGameOptionsOk = true;
  EXPECT_TRUE(Game.SystemNewGame());
  EXPECT_EQ(Game.State.Turn, 1);
}

TEST_F(SystemFunctionsTest, OpenAGameSavedEarlier) {
  const std::string path = Scratch.File("one.VXG");
  ASSERT_TRUE(Game.SaveGameTo(path));
  Game.EndTurn();
  Game.RunPendingTurnStart();
  ASSERT_EQ(Game.State.CurrentNation, nFrance);
  View.Answers = {"no"};
  View.OpenPath = path;
  EXPECT_TRUE(Game.SystemOpenGame());
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);

  View.Answers = {"no"};
  View.OpenPath = "";
  EXPECT_FALSE(Game.SystemOpenGame()) << "open dialog cancelled";
}

TEST_F(SystemFunctionsTest, ExitAsksFirstThenWhetherTheGameMayBeLeft) {
  View.Answers = {"no"};
  EXPECT_FALSE(Game.SystemExit());
  View.Answers = {"yes", "cancel"};
  EXPECT_FALSE(Game.SystemExit());
  View.Messages.clear();
  View.Answers = {"yes", "no"};
  EXPECT_TRUE(Game.SystemExit());
  EXPECT_EQ(View.Messages[0].Text, "Are you sure you want to exit?");
}

TEST_F(SystemFunctionsTest, GalleryOnDemandHasThePlainCloseButton) {
  Game.HighScores.CloseButton = TGalleryClose::Default;
  Game.SystemHighScores();
  EXPECT_EQ(Game.HighScores.CloseButton, TGalleryClose::Plain);
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"high scores"}));
  EXPECT_EQ(Game.HighScores.Allies.size(), 10u);
}

// A computer player that only counts its turns.
class TCountingPlayer : public TComputerPlayer {
 public:
  int Turns = 0;
  void PlayTurn(TGame&) override { ++Turns; }
};

TEST_F(SystemFunctionsTest, TheInterfacesOwnWritesAreGameMethods) {
  Game.SetPreferences(false, true, true);
  EXPECT_FALSE(Game.State.SoundOn);
  EXPECT_TRUE(Game.State.MusicOn);
  EXPECT_TRUE(Game.State.AutoReserve);

  TCountingPlayer standard, hard;
  Game.ComputerPlayer = &standard;
  Game.HardComputerPlayer = &hard;
  Game.State.CurrentNation = nItaly;
  EXPECT_EQ(Game.CurrentComputerPlayer(), &standard);
  Game.SetComputerLevel(nItaly, TComputerLevel::Hard);
  EXPECT_EQ(Game.CurrentComputerPlayer(), &hard);
  Game.SetComputerLevel(nCanada, TComputerLevel::Hard);  // not a playing nation: ignored
  Game.State.CurrentNation = nUSA;
  EXPECT_EQ(Game.CurrentComputerPlayer(), &standard);
}

}  // namespace
}  // namespace vexor
