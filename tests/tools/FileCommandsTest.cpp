// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim world, dump, encode and dump-setup through the binary: their JSON, the byte for
// byte round trip, and the exit codes of refused input.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

using TRun = test::TCommandRun;

// Runs the simulator with args and drops stderr, so Out holds stdout alone and can be parsed as
// JSON. With whole set, args is the complete command line, for calls that must put another program
// in front.
TRun Sim(const std::string& args, bool whole = false) {
  return test::RunCommand((whole ? "" : std::string(VEXOR_SIM_PATH) + " ") + args + " 2>/dev/null");
}

TEST(VexorSimFiles, WorldListsEveryZoneAsCreated) {
  const TRun run = Sim("world");
  ASSERT_EQ(run.Exit, 0);
  const auto world = nlohmann::json::parse(run.Out);
  ASSERT_EQ(world.size(), 114u);
  EXPECT_EQ(world[0]["code"], "WCAN");
  EXPECT_EQ(world[0]["name"], "Western Canada");
  EXPECT_EQ(world[0]["rect"], nlohmann::json({336, 304, 177, 153}));
  EXPECT_EQ(world[12]["capital"], true);
  EXPECT_EQ(world[7]["code"], "sC");
  EXPECT_EQ(world[7]["edges"], nlohmann::json({0, 0, 40, 100}));
  // A zone without a name has no such key at all, rather than an empty string.
  EXPECT_FALSE(world[7].contains("name"));
  // The accented letter has to be printed as UTF-8, since the JSON parser throws on invalid bytes.
  EXPECT_EQ(world[10]["name"], "Québec");
}

// The state is filled with values that a careless conversion would lose: negative and largest
// 16-bit numbers, fractions with no exact binary form and the highest event bit. Two history
// records go with Turn 2.
TEST(VexorSimFiles, DumpThenEncodeReproducesTheFileByteForByte) {
  const std::string dir = test::FreshTempDir();
  TWorld world;
  TGameState gs;
  gs.CurrentNation = nUSA;
  gs.TurnStep = 7;
  gs.Turn = 2;
  gs.ProductionHistory = {{1, -2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 32767}};
  gs.ValueHistory = {{9, 9, 9, 9, 9, 9, 9}, {-1, 0, 0, 0, 0, 0, 0}};
  gs.Nations[nUSA].Resources = 17.123456789;  // a value with a long Real48 fraction
  gs.Nations[nUK].ProductionFactor = 0.01;
  // Bits 0, 2 and 31 are set, which dump lists as the event numbers 0, 2 and 31. Bit 31 is the
  // sign bit if the set is ever handled as a signed number.
  gs.Events = 0x80000005u;
  gs.CurrentEvent = 31;
  // The active and reserve stacks belong to the current nation, so they are set up only after
  // CurrentNation has been chosen.
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).ResetForTurn(gs.CurrentNation);
  // One armor moves from the active stack to the reserve. Both lines are needed, because encode
  // refuses stacks that do not add up to the zone's units.
  world.Find("EUSA")->ReserveUnits[utArmor] = 1;
  world.Find("EUSA")->ActiveUnits[utArmor] = 0;
  world.Find("EUSA")->AsLand()->BombDamage = 7;
  THeadlessView view;
  ASSERT_TRUE(SaveGame(dir + "in.VXG", gs, world, view));

  const TRun dump = Sim("dump " + dir + "in.VXG");
  ASSERT_EQ(dump.Exit, 0);
  const auto j = nlohmann::json::parse(dump.Out);
  EXPECT_EQ(j["currentNation"], 0);
  EXPECT_EQ(j["version"], 3.0);
  EXPECT_EQ(j["events"], nlohmann::json({0, 2, 31}));
  EXPECT_EQ(j["productionHistory"][0][1], -2);
  // Compared with the stored value and not with 0.01, which the Real48 has already rounded.
  EXPECT_EQ(j["nations"][1]["productionFactor"].get<double>(), gs.Nations[nUK].ProductionFactor.Value());
  EXPECT_FALSE(j["zones"][4].contains("value"));  // sea zones end with bombardedThisTurn
  std::ofstream(dir + "in.json") << dump.Out;

  ASSERT_EQ(Sim("encode " + dir + "in.json " + dir + "out.VXG").Exit, 0);
  // Comparing raw bytes also catches whatever dump leaves out and encode cannot restore, which a
  // comparison of parsed fields could miss.
  std::vector<uint8_t> in, out;
  ASSERT_TRUE(ReadWholeFile(dir + "in.VXG", in));
  ASSERT_TRUE(ReadWholeFile(dir + "out.VXG", out));
  EXPECT_EQ(in, out);
}

