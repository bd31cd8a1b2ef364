// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim match: the pairings' lines, the Elo table, bots as players, and that the Hard
// computer keeps beating the Standard one, and the Expert the Hard one, from both sides.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

test::TCommandRun Match(const std::string& args) {
  return test::RunCommand(std::string(VEXOR_SIM_PATH) + " match " + args + " 2>/dev/null");
}

// Ten games a side on fixed seeds: today Hard wins 8 as the Allies and all 10 as the Axis.
// The bounds leave room for a change to Hard that moves a game or two, not for one that
// loses its edge.
TEST(VexorSimMatch, HardBeatsStandardFromBothSides) {
  const test::TCommandRun run = Match("--players standard,hard --games 10 --seed 1 --turns 60");
  ASSERT_EQ(run.Exit, 0);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  const std::vector<std::string> keys = {"axis",       "allies",     "games",      "axisWins",
                                         "alliesWins", "unfinished", "alliesRate", "ci95"};
  for (size_t i = 0; i < 2; ++i) {
    const auto& line = lines[i];
    std::vector<std::string> names;
    for (auto it = line.begin(); it != line.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, keys);
    EXPECT_EQ(line["games"], 10);
    EXPECT_EQ(line["axisWins"].get<int>() + line["alliesWins"].get<int>() + line["unfinished"].get<int>(), 10);
    EXPECT_DOUBLE_EQ(line["alliesRate"].get<double>(), line["alliesWins"].get<int>() / 10.0);
    EXPECT_LE(line["ci95"][0].get<double>(), line["alliesRate"].get<double>());
    EXPECT_GE(line["ci95"][1].get<double>(), line["alliesRate"].get<double>());
  }
  EXPECT_EQ(lines[0]["axis"], "standard");
  EXPECT_EQ(lines[0]["allies"], "hard");
  EXPECT_GE(lines[0]["alliesWins"].get<int>(), 6) << run.Out;
  EXPECT_EQ(lines[1]["axis"], "hard");
  EXPECT_GE(lines[1]["axisWins"].get<int>(), 8) << run.Out;
  const auto& elo = lines[2]["elo"];
  EXPECT_GT(elo["hard"].get<int>(), elo["standard"].get<int>() + 100) << run.Out;
  EXPECT_EQ(elo["hard"].get<int>() + elo["standard"].get<int>(), 3000);
}

// The games of a pairing run side by side; what is printed does not depend on how many.
// Four games a side on fixed seeds: today the Expert wins 5 of the 8 and Hard 1 (as the
// Allies, on the same seeds, Hard wins none against itself; the Expert wins 2). The bounds
// leave room for a game or two to move, not for the Expert to lose its edge. A measure of
// strength, not of memory: the sanitizer build leaves it to the plain one.
TEST(VexorSimMatch, ExpertBeatsHardFromBothSides) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "played by the plain build";
#endif
  const test::TCommandRun run = Match("--players hard,expert --games 4 --seed 1 --turns 30");
  ASSERT_EQ(run.Exit, 0);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  ASSERT_EQ(lines[0]["allies"], "expert");
  ASSERT_EQ(lines[1]["axis"], "expert");
  const int expertWins = lines[0]["alliesWins"].get<int>() + lines[1]["axisWins"].get<int>();
  const int hardWins = lines[0]["axisWins"].get<int>() + lines[1]["alliesWins"].get<int>();
  EXPECT_GE(expertWins, 4) << run.Out;
  EXPECT_LE(hardWins, 2) << run.Out;
  EXPECT_GT(lines[2]["elo"]["expert"].get<int>(), lines[2]["elo"]["hard"].get<int>() + 50) << run.Out;
}

TEST(VexorSimMatch, ThreadsNeverChangeTheResult) {
  const std::string args = "--players hard,standard --games 5 --seed 7 --turns 30";
  const test::TCommandRun one = Match(args + " --threads 1");
  const test::TCommandRun three = Match(args + " --threads 3");
  ASSERT_EQ(one.Exit, 0);
  EXPECT_EQ(one.Out, three.Out);
  EXPECT_EQ(Lines(one.Out).size(), 3u);
}

// The example bot (an infantry wall) plays a side, on a program of its own on each thread.
TEST(VexorSimMatch, ABotPlaysASideAndIsRatedByItsName) {
  const std::string bot = std::string("bot:python3 ") + VEXOR_TOOLS_DIR + "bots/infantry_wall.py";
  const test::TCommandRun run = Match("--players standard,'" + bot + "' --games 2 --seed 3 --turns 8 --threads 2");
  ASSERT_EQ(run.Exit, 0) << run.Out;
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  EXPECT_EQ(lines[0]["axis"], "standard");
  EXPECT_EQ(lines[0]["allies"], bot);
  EXPECT_EQ(lines[1]["axis"], bot);
  // A wall never takes a zone, so it never wins.
  EXPECT_EQ(lines[1]["axisWins"], 0) << run.Out;
  EXPECT_EQ(lines[0]["alliesWins"], 0) << run.Out;
  EXPECT_TRUE(lines[2]["elo"].contains(bot));
}

TEST(VexorSimMatch, ABotThatFailsFailsTheMatch) {
  const test::TCommandRun run = Match("--players 'bot:exit 3',standard --games 1 --seed 1 --turns 3");
  EXPECT_EQ(run.Exit, 1);
  EXPECT_TRUE(run.Out.empty()) << run.Out;
}

TEST(VexorSimMatch, BadArgumentsAreUsageErrors) {
  const char* cases[] = {
      "--players standard --games 2 --seed 1",           // one player
      "--players standard,standard --games 2 --seed 1",  // a player twice
      "--players standard,grand --games 2 --seed 1",     // no such player
      "--players standard,bot: --games 2 --seed 1",      // a bot without a program
      "--players standard,hard --seed 1",                // no game count
      "--players standard,hard --games 0 --seed 1",
      "--players standard,hard --games 2",  // no seed
      "--players standard,hard --games 2 --seed 4294967296",
      "--players standard,hard --games 2 --seed 1 --turns 0",
      "--players standard,hard --games 2 --seed 1 --fast 1",
      "--players standard,hard --games 2 --seed",
      "--players standard,hard --games 2 --seed 1 --threads 0",
  };
  for (const char* args : cases) {
    const test::TCommandRun run = Match(args);
    EXPECT_EQ(run.Exit, 2) << args;
    EXPECT_TRUE(run.Out.empty()) << args;
  }
}

}  // namespace
}  // namespace vexor
