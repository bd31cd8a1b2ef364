// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim play through the binary: its lines, its options and their errors; and vexor-sim
// run playing computer nations.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// Runs the vexor-sim binary through a shell and checks what it prints, its exit code and the files
// it saves. The tests go through Sim(), which returns the exit code, the raw stdout, the same
// stdout parsed as one JSON value per line, and stderr. A game prints its game turn lines first,
// then an end line, then a timing line if --timing was given, so the tests index from the back to
// reach the last ones. They share no state: each takes its own folder from FreshTempDir(), and the
// runs compared with each other are made inside one test.
struct TSimRun {
  int Exit = -1;
  std::string Text;                 // stdout as printed
  std::vector<nlohmann::json> Out;  // its lines
  std::string Err;
};

// The arguments are pasted into a shell command, so quoting in args works as in a terminal, and
// env takes NAME=value words that hold for this run only. Stderr goes to a file, which keeps it
// out of the JSON lines; the next run in the same dir overwrites that file, so its text is read
// before returning. A stdout line that is not JSON makes parse throw, which fails the test.
TSimRun Sim(const std::string& dir, const std::string& args, const std::string& env = "") {
  const std::string errPath = dir + "stderr.txt";
  const test::TCommandRun command = test::RunCommand("cd " + dir + " && env " + env + " " +
                                                     std::string(VEXOR_SIM_PATH) + " " + args + " 2>" + errPath);
  TSimRun run;
  run.Exit = command.Exit;
  run.Text = command.Out;
  std::istringstream lines(run.Text);
  for (std::string line; std::getline(lines, line);) run.Out.push_back(nlohmann::json::parse(line));
  run.Err = test::ReadText(errPath);
  return run;
}

TEST(VexorSimPlay, PrintsOneLinePerGameTurnAndTheEnd) {
  const std::string dir = test::FreshTempDir();
  const TSimRun run = Sim(dir, "play --seed 3 --turns 5");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  ASSERT_GE(run.Out.size(), 2u);
  const nlohmann::json& end = run.Out.back();
  // A victory may end the game before turn 5, so the number of lines is checked against the end
  // line's own count: 5 turns give 6 lines.
  const int turns = end["turns"];
  ASSERT_EQ(run.Out.size(), static_cast<size_t>(turns) + 1);
  const char* seasons[] = {"Spring", "Summer", "Fall", "Winter"};
  for (int t = 1; t <= turns; ++t) {
    const nlohmann::json& line = run.Out[t - 1];
    EXPECT_EQ(line["game"], 1);
    EXPECT_EQ(line["turn"], t);
    // Turn 1 is Spring and the seasons repeat every four turns: turn 5 gives (5 - 1) % 4 = 0,
    // Spring again.
    EXPECT_EQ(line["season"], seasons[(t - 1) % 4]);
    EXPECT_TRUE(line["year"].is_number_integer());
    EXPECT_TRUE(line["event"].is_number_integer());
    ASSERT_EQ(line["held"].size(), 7u);
    // held follows the nation order USA UK FRA RUS GER JAP IT, so indexes 4, 5 and 6 are the three
    // Axis nations.
    EXPECT_EQ(line["axis"], line["held"][4].get<int>() + line["held"][5].get<int>() + line["held"][6].get<int>());
    // 0 and 1 go with an Allied and an Axis victory, as the victory test below checks; 3 is the
    // status on the lines of a free-for-all game.
    EXPECT_TRUE(line["status"] == 0 || line["status"] == 1 || line["status"] == 3);
    ASSERT_EQ(line["resources"].size(), 7u);
  }
  EXPECT_EQ(run.Out[0]["year"], 1940);
  EXPECT_EQ(end["game"], 1);
  EXPECT_TRUE(end["end"] == "turns" || end["end"] == "allies" || end["end"] == "axis");
  if (end["end"] == "turns") {
    EXPECT_EQ(turns, 5);
  }
}

TEST(VexorSimPlay, AnUnusableTemporaryFolderFallsBackToTheSystemsOwn) {
  const std::string dir = test::FreshTempDir();
  std::ofstream(dir + "plain") << "x";
  // Two ways for TMPDIR to be unusable: a path that does not exist, and one that is a file instead
  // of a folder. The empty stderr checked below means the fallback happens without a message.
  for (const std::string& tmp : {dir + "missing", dir + "plain"}) {
    SCOPED_TRACE(tmp);
    const TSimRun run = Sim(dir, "play --seed 3 --turns 1", "TMPDIR=" + tmp);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
  }
}

