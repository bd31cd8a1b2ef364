// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim play --network through the binary: two programs playing one game in turns
// through one file, readers of a file written slowly in place, the end of a wait, and the
// arguments and their errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

using namespace std::chrono_literals;

struct TResult {
  int Exit = -1;  // -1: killed at the deadline
  std::vector<nlohmann::json> Out;
  std::string Text, Err;
};

// A vexor-sim process in dir, its output in files named after it.
class TSim {
 public:
  TSim(const std::string& dir, const std::string& name, const std::vector<std::string>& args)
      : OutPath(dir + name + ".out"), ErrPath(dir + name + ".err") {
    std::vector<std::string> all = {VEXOR_SIM_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    Pid = ::fork();
    if (Pid == 0) {
      const int out = ::open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (::chdir(dir.c_str()) != 0 || out < 0 || err < 0) ::_exit(126);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~TSim() {
    if (Pid > 0 && !Done) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
  }
  TSim(const TSim&) = delete;
  TSim& operator=(const TSim&) = delete;

  void Signal(int signal) const { ::kill(Pid, signal); }

  // Waits at most limit for the process to end; killed after that.
  TResult Finish(std::chrono::milliseconds limit) {
    TResult r;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
      const pid_t done = ::waitpid(Pid, &status, WNOHANG);
      if (done == Pid) {
        r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    Done = true;
    r.Text = test::ReadText(OutPath);
    r.Err = test::ReadText(ErrPath);
    std::istringstream lines(r.Text);
    for (std::string line; std::getline(lines, line);) r.Out.push_back(nlohmann::json::parse(line));
    return r;
  }

 private:
  std::string OutPath, ErrPath;
  pid_t Pid = -1;
  bool Done = false;
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

bool WaitForFile(const std::string& path, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::ifstream(path).good()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Lines of game turns 1..turns, then the end of the game after the last.
void ExpectGameTurns(const TResult& r, int turns, const std::string& who) {
  ASSERT_EQ(r.Out.size(), static_cast<size_t>(turns) + 1) << who << "\n" << r.Text << r.Err;
  for (int t = 1; t <= turns; ++t) {
    EXPECT_EQ(r.Out[t - 1]["game"], 1) << who;
    EXPECT_EQ(r.Out[t - 1]["turn"], t) << who;
    EXPECT_EQ(r.Out[t - 1]["held"].size(), 7u) << who;
    EXPECT_EQ(r.Out[t - 1]["resources"].size(), 7u) << who;
  }
  EXPECT_EQ(r.Out.back(), nlohmann::json::parse(R"({"game":1,"end":"turns","turns":)" + std::to_string(turns) + "}"))
      << who;
}

TEST(VexorSimNetwork, TwoProgramsPlayTenGameTurnsInTurnThroughOneFile) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  const auto start = std::chrono::steady_clock::now();
  TSim germany(dir, "germany",
               Words("play --seed 1 --turns 10 --network " + file + " --players GER,USA --local GER --wait-s 10"));
  ASSERT_TRUE(WaitForFile(file, 5s));
  TSim usa(dir, "usa", Words("play --seed 2 --turns 10 --network " + file + " --join --local USA --wait-s 10"));
  const TResult g = germany.Finish(60s);
  const TResult u = usa.Finish(10s);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  ASSERT_EQ(g.Exit, 0) << g.Err;
  ASSERT_EQ(u.Exit, 0) << u.Err;
  EXPECT_EQ(g.Err, "");
  EXPECT_EQ(u.Err, "");
  EXPECT_EQ(g.Text.find("Load data failed!"), std::string::npos);
  EXPECT_EQ(u.Text.find("Load data failed!"), std::string::npos);
  ExpectGameTurns(g, 10, "Germany's program");
  ExpectGameTurns(u, 10, "the USA's program");
  EXPECT_EQ(g.Text, u.Text) << "each game turn's line is the same in both";
  // The file was written last by the USA's program, handing game turn 11 to Germany.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(file, bytes));
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
  EXPECT_EQ(gs.Turn, 10);
  EXPECT_EQ(gs.CurrentNation, nNaziGermany);
  EXPECT_FALSE(gs.Nations[nNaziGermany].Computer);
  EXPECT_FALSE(gs.Nations[nUSA].Computer);
  EXPECT_TRUE(gs.Nations[nUK].Computer);
  // No temporary file of a save is left beside the shared one.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files += entry.path().extension() != ".out" && entry.path().extension() != ".err";
  EXPECT_EQ(files, 1);
  RecordProperty("seconds", std::to_string(seconds));
}

// The victory is found by Germany's program at the start of a game turn; it writes the
// finished game, and the USA's program ends with it instead of waiting.
TEST(VexorSimNetwork, AVictoryEndsTheGameInEveryProgram) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  TSim germany(dir, "germany",
               Words("play --seed 7 --turns 30 --production 0.2 --network " + file +
                     " --players GER,USA --local GER --wait-s 10"));
  ASSERT_TRUE(WaitForFile(file, 5s));
  TSim usa(dir, "usa", Words("play --seed 107 --turns 30 --network " + file + " --join --local USA --wait-s 10"));
  const TResult g = germany.Finish(60s);
  const TResult u = usa.Finish(10s);
  ASSERT_EQ(g.Exit, 0) << g.Err;
  ASSERT_EQ(u.Exit, 0) << u.Err;
  EXPECT_EQ(g.Err, "");
  EXPECT_EQ(u.Err, "");
  EXPECT_EQ(g.Text, u.Text);
  ASSERT_GE(g.Out.size(), 2u);
  const nlohmann::json& end = g.Out.back();
  // Seeds picked for an early victory; another pair may be needed if the computer changes.
  ASSERT_NE(end["end"], "turns") << g.Text;
  const nlohmann::json& last = g.Out[g.Out.size() - 2];
  EXPECT_EQ(last["turn"], end["turns"]);
  EXPECT_EQ(last["status"], end["end"] == "allies" ? 0 : 1);
  for (size_t t = 0; t + 1 < g.Out.size(); ++t) EXPECT_EQ(g.Out[t]["turn"], t + 1);
}

// Two programs read the shared file while a third writer rewrites it byte by byte in slow
// motion, as a network drive that does not rename atomically shows it. Germany, the UK and
// the USA are played by people; the UK's program is the one the file hands the turn to.
TEST(VexorSimNetwork, ReadersRetryAFileWrittenSlowlyInPlaceInsteadOfFailing) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  // Germany's program plays game turn 1 up to Japan and gives up waiting for the UK.
  {
    TSim first(dir, "first",
               Words("play --seed 4 --turns 1 --network " + file + " --players GER,UK,USA --local GER --wait-s 0.3"));
    const TResult r = first.Finish(30s);
    ASSERT_EQ(r.Exit, 1) << r.Err;
    EXPECT_NE(r.Err.find("--wait-s"), std::string::npos) << r.Err;
  }
  std::vector<uint8_t> ukToMove;
  ASSERT_TRUE(ReadWholeFile(file, ukToMove));
  ASSERT_EQ(ukToMove[0], nUK);
  // The readers join while Japan is still to move (Japan is Germany's program's).
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(DecodeSavedGame(ukToMove, gs, world));
  gs.CurrentNation = nJapanOld;
  gs.TurnStep = 5;
  ASSERT_TRUE(WriteFileAtomically(file, EncodeSavedGame(gs, world)));
  const std::string join = " --turns 1 --network " + file + " --join --wait-s 15";
  TSim uk(dir, "uk", Words("play --seed 5 --local UK" + join));
  TSim usa(dir, "usa", Words("play --seed 6 --local USA" + join));
  std::this_thread::sleep_for(300ms);  // they have joined (else they retry the join itself)

  // About 1.3 s: longer than ten polls, shorter than the five seconds before a failure shows.
  const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  for (size_t i = 0; i < ukToMove.size(); ++i) {
    ASSERT_EQ(::write(fd, &ukToMove[i], 1), 1);
    if (i % 100 == 99) std::this_thread::sleep_for(5ms);
  }
  ::close(fd);

  // The UK's program plays, the USA's follows and ends game turn 1; the UK's program sees
  // that end in the file.
  const TResult k = uk.Finish(20s);
  const TResult u = usa.Finish(20s);
  ASSERT_EQ(k.Exit, 0) << k.Err;
  ASSERT_EQ(u.Exit, 0) << u.Err;
  EXPECT_EQ(k.Err, "");
  EXPECT_EQ(u.Err, "");
  ExpectGameTurns(k, 1, "the UK's program");
  ExpectGameTurns(u, 1, "the USA's program");
  EXPECT_EQ(k.Text, u.Text);
}

// Germany, the UK and the USA are played by people, each by a program of its own. The end of
// a game turn is written by the USA's program and taken by Germany's at once; the UK's
// program sees it only while it lasts, so Germany's program is held for a moment at each
// end, as a slow machine would be. Every program prints every game turn's line.
TEST(VexorSimNetwork, EveryProgramPrintsTheLineOfEveryGameTurnWhoseEndItSees) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  const std::string common = " --turns 3 --network " + file + " --wait-s 20";
  TSim germany(dir, "germany", Words("play --seed 8 --players GER,UK,USA --local GER" + common));
  ASSERT_TRUE(WaitForFile(file, 5s));
  TSim uk(dir, "uk", Words("play --seed 9 --join --local UK" + common));
  TSim usa(dir, "usa", Words("play --seed 10 --join --local USA" + common));
  // Watches the file for the end of each game turn and holds Germany's program there.
  int held = 0;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (int16_t last = 0; last < 3 && std::chrono::steady_clock::now() < deadline;) {
    std::vector<uint8_t> bytes;
    TGameState gs;
    TWorld world;
    if (ReadWholeFile(file, bytes) && DecodeSavedGame(bytes, gs, world) && gs.TurnStep == 1 && gs.Turn > last) {
      last = gs.Turn;
      germany.Signal(SIGSTOP);
      std::this_thread::sleep_for(700ms);
      germany.Signal(SIGCONT);
      ++held;
    }
    std::this_thread::sleep_for(2ms);
  }
  const TResult g = germany.Finish(30s);
  const TResult k = uk.Finish(10s);
  const TResult u = usa.Finish(10s);
  EXPECT_EQ(held, 3);
  for (const TResult* r : {&g, &k, &u}) {
    ASSERT_EQ(r->Exit, 0) << r->Err;
    EXPECT_EQ(r->Err, "");
  }
  ExpectGameTurns(g, 3, "Germany's program");
  EXPECT_EQ(k.Text, g.Text) << "the UK's program";
  EXPECT_EQ(u.Text, g.Text) << "the USA's program";
}

// Germany's program has handed game turn 1 to the USA when the file is replaced: by another
// game that names Germany (game turn 5, USA resources 777), or by an older position of this
// game that names the UK, Germany's program's own computer nation. Neither is played; each
// is told once, and the waiting goes on to its limit.
TEST(VexorSimNetwork, ASwappedOrRolledBackFileIsToldOnceAndNotPlayed) {
  const struct {
    const char* What;
    bool Older;
  } cases[] = {{"another game", false}, {"an older position", true}};
  for (const auto& c : cases) {
    const std::string dir = test::FreshTempDir() + (c.Older ? "older/" : "other/");
    std::filesystem::create_directories(dir);
    const std::string file = dir + "shared.VXG";
    TSim germany(dir, "germany",
                 Words("play --seed 3 --turns 3 --network " + file + " --players GER,USA --local GER --wait-s 2"));
    std::vector<uint8_t> bytes;
    TGameState gs;
    TWorld world;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!(ReadWholeFile(file, bytes) && DecodeSavedGame(bytes, gs, world) && gs.CurrentNation == nUSA) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    ASSERT_EQ(gs.CurrentNation, nUSA) << c.What;
    if (c.Older) {
      gs.CurrentNation = nUK;
      gs.TurnStep = 6;
    } else {
      gs.CurrentNation = nNaziGermany;
      gs.TurnStep = 1;
      gs.Turn = 5;
      gs.Nations[nUSA].Resources = TReal48(777);
      gs.ValueHistory.assign(5, THistoryRecord{25, 20, 8, 22, 28, 21, 9});
      gs.ProductionHistory.assign(5, THistoryRecord{30, 20, 8, 22, 28, 21, 9});
    }
    const std::vector<uint8_t> swapped = EncodeSavedGame(gs, world);
    ASSERT_TRUE(WriteFileAtomically(file, swapped));
    const TResult r = germany.Finish(30s);
    EXPECT_EQ(r.Exit, 1) << c.What << "\n" << r.Err;
    const std::string told = "The shared file " + file + " holds " +
                             (c.Older ? "an older position of this game" : "a different game") +
                             ". It is not loaded; the waiting goes on.\n";
    EXPECT_EQ(r.Err, told + "no turn for this program within 2 s (--wait-s)\n") << c.What;
    EXPECT_TRUE(r.Out.empty()) << c.What << ": no game turn ended\n" << r.Text;
    std::vector<uint8_t> after;
    ASSERT_TRUE(ReadWholeFile(file, after));
    EXPECT_EQ(after, swapped) << c.What << ": nobody played it";
  }
}

// A sync service left a conflict copy beside the shared file; Syncthing's temporary file of
// a copy arriving is no such thing. The waiting says so once, on stderr, and goes on.
TEST(VexorSimNetwork, AConflictCopyBesideTheFileIsToldOnceOnStderr) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  const std::string copy = dir + "shared.sync-conflict-20261225-210000-ABCDEFG.VXG";
  std::ofstream(copy) << "the other side's game";
  std::ofstream(dir + ".syncthing.shared.VXG.tmp") << "arriving";
  TSim germany(dir, "germany",
               Words("play --seed 1 --turns 3 --network " + file + " --players GER,USA --local GER --wait-s 1.5"));
  const TResult r = germany.Finish(30s);
  EXPECT_EQ(r.Exit, 1);
  EXPECT_EQ(r.Err,
            "The sync service left a conflict copy of the shared file: " + copy + ". The game in " + file +
                " is the one that goes on; the copy is not used.\nno turn for this program within 1.5 s (--wait-s)\n");
}

// A name from the shared folder reaches the terminal with its control characters escaped.
TEST(VexorSimNetwork, ControlCharactersInANameAreEscapedOnStderr) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  const std::string copy = dir + "shared.sync-conflict-\x1b[2J\a-ABCDEFG.VXG";
  std::ofstream(copy) << "the other side's game";
  TSim germany(dir, "germany",
               Words("play --seed 1 --turns 3 --network " + file + " --players GER,USA --local GER --wait-s 1.5"));
  const TResult r = germany.Finish(30s);
  EXPECT_EQ(r.Exit, 1);
  EXPECT_EQ(r.Err,
            "The sync service left a conflict copy of the shared file: " + dir +
                "shared.sync-conflict-\\x1b[2J\\x07-ABCDEFG.VXG. The game in " + file +
                " is the one that goes on; the copy is not used.\nno turn for this program within 1.5 s (--wait-s)\n");
}

