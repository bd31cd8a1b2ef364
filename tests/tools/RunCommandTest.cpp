// vexor-sim run through the binary: exit codes, stdout and stderr of a script file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "persistence/FileIO.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

struct TSimRun {
  int Exit = -1;
  std::vector<std::string> Out;  // lines
  std::string Err;
};

TSimRun Sim(const std::string& dir, const std::string& args) {
  const std::string errPath = dir + "stderr.txt";
  const test::TCommandRun command = test::RunCommand(std::string(VEXOR_SIM_PATH) + " " + args + " 2>" + errPath);
  TSimRun run;
  run.Exit = command.Exit;
  std::istringstream lines(command.Out);
  for (std::string line; std::getline(lines, line);) run.Out.push_back(line);
  run.Err = test::ReadText(errPath);
  return run;
}

std::string Script(const std::string& dir, const std::string& text) {
  const std::string path = dir + "script.txt";
  std::ofstream(path) << text;
  return path;
}

TEST(VexorSimRun, UsageErrorsExitWithTwo) {
  const std::string dir = test::FreshTempDir();
  const std::string script = Script(dir, "new seed=1\n");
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
  EXPECT_EQ(run.Err, "line 3: unknown command \"fly\"\n");
  EXPECT_EQ(run.Out, std::vector<std::string>{R"({"message":"End Your Turn Now?","kind":"confirmation"})"});
}

TEST(VexorSimRun, AFailedLoadExitsWithOneAndTheGamesMessage) {
  const std::string dir = test::FreshTempDir();
  ASSERT_TRUE(WriteFileAtomically(dir + "bad.VXG", {0, 1, 2}));
  const TSimRun run = Sim(dir, "run " + Script(dir, "load " + dir + "bad.VXG\n"));
  EXPECT_EQ(run.Exit, 1);
  EXPECT_EQ(run.Err, "line 1: Load data failed!\n");
  EXPECT_EQ(run.Out, std::vector<std::string>{R"({"message":"Load data failed!","kind":"warning"})"});
}

}  // namespace
}  // namespace vexor