TEST(VexorSimPlay, TheSameSeedGivesTheSameOutputByteForByte) {
  const std::string dir = test::FreshTempDir();
  const TSimRun first = Sim(dir, "play --seed 17 --games 2 --turns 40");
  const TSimRun second = Sim(dir, "play --seed 17 --games 2 --turns 40");
  const TSimRun other = Sim(dir, "play --seed 18 --games 2 --turns 40");
  ASSERT_EQ(first.Exit, 0) << first.Err;
  EXPECT_EQ(first.Text, second.Text);
  EXPECT_NE(first.Text, other.Text);
  // Game 2 of seed 17 is game 1 of seed 18.
  const auto game = [](const TSimRun& run, int g) {
    std::vector<nlohmann::json> lines;
    // Each line is copied, since the game number is erased from it: the same game is number 2 in
    // one run and number 1 in the other, and would differ in that field alone.
    for (nlohmann::json line : run.Out)
      if (line["game"] == g) {
        line.erase("game");
        lines.push_back(line);
      }
    return lines;
  };
  EXPECT_EQ(game(first, 2), game(other, 1));
  // Without this, two empty lists would compare equal and the check above would prove nothing.
  EXPECT_FALSE(game(first, 2).empty());
}

TEST(VexorSimPlay, VictoriesEndTheGameAndFreeForAllPlaysToTheLimit) {
  const std::string dir = test::FreshTempDir();
  const TSimRun won = Sim(dir, "play --seed 1 --games 3 --turns 100");
  ASSERT_EQ(won.Exit, 0) << won.Err;
  int ends = 0;
  for (size_t i = 0; i < won.Out.size(); ++i) {
    if (!won.Out[i].contains("end")) continue;
    ++ends;
    // An end line needs a game turn line before it; this also keeps the index i - 1 below within
    // the list.
    ASSERT_GT(i, 0u);
    const nlohmann::json& last = won.Out[i - 1];
    EXPECT_EQ(last["turn"], won.Out[i]["turns"]);
    if (won.Out[i]["end"] == "allies") {
      EXPECT_EQ(last["status"], 0);
      EXPECT_LE(last["axis"], 40);
    } else if (won.Out[i]["end"] == "axis") {
      EXPECT_EQ(last["status"], 1);
      EXPECT_GE(last["axis"], 120);
    }
  }
  // Each of the three games has one end line, whether it ended by victory or at the turn limit.
  EXPECT_EQ(ends, 3);

  const TSimRun ffa = Sim(dir, "play --seed 1 --turns 30 --ffa --randomness 0 --production 2.5");
  ASSERT_EQ(ffa.Exit, 0) << ffa.Err;
  ASSERT_EQ(ffa.Out.size(), 31u);
  EXPECT_EQ(ffa.Out.back(), nlohmann::json::parse(R"({"game":1,"end":"turns","turns":30})"));
  // Stops before the 31st line, the end line, which has no status.
  for (size_t i = 0; i < 30; ++i) EXPECT_EQ(ffa.Out[i]["status"], 3);
}

TEST(VexorSimPlay, TimingAddsAPlanningTimeLinePerGame) {
  const std::string dir = test::FreshTempDir();
  const TSimRun run = Sim(dir, "play --seed 2 --games 2 --turns 6 --timing");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  std::vector<nlohmann::json> timing;
  for (size_t i = 0; i < run.Out.size(); ++i)
    if (run.Out[i].contains("nationTurnMs")) {
      timing.push_back(run.Out[i]);
      // The timing line comes directly after the end line of its own game.
      EXPECT_TRUE(run.Out[i - 1].contains("end"));
    }
  ASSERT_EQ(timing.size(), 2u);
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(timing[g]["game"], g + 1);
    const auto& ms = timing[g]["nationTurnMs"];
    EXPECT_GE(ms["p50"].get<double>(), 0.0);
    EXPECT_LE(ms["p50"].get<double>(), ms["p99"].get<double>());
    EXPECT_LE(ms["p99"].get<double>(), ms["max"].get<double>());
  }
}