TEST(VexorSimNetwork, AJoinerWaitsWhileTheHostSetsTheGameUp) {
  const std::string dir = test::FreshTempDir();
  const std::string file = dir + "shared.VXG";
  ASSERT_TRUE(WriteFileAtomically(file, {}));  // the host's setup dialog is open
  TSim usa(dir, "usa", Words("play --seed 2 --turns 1 --network " + file + " --join --local USA --wait-s 20"));
  std::this_thread::sleep_for(5500ms);  // longer than a file caught while written is retried
  TSim germany(dir, "germany",
               Words("play --seed 1 --turns 1 --network " + file + " --players GER,USA --local GER --wait-s 20"));
  const TResult g = germany.Finish(30s);
  const TResult u = usa.Finish(10s);
  ASSERT_EQ(u.Exit, 0) << u.Err;
  ASSERT_EQ(g.Exit, 0) << g.Err;
  ExpectGameTurns(u, 1, "the USA's program");
  EXPECT_EQ(u.Text, g.Text);
}

TEST(VexorSimNetwork, AWaitLongerThanItsLimitEndsTheProgram) {
  const std::string dir = test::FreshTempDir();
  const auto start = std::chrono::steady_clock::now();
  TSim alone(
      dir, "alone",
      Words("play --seed 1 --turns 3 --network " + dir + "shared.VXG --players GER,USA --local GER --wait-s 0.5"));
  const TResult r = alone.Finish(30s);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.Exit, 1);
  EXPECT_TRUE(r.Out.empty()) << "no game turn ended";
  EXPECT_EQ(r.Err, "no turn for this program within 0.5 s (--wait-s)\n");
  EXPECT_LT(seconds, 10.0);
  // It had played Germany up to the UK and handed the game to the USA.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(dir + "shared.VXG", bytes));
  EXPECT_EQ(bytes[0], nUSA);
}

