// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "drivers/HeadlessView.h"
#include "model/Position.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

namespace fs = std::filesystem;

// A game in the middle of Italy's turn in game turn `turns`, with every kind of field set.
void MakeGame(TGameState& gs, TWorld& world, int turns) {
  gs.CurrentNation = nItaly;
  gs.TurnStep = 3;
  gs.Turn = static_cast<int16_t>(turns);
  for (int t = 0; t < turns; ++t) {
    // The two histories get different figures, with opposite signs in the last column, so a saver
    // or loader that mixed them up would be caught: turn 2 ends in -2 here and in 2 in
    // ValueHistory.
    gs.ProductionHistory.push_back({int16_t(t), 2, 3, 4, 5, 6, int16_t(-t)});
    gs.ValueHistory.push_back({7, 6, 5, 4, 3, 2, int16_t(t)});
  }
  gs.BombDropped = true;
  gs.StartResources = 31;
  gs.SoundOn = false;
  gs.VictoryCheckOff = true;
  gs.ResearchDivisor = 3.0;
  gs.CurrentEvent = 17;
  gs.AddEvent(2);
  gs.AddEvent(31);
  gs.EnglandBombing = -5;
  gs.SovietsAttacked = true;
  for (int n = 0; n < NationCount; ++n) {
    auto& s = gs.Nations[n];
    // Several fields depend on n so that records stored under the wrong nation no longer compare
    // equal: nation 2 gets 24.74 in resources, a blockade loss of 2 and a factor of 0.03.
    s.Resources = 12.37 * n;
    s.Reserved = 1;
    s.BlockadeLoss = int16_t(n);
    s.Computer = n % 2;
    s.Commitment = 40;
    s.Received = 3;
    s.Randomness = 5.5;
    s.ProductionFactor = 0.01 * (n + 1);
    s.Research = 2.0;
    s.HasBomb = n == 0;
  }
  // The reset takes the current nation, so CurrentNation has to be set before this loop. The marks
  // of a half-played turn are put on the tiles after it.
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).ResetForTurn(gs.CurrentNation);
  auto& ita = world.Tile(world.IndexOf("ITLY"));
  ita.ReserveUnits[utInfantry] = 2;
  // The two infantry leave the active stack as they enter the reserve, so the stacks still add up
  // to Italy's counts. DecodeSavedGame refuses a file whose stacks match no nation's counts.
  ita.ActiveUnits[utInfantry] -= 2;
  ita.ActiveMovesUsed[utArmor] = 1;
  ita.ReserveMovesUsed[utInfantry] = 1;
  ita.BombedThisTurn = true;
  auto* land = ita.AsLand();
  land->FactoriesUsed = 4;
  land->BombDamage = -300;
  world.Tile(world.IndexOf("sMD")).BombardedThisTurn = true;
}

// A game turn adds one row to both histories, and a row is seven 16-bit numbers, so a turn costs 2
// * 14 = 28 bytes. At turn 50 the file has 25731 + 1400 = 27131 bytes.
TEST(SavedGame, SizeFollowsTheTurn) {
  for (int turns : {0, 1, 2, 50}) {
    TWorld world;
    TGameState gs;
    MakeGame(gs, world, turns);
    EXPECT_EQ(EncodeSavedGame(gs, world).size(), SavedGameFixedSize + 28u * turns) << turns;
  }
  EXPECT_EQ(SavedGameFixedSize, 25731u);
}

TEST(SavedGame, RoundTripInTheMiddleOfATurn) {
  TWorld world, loadedWorld;
  TGameState gs, loaded;
  MakeGame(gs, world, 3);
  const auto bytes = EncodeSavedGame(gs, world);
  ASSERT_TRUE(DecodeSavedGame(bytes, loaded, loadedWorld));
  EXPECT_TRUE(loadedWorld.SameState(world));
  EXPECT_EQ(loaded.Nations, gs.Nations);
  EXPECT_EQ(loaded.ProductionHistory, gs.ProductionHistory);
  EXPECT_EQ(loaded.ValueHistory, gs.ValueHistory);
  EXPECT_EQ(loaded.Events, gs.Events);
  EXPECT_EQ(loaded.Turn, 3);
  EXPECT_EQ(loaded.TurnStep, 3);
  EXPECT_EQ(loaded.CurrentNation, nItaly);
  EXPECT_EQ(loaded.StartResources, 31);
  EXPECT_FALSE(loaded.SoundOn);  // the file's preferences win
  EXPECT_TRUE(loaded.BombDropped && loaded.VictoryCheckOff && loaded.SovietsAttacked);
  EXPECT_EQ(loaded.EnglandBombing, -5);
  EXPECT_EQ(loaded.ResearchDivisor, 3.0);
  // Encoding the loaded game again covers fields that the checks above don't name: if the loader
  // dropped one, its default would be written and the bytes would differ.
  EXPECT_EQ(EncodeSavedGame(loaded, loadedWorld), bytes);
}