// Exit code 1 means that the command was understood but its input was refused; 2 means that the
// command line itself was wrong, as with no command, a missing path or an unknown word.
TEST(VexorSimFiles, RefusedInputs) {
  const std::string dir = test::FreshTempDir();
  std::ofstream(dir + "short.VXG") << "not a game";
  std::ofstream(dir + "bad.json") << "{\"currentNation\": 9}";
  std::ofstream(dir + "garbage.json") << "{{{";
  const struct {
    std::string Args;
    int Exit;
  } cases[] = {
      {"dump " + dir + "short.VXG", 1},
      {"dump " + dir + "missing.VXG", 1},
      {"encode " + dir + "bad.json " + dir + "x.VXG", 1},
      {"encode " + dir + "garbage.json " + dir + "x.VXG", 1},
      {"dump-setup " + dir + "short.VXG", 1},
      {"", 2},
      {"dump", 2},
      {"fly", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Sim(c.Args).Exit, c.Exit) << c.Args;
  // Sim discards stderr, so the message is read through a pipe of its own with stderr joined to
  // stdout.
  const std::string err = std::string(VEXOR_SIM_PATH) + " dump " + dir + "short.VXG 2>&1";
  FILE* pipe = ::popen(err.c_str(), "r");
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
  ::pclose(pipe);
  // fgets keeps the line end, hence the newline in the expected text.
  EXPECT_STREQ(line, "Load data failed!\n");
}

// What encode refuses it says, naming the field; a file the game would refuse is not written.
TEST(VexorSimFiles, EncodeRefusesWhatIsOutOfRangeOrWouldNotLoad) {
  const std::string dir = test::FreshTempDir();
  TWorld world;
  TGameState gs;
  gs.CurrentNation = nNaziGermany;
  gs.TurnStep = 1;
  gs.Turn = 1;
  gs.ProductionHistory = {{1, 2, 3, 4, 5, 6, 7}};
  gs.ValueHistory = {{1, 2, 3, 4, 5, 6, 7}};
  // The starting file must be a game that loads, or a case could fail for a reason other than the
  // field it spoils.
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).ResetForTurn(gs.CurrentNation);
  THeadlessView view;
  ASSERT_TRUE(SaveGame(dir + "in.VXG", gs, world, view));
  const TRun dump = Sim("dump " + dir + "in.VXG");
  ASSERT_EQ(dump.Exit, 0);
  const nlohmann::json good = nlohmann::json::parse(dump.Out);
  const int ger = world.IndexOf("GER");
  // Each case spoils one field of the good dump. Most values do not fit their field, and some
  // would look valid if narrowed first: 4294967299 is 2^32 + 3 and becomes 3 in 32 bits, as does
  // -4294967293, while UINT64_MAX read as signed is -1. The last three fit their fields and are
  // refused by the rules for loading a game.
  const struct {
    const char* Name;
    // The lambdas that use ger hold it by reference, so it has to outlive the table.
    std::function<void(nlohmann::json&)> Spoil;
    std::string Said;
  } cases[] = {
      {"a count past 32 767", [&](auto& j) { j["zones"][ger]["unitCounts"][7][0] = 40000; },
       "zone GER: \"unitCounts row 7\" holds 40000, outside -32768..32767"},
      {"an active stack past it", [&](auto& j) { j["zones"][ger]["activeUnits"][1] = -40000; },
       "zone GER: \"activeUnits\" holds -40000, outside -32768..32767"},
      {"a history value past it", [](auto& j) { j["valueHistory"][0][3] = 40000; },
       "\"valueHistory of game turn 1\" holds 40000, outside -32768..32767"},
      {"a field far past its range", [](auto& j) { j["nations"][2]["commitment"] = int64_t{1} << 40; },
       "nation 2: \"commitment\" is out of range"},
      {"an event past 2^32 that narrows onto event 3", [](auto& j) { j["events"].push_back(uint64_t{4294967299}); },
       "\"events\" holds a value outside 0..31"},
      {"a negative event", [](auto& j) { j["events"].push_back(int64_t{-4294967293}); },
       "\"events\" holds a value outside 0..31"},
      {"the largest unsigned count", [&](auto& j) { j["zones"][ger]["unitCounts"][0][0] = UINT64_MAX; },
       "zone GER: \"unitCounts row 0\" holds 18446744073709551615, outside -32768..32767"},
      {"an event number past 2^32", [](auto& j) { j["currentEvent"] = uint64_t{4294967299}; },
       "\"currentEvent\" is out of range"},
      {"resources beyond a Real48", [](auto& j) { j["nations"][0]["resources"] = 1e39; },
       "nation 0: \"resources\" is out of range"},
      {"a treasury beyond what play reaches", [](auto& j) { j["nations"][4]["resources"] = 1e10; },
       "the game would refuse to load it: nation 4: treasury out of range"},
      {"a negative count", [&](auto& j) { j["zones"][ger]["unitCounts"][7][2] = -3; },
       "the game would refuse to load it: zone GER: FTR: negative count -3"},
      {"stacks that do not add up", [&](auto& j) { j["zones"][ger]["activeUnits"][0] = 99; },
       "the game would refuse to load it: zone GER: INF: active 99 and reserve"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh copy for each case, so that no earlier damage remains.
    nlohmann::json j = good;
    c.Spoil(j);
    std::ofstream(dir + "bad.json", std::ios::trunc) << j.dump();
    const TRun run =
        test::RunCommand(std::string(VEXOR_SIM_PATH) + " encode " + dir + "bad.json " + dir + "out.VXG 2>&1");
    EXPECT_EQ(run.Exit, 1);
    // Only a part of the output has to match: the text for the unbalanced stacks stops before the
    // reserve count.
    EXPECT_NE(run.Out.find(c.Said), std::string::npos) << run.Out;
    // The cases share one output path, so a file written by one of them would fail the later ones
    // too.
    EXPECT_FALSE(std::filesystem::exists(dir + "out.VXG"));
  }
}

// Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
// here. The commands must therefore turn it down without waiting for data.
TEST(VexorSimFiles, APipeIsRefusedAtOnceByEveryCommandThatReadsAFile) {
  const std::string dir = test::FreshTempDir();
  const std::string fifo = dir + "PIPE";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string args : {"dump ", "dump-setup ", "play --seed 1 --turns 1 --load ", "run "}) {
    SCOPED_TRACE(args);
    // If a command hangs, timeout ends it after 20 seconds with exit code 124, so the check fails
    // instead of stalling the tests.
    EXPECT_EQ(Sim("timeout 20 " + std::string(VEXOR_SIM_PATH) + " " + args + fifo, true).Exit, 1);
  }
  // Encode stands apart from the loop because it takes an output path after its input.
  EXPECT_EQ(Sim("encode " + fifo + " " + dir + "out.VXG").Exit, 1);
}

TEST(VexorSimFiles, DumpSetup) {
  const TRun run = Sim(std::string("dump-setup ") + VEXOR_TEST_DATA_DIR + "BASIC.VXS");
  ASSERT_EQ(run.Exit, 0);
  const auto zones = nlohmann::json::parse(run.Out);
  ASSERT_EQ(zones.size(), 114u);
  EXPECT_EQ(zones[39]["code"], "GER");
  // Rows are nations and columns unit types: row 4 is Germany, column 0 infantry.
  EXPECT_EQ(zones[39]["unitCounts"][4][0], 20);
  EXPECT_EQ(zones[39]["airStrips"], 20);
  // Zone 4 is a sea zone, and its entry has no nation key.
  EXPECT_FALSE(zones[4].contains("nation"));
}

}  // namespace
}  // namespace vexor
