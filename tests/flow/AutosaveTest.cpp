// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: written at every person's turn start, replaced each time, atomic, said once
// a game on failure without harming the previous one, and opened like any saved game; two
// running games keep one each.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "flow/Autosave.h"
#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "persistence/AutosaveClaim.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

using test::TRecordingView;
using test::TScratchFolder;

// Remembers, as the production dialog opens right after the autosave, what the game was
// and what the autosave held at that moment.
class TTurnStartView : public TRecordingView {
 public:
  std::string AutosaveFile;
  std::vector<std::vector<uint8_t>> GameAtTurnStart;
  std::vector<std::vector<uint8_t>> FileAtTurnStart;

  void ShowProduction(TGame& game) override {
    TRecordingView::ShowProduction(game);
    GameAtTurnStart.push_back(EncodeSavedGame(game.State, game.World));
    std::vector<uint8_t> bytes;
    ReadWholeFile(AutosaveFile, bytes);
    FileAtTurnStart.push_back(bytes);
  }
};

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadWholeFile(path, bytes);
  return bytes;
}

int FilesIn(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

class AutosaveTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  TTurnStartView View;
  TGame Game{View, 42};
  std::string Autosave;

  void SetUp() override {
    Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
    Autosave = Scratch.File("AUTOSAVE.VXG");
    Game.Paths.AutosaveFile = Autosave;
    View.AutosaveFile = Autosave;
  }

  void SetComputer(bool computer) {
    for (auto& n : Game.State.Nations) n.Computer = computer;
  }

  void NextTurn() {
    Game.Execute(cmd::EndTurn{});
    Game.RunPendingTurnStart();
  }
};

TEST_F(AutosaveTest, APersonsTurnStartIsSavedAsTheGameStandsThen) {
  SetComputer(false);
  Game.StartGame(true, false);
  ASSERT_EQ(View.FileAtTurnStart.size(), 1u);
  EXPECT_FALSE(View.FileAtTurnStart[0].empty());
  EXPECT_EQ(View.FileAtTurnStart[0], View.GameAtTurnStart[0]);
  EXPECT_TRUE(View.Messages.empty());
}

// The start-up dialog offers the autosave only when it can be continued.
TEST_F(AutosaveTest, OnlyAnAutosaveThatCanGoOnIsOfferedToContinue) {
  EXPECT_FALSE(ResumableAutosave(Game)) << "no file yet";
  SetComputer(false);
  Game.StartGame(true, false);
  const std::optional<TGameState> last = ResumableAutosave(Game);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->CurrentNation, Game.State.CurrentNation);
  EXPECT_EQ(last->Turn, Game.State.Turn);
  ASSERT_TRUE(WriteFileAtomically(Autosave, std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(ResumableAutosave(Game)) << "a damaged file";
  Game.Paths.AutosaveFile.clear();
  EXPECT_FALSE(ResumableAutosave(Game)) << "no autosave kept";
}

TEST_F(AutosaveTest, EachPersonsTurnStartReplacesTheOneFile) {
  SetComputer(false);
  Game.StartGame(true, false);
  NextTurn();
  NextTurn();
  ASSERT_EQ(View.FileAtTurnStart.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(View.FileAtTurnStart[i], View.GameAtTurnStart[i]) << i;
  EXPECT_NE(View.FileAtTurnStart[0], View.FileAtTurnStart[1]);
  EXPECT_NE(View.FileAtTurnStart[1], View.FileAtTurnStart[2]);
  // Written through a temporary file renamed over the old one: nothing else is left.
  EXPECT_EQ(FilesIn(Scratch.Path), 1);
}

TEST_F(AutosaveTest, TheAutosaveOpensAsASavedGameAndResumesItsTurn) {
  SetComputer(false);
  Game.StartGame(true, false);
  NextTurn();
  const std::vector<uint8_t> saved = FileBytes(Autosave);
  const TNation nation = Game.State.CurrentNation;
  const double resources = Game.Current().Resources;

  TRecordingView otherView;
  TGame other(otherView, 7);
  other.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
  ASSERT_TRUE(other.OpenGameFrom(Autosave));
  EXPECT_EQ(other.State.CurrentNation, nation);
  EXPECT_EQ(other.State.Turn, Game.State.Turn);
  // The saved turn goes on: its production was accounted before it was saved.
  EXPECT_DOUBLE_EQ(other.Current().Resources, resources);
  EXPECT_EQ(otherView.Count("events"), 0);
  EXPECT_TRUE(otherView.Messages.empty());
  // A resumed turn is not a new one: the file it came from stays as it was.
  other.Paths.AutosaveFile = Autosave;
  ASSERT_TRUE(other.OpenGameFrom(Autosave));
  EXPECT_EQ(FileBytes(Autosave), saved);
}

TEST_F(AutosaveTest, ComputerTurnsAreNotSaved) {
  SetComputer(true);
  Game.StartGame(true, false);
  for (int i = 0; i < 3; ++i) Game.RunPendingTurnStart();
  EXPECT_FALSE(std::filesystem::exists(Autosave));
  EXPECT_TRUE(View.FileAtTurnStart.empty());
}

TEST_F(AutosaveTest, OnlyAFreshTurnOfAPersonInAGameThatGoesOnWithAFileIsWanted) {
  SetComputer(false);
  Game.State.CurrentNation = nUK;
  EXPECT_TRUE(AutosaveWanted(Game, true));
  EXPECT_FALSE(AutosaveWanted(Game, false));
  Game.State.Nations[nUK].Computer = true;
  EXPECT_FALSE(AutosaveWanted(Game, true));
  Game.State.Nations[nUK].Computer = false;
  Game.State.GameOver = true;
  EXPECT_FALSE(AutosaveWanted(Game, true));
  Game.State.GameOver = false;
  // A network game's autosave would reopen as a hot-seat game.
  Game.State.NetworkGame = true;
  EXPECT_FALSE(AutosaveWanted(Game, true));
  EXPECT_FALSE(AutosaveTurnStart(Game, true));
  EXPECT_FALSE(std::filesystem::exists(Autosave));
  Game.State.NetworkGame = false;
  Game.Paths.AutosaveFile.clear();
  EXPECT_FALSE(AutosaveWanted(Game, true));
  EXPECT_FALSE(AutosaveTurnStart(Game, true));
}

TEST_F(AutosaveTest, AFailedAutosaveIsSaidOnceAGame) {
  SetComputer(false);
  const std::string file = Scratch.File("no such folder/AUTOSAVE.VXG");
  Game.Paths.AutosaveFile = file;
  Game.StartGame(true, false);  // its turn start's autosave fails
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text,
            "The autosave could not be written to " + file + ". The game goes on; save it yourself to keep it.");
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
  EXPECT_FALSE(AutosaveTurnStart(Game, true));
  EXPECT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Count("production"), 1) << "the turn goes on";
  Game.StartGame(true, false);
  EXPECT_EQ(View.Messages.size(), 2u) << "a new game says it again";
}