TEST(SavedGame, LayoutOfTheFirstBytes) {
  TWorld world;
  TGameState gs;
  MakeGame(gs, world, 1);
  const auto bytes = EncodeSavedGame(gs, world);
  EXPECT_EQ(bytes[0], nItaly);
  // The nation byte and these six bytes form a seven-byte head, which is the 7 that the offsets
  // into the zone records start from.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 7),
            (std::vector<uint8_t>{0x82, 0, 0, 0, 0, 0x40}));  // version 3.0
  // The land record's reserved byte sits before BombDamage and is written as 0.
  const size_t firstLandRecordEnd = 7 + 228;
  EXPECT_EQ(bytes[firstLandRecordEnd - 3], 0);
}

// Spoil edits a copy of a good file in place, or replaces it whole. Name only labels a failed
// check.
struct TBadFile {
  const char* Name;
  std::function<void(std::vector<uint8_t>&)> Spoil;
};

// The file of gs with Italy's treasury set to resources.
std::vector<uint8_t> WithTreasury(TGameState gs, const TWorld& world, double resources) {
  // gs is a copy, so the caller's state keeps its own treasury and can serve for the next case.
  gs.Nations[nItaly].Resources = resources;
  return EncodeSavedGame(gs, world);
}

TEST(SavedGame, TreasuriesUpToTheLimitLoad) {
  TWorld source;
  TGameState sourceState;
  MakeGame(sourceState, source, 2);
  // The limit itself is still allowed, for a treasury as for a debt. One more in either direction
  // is refused by the test below.
  for (const double resources : {SavedTreasuryLimit, -SavedTreasuryLimit, 0.0}) {
    TWorld world;
    TGameState gs;
    EXPECT_TRUE(DecodeSavedGame(WithTreasury(sourceState, source, resources), gs, world)) << resources;
    EXPECT_EQ(gs.Nations[nItaly].Resources, resources);
  }
}

