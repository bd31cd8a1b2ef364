// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim run through the binary: exit codes, stdout and stderr of a script file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/WonGame.h"

namespace vexor {
namespace {

// Starts the vexor-sim binary as a separate process on script files and checks what it leaves
// behind: its exit code, its standard output and its standard error. Tests make a fresh folder and
// write a script there with Script. Those that need no special environment pass it to Sim and
// compare the TSimRun that comes back. The three victory tests call test::RunCommand themselves,
// because they put cd or env in front of the binary and Sim has no place for that. Together they
// pin exit code 0 for a finished script, 1 for a failed one and 2 for wrong usage.
struct TSimRun {
  int Exit = -1;
  std::vector<std::string> Out;  // lines
  std::string Err;
};

// The dir must end in "/", since file names are appended to it directly. The shell splits args at
// spaces. Standard error goes to a file so that it stays apart from the output, and that file is
// read only once the command is over.
TSimRun Sim(const std::string& dir, const std::string& args) {
  const std::string errPath = dir + "stderr.txt";
  const test::TCommandRun command = test::RunCommand(std::string(VEXOR_SIM_PATH) + " " + args + " 2>" + errPath);
  TSimRun run;
  run.Exit = command.Exit;
  std::istringstream lines(command.Out);
  // getline drops the newline and adds no empty entry after the last one, so Out holds exactly one
  // string for each printed line.
  for (std::string line; std::getline(lines, line);) run.Out.push_back(line);
  run.Err = test::ReadText(errPath);
  return run;
}

// The unnamed stream is closed at the end of its statement, so the text is on disk before the path
// is returned. The name is fixed: a second call with the same dir replaces the first script.
std::string Script(const std::string& dir, const std::string& text) {
  const std::string path = dir + "script.txt";
  std::ofstream(path) << text;
  return path;
}

// A victory's entries go to the game's own gallery in the user's data folder, never to the
// folder the script runs in.
TEST(VexorSimRun, AVictoryWritesTheGalleryOfTheUsersDataFolder) {
  const std::string dir = test::FreshTempDir();
  // Germany's turn of game turn 5, whose record gives the Axis 130: a victory at once.
  ASSERT_TRUE(test::WriteAxisVictoryGame(dir + "won.VXG"));
  // The answers stand before the load because the victory comes with the load itself, and no later
  // line could answer in time.
  const std::string script = Script(dir, "answer Panzer Corps\nanswer no\nload " + dir + "won.VXG\n");
  std::filesystem::create_directories(dir + "cwd");
  struct TCase {
    std::string Environment, Gallery;
  } cases[] = {{"XDG_DATA_HOME=" + dir + "data HOME=" + dir + "home", dir + "data/vexor/HISCORE.TXT"},
               {"-u XDG_DATA_HOME HOME=" + dir + "home", dir + "home/.local/share/vexor/HISCORE.TXT"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Environment);
    // The run starts inside cwd, so a gallery written to a relative path would turn up there. With
    // && the binary isn't started at all if the cd fails.
    const test::TCommandRun run = test::RunCommand("cd " + dir + "cwd && env " + c.Environment + " " + VEXOR_SIM_PATH +
                                                   " run " + script + " 2>/dev/null");
    EXPECT_EQ(run.Exit, 0);
    // The semicolon and the newline tie the match to the end of a gallery line, so the name must
    // be the last field in full.
    EXPECT_NE(test::ReadText(c.Gallery).find(";Panzer Corps\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir + "cwd/HISCORE.TXT"));
  }
}

TEST(VexorSimRun, WithoutADataFolderNoGalleryIsKeptAndItIsSaid) {
  const std::string dir = test::FreshTempDir();
  ASSERT_TRUE(test::WriteAxisVictoryGame(dir + "won.VXG"));
  const std::string script = Script(dir, "answer Panzer Corps\nanswer no\nload " + dir + "won.VXG\n");
  // Script, saved game and stderr.txt all lie one level up, so cwd starts empty and must still be
  // empty after the run.
  std::filesystem::create_directories(dir + "cwd");
  // The first case has neither variable. The second has both, but as relative paths, which must
  // count as missing and not create "data" or "home" under cwd.
  for (const std::string& env :
       {std::string("-u XDG_DATA_HOME -u HOME"), std::string("XDG_DATA_HOME=data HOME=home")}) {
    SCOPED_TRACE(env);
    const test::TCommandRun run = test::RunCommand("cd " + dir + "cwd && env " + env + " " + VEXOR_SIM_PATH + " run " +
                                                   script + " 2>" + dir + "stderr.txt");
    // Having no place for a gallery is not a failure: the exit code stays 0 and no save warning is
    // printed, unlike a save that was tried and failed.
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out.find("Save data failed!"), std::string::npos) << run.Out;
    EXPECT_EQ(test::ReadText(dir + "stderr.txt"),
              "vexor-sim run: no data folder (neither XDG_DATA_HOME nor HOME is an absolute path), so no high scores "
              "are kept\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir + "cwd"));
  }
}

// The script goes on after the warning, but the victory's entries are lost: the run fails.
TEST(VexorSimRun, AGallerySaveThatFailsExitsWithOne) {
  const std::string dir = test::FreshTempDir();
  ASSERT_TRUE(test::WriteAxisVictoryGame(dir + "won.VXG"));
  // The data folder is a file, so no gallery can be written under it.
  std::ofstream(dir + "plain") << "x";
  const std::string script = Script(dir, "answer Panzer Corps\nanswer no\nload " + dir + "won.VXG\n");
  const test::TCommandRun run = test::RunCommand("env XDG_DATA_HOME=" + dir + "plain " + VEXOR_SIM_PATH + " run " +
                                                 script + " 2>" + dir + "stderr.txt");
  EXPECT_EQ(run.Exit, 1);
  EXPECT_NE(run.Out.find(R"({"message":"Save data failed!","kind":"warning"})"), std::string::npos) << run.Out;
  EXPECT_EQ(test::ReadText(dir + "stderr.txt"), "the high scores could not be saved\n");
}

TEST(VexorSimRun, UsageErrorsExitWithTwo) {
  const std::string dir = test::FreshTempDir();
  const std::string script = Script(dir, "new seed=1\n");
  // Too few and too many arguments. The script itself is valid, so the number of arguments is the
  // only thing wrong in the second case.
  for (const std::string& args : {std::string("run"), "run " + script + " " + script}) {
    const TSimRun run = Sim(dir, args);
    EXPECT_EQ(run.Exit, 2) << args;
    EXPECT_TRUE(run.Out.empty()) << args;
    EXPECT_NE(run.Err.find("vexor-sim run SCRIPT"), std::string::npos) << args;
  }
}

TEST(VexorSimRun, AMissingScriptFileExitsWithOne) {
  const std::string dir = test::FreshTempDir();
  const TSimRun run = Sim(dir, "run " + dir + "none.txt");
  EXPECT_EQ(run.Exit, 1);
  EXPECT_EQ(run.Err, "cannot read " + dir + "none.txt\n");
}

TEST(VexorSimRun, AScriptPrintsMessagesAndTheDumpOfTheGameInMemory) {
  const std::string dir = test::FreshTempDir();
  const std::string script = Script(dir,
                                    "# Germany ends its first turn\n"
                                    "new seed=99\n"
                                    "end-turn\n"
                                    "dump\n");
  const TSimRun run = Sim(dir, "run " + script);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // An assertion that stops the test, because both entries are indexed below. Of the four script
  // lines, the comment and "new" print nothing, end-turn prints its confirmation and dump prints
  // one line of JSON.
  ASSERT_EQ(run.Out.size(), 2u);
  EXPECT_EQ(run.Out[0], R"({"message":"End Your Turn Now?","kind":"confirmation"})");
  const auto dump = nlohmann::json::parse(run.Out[1]);
  EXPECT_EQ(dump["currentNation"], 2);  // France follows Germany
  EXPECT_EQ(dump["turnStep"], 2);
  EXPECT_EQ(dump["turn"], 1);
  EXPECT_EQ(dump["zones"].size(), 114u);

  // The same seed and script print the same again.
  EXPECT_EQ(Sim(dir, "run " + script).Out, run.Out);
}

TEST(VexorSimRun, ABadLineExitsWithOneNamingTheLineAfterTheOutputBeforeIt) {
  const std::string dir = test::FreshTempDir();
  const std::string script = Script(dir, "new seed=1\nend-turn\nfly to Moscow\ndump\n");
  const TSimRun run = Sim(dir, "run " + script);
  EXPECT_EQ(run.Exit, 1);
  // Blank-free scripts count lines from 1, so the third line is named, with only its first word
  // quoted.
  EXPECT_EQ(run.Err, "line 3: unknown command \"fly\"\n");
  EXPECT_EQ(run.Out, std::vector<std::string>{R"({"message":"End Your Turn Now?","kind":"confirmation"})"});
}

TEST(VexorSimRun, AFailedLoadExitsWithOneAndTheGamesMessage) {
  const std::string dir = test::FreshTempDir();
  // Three bytes are enough to make a file that exists and can be read but is no saved game, so the
  // failure comes from loading it.
  ASSERT_TRUE(WriteFileAtomically(dir + "bad.VXG", {0, 1, 2}));
  const TSimRun run = Sim(dir, "run " + Script(dir, "load " + dir + "bad.VXG\n"));
  EXPECT_EQ(run.Exit, 1);
  // The game's own text appears twice: on standard error behind the line number, and on standard
  // output as the warning a player would get.
  EXPECT_EQ(run.Err, "line 1: Load data failed!\n");
  EXPECT_EQ(run.Out, std::vector<std::string>{R"({"message":"Load data failed!","kind":"warning"})"});
}

}  // namespace
}  // namespace vexor