TEST(VexorSimPlay, SavedGamesAreWrittenAfterTheLastTurnAndCanBePlayedOn) {
  const std::string dir = test::FreshTempDir();
  const TSimRun first = Sim(dir, "play --seed 5 --turns 3 --save " + dir + "ONE.VXG --ffa");
  ASSERT_EQ(first.Exit, 0) << first.Err;
  const TSimRun onward = Sim(dir, "play --seed 9 --turns 6 --load " + dir + "ONE.VXG");
  ASSERT_EQ(onward.Exit, 0) << onward.Err;
  // --turns is the number of the last game turn, not a count of turns to play: a game saved after
  // turn 3 and loaded with --turns 6 plays 4, 5 and 6, which with the end line makes four lines.
  ASSERT_EQ(onward.Out.size(), 4u);
  EXPECT_EQ(onward.Out[0]["turn"], 4);
  EXPECT_EQ(onward.Out.back()["turns"], 6);

  // Several games: one file each.
  const TSimRun two = Sim(dir, "play --seed 5 --games 2 --turns 2 --save " + dir + "TWO.VXG");
  ASSERT_EQ(two.Exit, 0) << two.Err;
  // With more than one game the game number goes before the extension, and the plain name is not
  // written.
  EXPECT_TRUE(std::ifstream(dir + "TWO-1.VXG").good());
  EXPECT_TRUE(std::ifstream(dir + "TWO-2.VXG").good());
  EXPECT_FALSE(std::ifstream(dir + "TWO.VXG").good());
}

TEST(VexorSimPlay, BadArgumentsAreUsageErrorsAndBadFilesFailures) {
  const std::string dir = test::FreshTempDir();
  struct TCase {
    const char* Args;
    int Exit;
    const char* Error;
  };
  // Exit 2 is for arguments that are refused, exit 1 for a file that cannot be loaded. Game g of a
  // run uses seed + g - 1, so seed 4294967295 leaves no seed for a second game.
  const TCase cases[] = {
      {"play", 2, "--seed is required"},
      {"play --seed", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"play --seed -1", 2, "--seed needs a whole number from 0 to 4294967295"},
      // Larger seeds would fold onto smaller ones: 2^32 + 1 played seed 0's game.
      {"play --seed 4294967296", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"play --seed 4294967297", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"play --seed 18446744073709551615", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"play --seed 4294967295 --games 2", 2,
       "--seed and --games go past seed 4294967295: play fewer games or a lower seed"},
      {"play --seed 1 --games 0", 2, "--games needs a whole number of 1 or more"},
      {"play --seed 1 --turns x", 2, "--turns needs a whole number from 1 to 32767"},
      {"play --seed 1 --randomness 21", 2, "--randomness needs a number from 0 to 20"},
      {"play --seed 1 --production 0", 2, "--production needs a number from 0.01 to 5"},
      {"play --seed 1 --fast", 2, "unknown option \"--fast\""},
      {"play --seed 1 --save", 2, "--save needs a file"},
      {"play --seed 1 --network G.VXG --local GER", 2, "--players is required to begin a network game"},
      {"play --seed 1 --join", 2,
       "--local, --players, --join and --wait-s are for network play: --network FILE is required"},
      {"play --seed 1 --load A.VXG --ffa", 2,
       "--load plays on a saved game as it is: --setup, --ffa, --randomness and --production are for new games"},
      {"play --seed 1 --load NONE.VXG", 1, "game 1: Load data failed!"},
      {"play --seed 1 --setup NONE.VXS", 1, "game 1: Could not locate setup file."},
  };
  for (const TCase& c : cases) {
    const TSimRun run = Sim(dir, c.Args);
    EXPECT_EQ(run.Exit, c.Exit) << c.Args;
    // Only the first line of stderr is compared. Usage errors carry the command's name in front;
    // failures with exit 1 do not.
    EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), c.Exit == 2 ? std::string("vexor-sim play: ") + c.Error : c.Error)
        << c.Args;
    EXPECT_TRUE(run.Out.empty()) << c.Args;
  }
}

TEST(VexorSimRunWithComputer, ComputerNationsPlayTheirTurnsInAScript) {
  const std::string dir = test::FreshTempDir();
  std::ofstream(dir + "script.txt") << "new seed=4 computer=GER,FRA,IT\n"
                                       "dump\n";
  const TSimRun run = Sim(dir, "run " + dir + "script.txt");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  // Only dump prints a line; new prints nothing.
  ASSERT_EQ(run.Out.size(), 1u);
  // Germany, France and Italy have played; the USSR's person is to move.
  EXPECT_EQ(run.Out[0]["currentNation"], 3);
  // The steps count from 1 in the order of play: Germany 1, France 2, Italy 3, the USSR 4.
  // currentNation is instead an index from 0 in nation order, where the USSR is 3.
  EXPECT_EQ(run.Out[0]["turnStep"], 4);
}