// Opening a pipe for reading would wait for a writer for ever; joining one ends as any
// file that cannot be joined does, within its wait.
TEST(VexorSimNetwork, JoiningAPipeEndsWithinTheWait) {
  const std::string dir = test::FreshTempDir();
  ASSERT_EQ(::mkfifo((dir + "shared.VXG").c_str(), 0644), 0);
  const auto start = std::chrono::steady_clock::now();
  TSim joiner(dir, "joiner",
              Words("play --seed 1 --turns 3 --network " + dir + "shared.VXG --local USA --join --wait-s 1"));
  const TResult r = joiner.Finish(30s);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.Exit, 1) << r.Err;
  EXPECT_TRUE(r.Out.empty());
  EXPECT_LT(seconds, 10.0);
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "shared.VXG"));
}

TEST(VexorSimNetwork, BadArgumentsAreUsageErrorsAndRefusalsFailures) {
  const std::string dir = test::FreshTempDir();
  const std::string net = " --network " + dir + "G.VXG";
  // A shared game of Germany and the USA to join.
  {
    TSim maker(dir, "maker",
               Words("play --seed 1 --turns 1 --network " + dir + "S.VXG --players GER,USA --local USA --wait-s 0.2"));
    ASSERT_EQ(maker.Finish(30s).Exit, 1);
  }
  const std::string shared = " --network " + dir + "S.VXG --join --wait-s 0.3";
  struct TCase {
    std::string Args;
    int Exit;
    std::string Error;
  };
  const TCase cases[] = {
      {"play --seed 1 --local GER --players GER,USA", 2,
       "vexor-sim play: --local, --players, --join and --wait-s are for network play: --network FILE is required"},
      {"play --local GER --players GER,USA" + net, 2, "vexor-sim play: --seed is required"},
      {"play --seed 1 --players GER,USA" + net, 2, "vexor-sim play: --local is required in network play"},
      {"play --seed 1 --local GER" + net, 2, "vexor-sim play: --players is required to begin a network game"},
      {"play --seed 1 --local RUS --players GER,USA" + net, 2, "vexor-sim play: --local RUS is not one of --players"},
      {"play --seed 1 --local GER --players GER,XY" + net, 2,
       "vexor-sim play: --players: \"XY\" is not a nation code (USA UK FRA RUS GER JAP IT)"},
      {"play --seed 1 --local GER --players GER,USA --games 2" + net, 2,
       "vexor-sim play: network play is one game: --games must be 1"},
      {"play --seed 1 --local GER --players GER,USA --load A.VXG" + net, 2,
       "vexor-sim play: --load is not for network play: --join loads the shared file"},
      {"play --seed 1 --local GER --join --ffa" + net, 2,
       "vexor-sim play: --join plays the shared game as it is: --setup, --ffa, --randomness and --production are for "
       "new games"},
      {"play --seed 1 --local GER --players GER,USA --wait-s 0" + net, 2,
       "vexor-sim play: --wait-s needs a number of seconds above 0"},
      {"play --seed 1 --local GER --players GER,USA --network", 2, "vexor-sim play: --network needs a file"},
      // The setup dialog's refusals: nothing is written.
      {"play --seed 1 --local GER --players GER" + net, 1, "You cannot select all Nations in a network game."},
      {"play --seed 1 --local GER,USA --players GER,USA" + net, 1, "You cannot select all Nations in a network game."},
      // Joining.
      {"play --seed 1 --local USA --join --network " + dir + "NONE.VXG --wait-s 0.3", 1, "Load data failed!"},
      {"play --seed 1 --local RUS" + shared, 1, "--local RUS is not a player nation of the shared game (USA,GER)"},
      {"play --seed 1 --local GER --players GER,UK" + shared, 1,
       "--players UK,GER: the shared game's player nations are USA,GER"},
      {"play --seed 1 --local GER,USA" + shared, 1, "You cannot select all Nations in a network game."},
  };
  for (const TCase& c : cases) {
    TSim sim(dir, "case", Words(c.Args));
    const TResult r = sim.Finish(30s);
    EXPECT_EQ(r.Exit, c.Exit) << c.Args;
    EXPECT_EQ(r.Err.substr(0, r.Err.find('\n')), c.Error) << c.Args;
    EXPECT_TRUE(r.Out.empty()) << c.Args;
  }
  EXPECT_FALSE(std::ifstream(dir + "G.VXG").good()) << "no refused game was written";
}

}  // namespace
}  // namespace vexor
