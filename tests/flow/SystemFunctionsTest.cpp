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

// Checks the menu-level actions of a game: leaving, saving and opening it, starting a new one,
// exiting, and switching sound, music and computer levels. Tests script the recording view with
// answers and file paths, call the game, and then read back both the game state and the messages
// and dialogs the view collected. SetUp starts a real game first and then empties those lists, so
// what a test finds there was caused by its own calls.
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
  // The cases share one game, so their order matters: the last one saves it. A case placed behind
  // it would find no unsaved change, get no question, and fail the check for a message.
  for (const auto& c : cases) {
    View.Messages.clear();
    View.Answers = {c.Answer};
    // An empty path is how the view plays a cancelled dialog, so it is passed on as it is instead
    // of being placed in the scratch folder.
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
  // A caption names what the click will do, not the present setting: sound that is on gives Turn
  // Off.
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
  // A marker: a game just started stands at turn 1, so 5 shows that the old game is still there
  // and 1 at the end shows a new one.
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
  // Moves on to France, so that the current nation tells the game in memory from the one in the
  // file, saved in Germany's turn.
  Game.Execute(cmd::EndTurn{});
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

// Leaving asks one question: whether to save a game that would be lost, or, with nothing
// to lose, whether to leave at all.
TEST_F(SystemFunctionsTest, ExitAsksOneQuestion) {
  const std::string saveFirst = Message(TMsg::SaveFirst), sure = Message(TMsg::SureToExit);
  EXPECT_EQ(sure, "Are you sure you want to exit?");
  const struct {
    std::string Answer;
    bool Exits;
  } unsaved[] = {{"cancel", false}, {"no", true}};
  for (const auto& c : unsaved) {
    View.Messages.clear();
    View.Answers = {c.Answer};
    EXPECT_EQ(Game.SystemExit(), c.Exits) << c.Answer;
    EXPECT_EQ(View.MessageTexts(), std::vector<std::string>{saveFirst}) << c.Answer;
  }

  // Right after a save the game is not lost by leaving.
  ASSERT_TRUE(Game.SaveGameTo(Scratch.File("kept.VXG")));
  // The same answer now has the opposite effect: above, no declined the save and exited, but here
  // it declines the exit and stays.
  for (const auto& [answer, exits] : {std::pair{"no", false}, std::pair{"yes", true}}) {
    View.Messages.clear();
    View.Answers = {answer};
    EXPECT_EQ(Game.SystemExit(), exits) << answer;
    EXPECT_EQ(View.MessageTexts(), std::vector<std::string>{sure}) << answer;
  }
}

// Open and New Game ask to save only what has changed since the player's last save or open.
TEST_F(SystemFunctionsTest, LeavingAskToSaveOnlyWhatChangedSinceTheLastSave) {
  EXPECT_TRUE(Game.HasUnsavedChanges());
  const std::string path = Scratch.File("saved.VXG");
  ASSERT_TRUE(Game.SaveGameTo(path));
  EXPECT_FALSE(Game.HasUnsavedChanges());
  View.Messages.clear();
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_TRUE(View.Messages.empty());

  // Written straight into the state without a command, and still noticed, so the check can't rest
  // on commands alone.
  Game.State.Nations[nNaziGermany].Resources = Game.State.Nations[nNaziGermany].Resources + 1.0;
  EXPECT_TRUE(Game.HasUnsavedChanges());
  View.Answers = {"cancel"};
  EXPECT_FALSE(Game.MayLeaveGame());
  EXPECT_EQ(View.MessageTexts(), std::vector<std::string>{Message(TMsg::SaveFirst)});

  // A game just opened is the file's.
  View.Answers = {"no"};
  View.OpenPath = path;
  ASSERT_TRUE(Game.SystemOpenGame());
  View.Messages.clear();
  // With nothing unsaved the call goes straight to the open dialog, so cancelling there returns
  // false with no message shown.
  View.OpenPath = "";
  EXPECT_FALSE(Game.SystemOpenGame()) << "open dialog cancelled";
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(SystemFunctionsTest, GalleryOnDemandHasThePlainCloseButton) {
  // Starts from the other value, the one a finished game uses, so that Plain can only come from
  // the call.
  Game.HighScores.CloseButton = TGalleryClose::Default;
  Game.SystemHighScores();
  EXPECT_EQ(Game.HighScores.CloseButton, TGalleryClose::Plain);
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"high scores"}));
  EXPECT_EQ(Game.HighScores.Allies.size(), 10u);
}

// A player that only counts its turns.
class TCountingPlayer : public TPlayer {
 public:
  int Turns = 0;
  void PlayTurn(const TGame&, TCommandSink&) override { ++Turns; }
};

TEST_F(SystemFunctionsTest, TheInterfacesOwnWritesAreGameMethods) {
  Game.SetPreferences(false, true, true);
  EXPECT_FALSE(Game.State.SoundOn);
  EXPECT_TRUE(Game.State.MusicOn);
  EXPECT_TRUE(Game.State.AutoReserve);

  TCountingPlayer standard, hard;
  // The slots hold plain pointers and the players stay owned by the test; comparing addresses
  // shows which one a nation gets.
  Game.Players.Computer(TComputerLevel::Standard) = &standard;
  Game.Players.Computer(TComputerLevel::Hard) = &hard;
  // Two computer nations, so that raising Italy's level can be shown to leave the USA at Standard.
  Game.State.Nations[nItaly].Computer = Game.State.Nations[nUSA].Computer = true;
  Game.State.CurrentNation = nItaly;
  EXPECT_EQ(Game.CurrentPlayer(), &standard);
  Game.SetComputerLevel(nItaly, TComputerLevel::Hard);
  EXPECT_EQ(Game.CurrentPlayer(), &hard);
  Game.SetComputerLevel(nCanada, TComputerLevel::Hard);  // not a playing nation: ignored
  Game.State.CurrentNation = nUSA;
  EXPECT_EQ(Game.CurrentPlayer(), &standard);
}

}  // namespace
}  // namespace vexor