TEST(VexorSimPlay, HardNationsAreNamedInTheEndLineAndTimedApart) {
  const std::string dir = test::FreshTempDir();
  const TSimRun plain = Sim(dir, "play --seed 4 --turns 8");
  const TSimRun hard = Sim(dir, "play --seed 4 --turns 8 --hard IT,GER --timing");
  const TSimRun again = Sim(dir, "play --seed 4 --turns 8 --hard IT,GER --timing");
  ASSERT_EQ(plain.Exit, 0) << plain.Err;
  ASSERT_EQ(hard.Exit, 0) << hard.Err;
  ASSERT_GE(hard.Out.size(), 3u);
  // With --timing the last line holds the timings, so the end line is the one before it.
  const nlohmann::json& end = hard.Out[hard.Out.size() - 2];
  EXPECT_EQ(end["hard"], nlohmann::json::array({"GER", "IT"}));  // in nation order
  EXPECT_FALSE(plain.Out.back().contains("hard"));
  const nlohmann::json& ms = hard.Out.back()["hardTurnMs"];
  EXPECT_LE(ms["p50"].get<double>(), ms["p99"].get<double>());
  EXPECT_LE(ms["p99"].get<double>(), ms["max"].get<double>());
  EXPECT_GT(ms["max"].get<double>(), 0.0);
  // The same seed, the same game; the timings aside.
  ASSERT_EQ(again.Out.size(), hard.Out.size());
  // Leaves out the last line, whose measured times differ from run to run.
  for (size_t i = 0; i + 1 < hard.Out.size(); ++i) EXPECT_EQ(again.Out[i], hard.Out[i]);
  // Naming nobody plays the Standard game itself.
  const TSimRun nobody = Sim(dir, "play --seed 4 --turns 8 --hard ''");
  ASSERT_EQ(nobody.Out.size(), plain.Out.size());
  // The end lines are left out because they differ: here the end line has an empty hard list,
  // while the plain run's has no such key.
  for (size_t i = 0; i + 1 < plain.Out.size(); ++i) EXPECT_EQ(nobody.Out[i], plain.Out[i]);
  EXPECT_EQ(nobody.Out.back()["hard"], nlohmann::json::array());
}

TEST(VexorSimPlay, BadLevelArgumentsAreUsageErrors) {
  const std::string dir = test::FreshTempDir();
  // Says is a part of the message, looked for anywhere in stderr. A group name such as axis counts
  // as its nations, so it clashes with GER given to another level.
  const struct {
    const char* Args;
    const char* Says;
  } cases[] = {
      {"play --seed 1 --hard", "--hard needs nation codes"},
      {"play --seed 1 --hard GER,XYZ", "\"XYZ\" is not a nation code"},
      {"play --seed 1 --hard GER --infantry-wall axis", "both name GER"},
      {"play --seed 1 --hard axis --expert GER", "--hard and --expert both name GER"},
      {"play --seed 1 --expert", "--expert needs nation codes"},
      {"play --seed 1 --expert GER --threads 0", "--threads needs a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args);
    const TSimRun run = Sim(dir, c.Args);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
  }
}

TEST(VexorSimPlay, TheExpertPlaysTheSameGameOnAnyNumberOfThreads) {
  const std::string dir = test::FreshTempDir();
  const TSimRun one = Sim(dir, "play --seed 6 --turns 3 --expert IT --threads 1 --timing");
  const TSimRun three = Sim(dir, "play --seed 6 --turns 3 --expert IT --threads 3");
  ASSERT_EQ(one.Exit, 0) << one.Err;
  ASSERT_EQ(three.Exit, 0) << three.Err;
  ASSERT_EQ(one.Out.size(), three.Out.size() + 1);  // the timing line
  // Runs over the shorter output, so the end line is compared too and only the timing line of the
  // first run is left out.
  for (size_t i = 0; i < three.Out.size(); ++i) EXPECT_EQ(one.Out[i], three.Out[i]);
  EXPECT_EQ(three.Out.back()["expert"], nlohmann::json::array({"IT"}));
  EXPECT_GT(one.Out.back()["expertTurnMs"]["max"].get<double>(), 0.0);
}

TEST(VexorSimPlay, TheInfantryWallNeverTakesAZone) {
  const std::string dir = test::FreshTempDir();
  const TSimRun run = Sim(dir, "play --seed 2 --turns 12 --infantry-wall axis");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  ASSERT_GE(run.Out.size(), 2u);
  const int first = run.Out[0]["axis"];
  // The Axis may lose zones to the other nations, so its count may fall, but it must not rise
  // above that of the first game turn. The end line has no axis count and is skipped.
  for (size_t i = 0; i + 1 < run.Out.size(); ++i) EXPECT_LE(run.Out[i]["axis"].get<int>(), first);
}

}  // namespace
}  // namespace vexor