// Writes fail past a few bytes while it lives (a full disk, as far as the save can tell).
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Old);
    rlimit limited = Old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
  }

 private:
  rlimit Old{};
  void (*OldHandler)(int) = nullptr;
};

TEST_F(AutosaveTest, AFailedAutosaveLeavesThePreviousOneWhole) {
  SetComputer(false);
  Game.StartGame(true, false);
  const std::vector<uint8_t> previous = FileBytes(Autosave);
  ASSERT_FALSE(previous.empty());
  Game.Current().Resources += 50;  // the game has moved on since
  {
    TFileSizeLimit full(1000);
    EXPECT_FALSE(AutosaveTurnStart(Game, true));
  }
  EXPECT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(FileBytes(Autosave), previous);
  EXPECT_EQ(FilesIn(Scratch.Path), 1);
  // Once writing works again the next one replaces it.
  EXPECT_TRUE(AutosaveTurnStart(Game, true));
  EXPECT_EQ(FileBytes(Autosave), EncodeSavedGame(Game.State, Game.World));
}

TEST(AutosaveClaim, TwoRunningGamesNeverShareTheirAutosave) {
  TScratchFolder scratch;
  const std::string base = scratch.File("AUTOSAVE.VXG");
  {
    TAutosaveClaim first(base);
    TAutosaveClaim second(base);
    TAutosaveClaim third(base);
    EXPECT_EQ(first.Path(), base);
    EXPECT_EQ(second.Path(), scratch.File("AUTOSAVE2.VXG"));
    EXPECT_EQ(third.Path(), scratch.File("AUTOSAVE3.VXG"));
  }
  // Ended, a game gives its file back; the next game to start takes the first free one.
  TAutosaveClaim first(base);
  {
    TAutosaveClaim second(base);
    EXPECT_EQ(second.Path(), scratch.File("AUTOSAVE2.VXG"));
  }
  TAutosaveClaim again(base);
  EXPECT_EQ(first.Path(), base);
  EXPECT_EQ(again.Path(), scratch.File("AUTOSAVE2.VXG"));

  std::vector<std::unique_ptr<TAutosaveClaim>> many;
  for (int n = 3; n <= TAutosaveClaim::MaxInstances; ++n) many.push_back(std::make_unique<TAutosaveClaim>(base));
  EXPECT_EQ(TAutosaveClaim(base).Path(), "") << "no file is shared, even with every one taken";
  // Without a folder to lock in, the file is taken as it is, and its save will say it failed.
  EXPECT_EQ(TAutosaveClaim(scratch.File("none/AUTOSAVE.VXG")).Path(), scratch.File("none/AUTOSAVE.VXG"));
}

}  // namespace
}  // namespace vexor