TEST(SavedGame, RefusedFilesLeaveTheGameUntouched) {
  TWorld source;
  TGameState sourceState;
  MakeGame(sourceState, source, 2);
  const auto good = EncodeSavedGame(sourceState, source);
  // The zone records take 53 * 218 + 61 * 228 = 25462 bytes after the head, and the turn's low
  // byte lies 14 further on, at 25483. The turn step is seven bytes before it. A change to a
  // record size moves both.
  const size_t turnAt = 7 + 53 * 218 + 61 * 228 + 14;
  const size_t eventAt = good.size() - 8;
  // The turn also tells how long the file must be. The good file has 25731 + 2 * 28 = 25787 bytes,
  // but a turn of 3 asks for 25815 and a turn of 1 for 25759. Numbers are stored low byte first,
  // so 0xFF at turnAt + 1 makes the turn -254.
  const TBadFile cases[] = {
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"history count larger than the file", [&](auto& b) { b[turnAt] = 3; }},
      {"history count smaller than the file", [&](auto& b) { b[turnAt] = 1; }},
      {"negative turn", [&](auto& b) { b[turnAt + 1] = 0xFF; }},
      {"current nation out of range", [](auto& b) { b[0] = 7; }},
      {"turn step out of range", [&](auto& b) { b[turnAt - 7] = 8; }},
      {"turn step disagrees with the nation", [&](auto& b) { b[turnAt - 7] = 1; }},
      {"zone owner out of range", [](auto& b) { b[7 + 218 + 4] = 8; }},
      {"event out of range", [&](auto& b) { b[eventAt] = 32; }},
      {"a treasury of 1.7e38", [&](auto& b) { b = WithTreasury(sourceState, source, 1.7e38); }},
      {"a treasury past the limit", [&](auto& b) { b = WithTreasury(sourceState, source, SavedTreasuryLimit + 1); }},
      {"a debt past the limit", [&](auto& b) { b = WithTreasury(sourceState, source, -SavedTreasuryLimit - 1); }},
      // The first zone's record (a sea zone): its counts from byte 8, then the stacks.
      {"negative neutral count", [](auto& b) { b[8 + 2 * 63 + 1] = 0xFF; }},
      {"negative count of another nation", [](auto& b) { b[8 + 2 * (9 * nUK + utBomber) + 1] = 0x80; }},
      {"stacks that add up to no nation's counts", [](auto& b) { b[8 + 144] = 77; }},
      {"negative stacks adding up to the count",
       [](auto& b) {
         // The stacks add up to 1 - 1 = 0, so a check of the sum alone would let this file
         // through; the sign of the stacks has to be checked too.
         b[8 + 144] = 1;                  // active infantry 1
         b[8 + 162] = b[8 + 163] = 0xFF;  // reserve infantry -1
       }},
  };
  for (const auto& c : cases) {
    auto bytes = good;
    c.Spoil(bytes);
    TWorld world;
    TGameState gs;
    // The game in memory is at turn 5 and the file at turn 2, so even a partly applied load would
    // show up as a different turn or shorter histories.
    MakeGame(gs, world, 5);
    const TGameState before = gs;
    const TPosition reference = PositionOf(gs, world);
    std::string why;
    EXPECT_FALSE(DecodeSavedGame(bytes, gs, world, &why)) << c.Name;
    EXPECT_FALSE(why.empty()) << c.Name;
    EXPECT_EQ(gs, before) << c.Name;
    EXPECT_EQ(PositionOf(gs, world), reference) << c.Name;
  }
}

TEST(SavedGame, LoadReportsFailureThroughTheView) {
  const std::string dir = test::FreshTempDir();
  TWorld world;
  TGameState gs;
  THeadlessView view;
  EXPECT_FALSE(LoadGame(dir + "missing.VXG", gs, world, view));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Load data failed!");
  EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::Ok);
}

TEST(SavedGame, FailedSaveKeepsTheOldFile) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "game.VXG";
  TWorld world;
  TGameState gs;
  THeadlessView view;
  MakeGame(gs, world, 1);
  // The first save must succeed, since the rest of the test is about what happens to this file.
  ASSERT_TRUE(SaveGame(path, gs, world, view));
  const auto before = fs::file_size(path);
  // A disk that fills up: writes beyond a few bytes fail, even for root.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that SaveGame can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = old;
  // Only the soft limit is lowered, so the old one can be restored without privileges. The file
  // needs 25731 + 28 = 25759 bytes, so the write breaks off part way.
  tiny.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  // The result is checked only after the limit and the signal handler are restored, because both
  // hold for the whole process and would affect later tests.
  const bool saved = SaveGame(path, gs, world, view);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(view.Messages.back().Text, "Save data failed!");
  EXPECT_EQ(fs::file_size(path), before);
  std::vector<uint8_t> bytes;
  // An equal size doesn't prove equal content, so the old file is also read and decoded.
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  TGameState loaded;
  TWorld loadedWorld;
  EXPECT_TRUE(DecodeSavedGame(bytes, loaded, loadedWorld));
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST(SavedGame, SaveIntoAMissingFolderFails) {
  TWorld world;
  TGameState gs;
  THeadlessView view;
  EXPECT_FALSE(SaveGame(test::FreshTempDir() + "no/such/folder/game.VXG", gs, world, view));
  EXPECT_EQ(view.Messages.back().Text, "Save data failed!");
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

TEST(ReadWholeFile, RefusesWhatIsNoRegularFile) {
  std::vector<uint8_t> bytes{1, 2, 3};
  // A device without an end, a folder and a missing path. Reading the first to its end would never
  // finish, so the kind of file has to be checked before its content is read.
  for (const std::string& path : {std::string("/dev/zero"), test::FreshTempDir(), std::string("/no/such/file")}) {
    EXPECT_FALSE(ReadWholeFile(path, bytes)) << path;
    // A refused read leaves the caller's buffer as it was.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3})) << path;
  }
}

}  // namespace
}  // namespace vexor
