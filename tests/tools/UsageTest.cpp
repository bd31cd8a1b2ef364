// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim's usage and its start without a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VexorVersion.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace vexor {
namespace {

// Checks how vexor-sim answers before it does any work: help, version, wrong arguments and a start
// without game data. Each test runs the binary through test::RunCommand, with standard error sent
// to a file where its text matters, and compares both streams and the exit code. The rule
// throughout is that text the user asked for goes to standard output with code 0, while complaints
// go to standard error with 1 or 2.
struct TCase {
  std::string Args;
  int Exit;
  bool UsageOnStdout;
};

TEST(VexorSimUsage, HelpIsUsageOnStdoutAndAUsageErrorUsageOnStderr) {
  const std::string dir = test::FreshTempDir();
  const std::vector<TCase> cases = {
      {"--help", 0, true}, {"-h", 0, true}, {"", 2, false}, {"frobnicate", 2, false}, {"world extra", 2, false}};
  for (const TCase& c : cases) {
    const std::string errPath = dir + "stderr.txt";
    const test::TCommandRun run = test::RunCommand(std::string(VEXOR_SIM_PATH) + " " + c.Args + " 2>" + errPath);
    const std::string err = test::ReadText(errPath);
    EXPECT_EQ(run.Exit, c.Exit) << c.Args;
    // The case decides which stream must carry the usage. The other one must be empty, so a text
    // printed to both would fail.
    const std::string& usage = c.UsageOnStdout ? run.Out : err;
    const std::string& quiet = c.UsageOnStdout ? err : run.Out;
    // rfind with position 0 can match only at the very start, so nothing may be printed before the
    // usage.
    EXPECT_EQ(usage.rfind("usage: vexor-sim world\n", 0), 0u) << c.Args;
    EXPECT_NE(usage.find("vexor-sim --help | --version"), std::string::npos) << c.Args;
    EXPECT_EQ(quiet, "") << c.Args;
  }
}

TEST(VexorSimUsage, VersionIsTheBuildsVersionOnStdout) {
  const test::TCommandRun run = test::RunCommand(std::string(VEXOR_SIM_PATH) + " --version");
  EXPECT_EQ(run.Exit, 0);
  EXPECT_EQ(run.Out, std::string("vexor-sim ") + VexorVersion + "\n");
  EXPECT_EQ(test::RunCommand(std::string(VEXOR_SIM_PATH) + " --version extra 2>/dev/null").Exit, 2);
}

TEST(VexorSimUsage, WithoutADataFolderItSaysWhereItLookedAndStops) {
  if (std::filesystem::exists("/usr/local/share/vexor") || std::filesystem::exists("/usr/share/vexor"))
    GTEST_SKIP() << "a data folder is installed on this machine";
  const std::string dir = test::FreshTempDir();
  // The copy stands in the temporary folder so that the search beside the program starts there,
  // away from any data near the built binary.
  std::filesystem::copy_file(VEXOR_SIM_PATH, dir + "vexor-sim");
  const std::string errPath = dir + "stderr.txt";
  const test::TCommandRun run =
      test::RunCommand("XDG_DATA_DIRS=" + dir + "nowhere " + dir + "vexor-sim world 2>" + errPath);
  const std::string err = test::ReadText(errPath);
  EXPECT_EQ(run.Exit, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(err.find("The game's data folder was not found."), std::string::npos) << err;
  for (const std::string& looked : {dir + "../share/vexor/", dir + "nowhere/vexor/"}) {
    // The message lists tidy paths: with a dir of /tmp/a/, the first becomes /tmp/share/vexor/.
    // The tidying works on the text alone, so the folders need not exist.
    const std::string normal = std::filesystem::path(looked).lexically_normal().string();
    EXPECT_NE(err.find("\n  " + normal + "\n"), std::string::npos) << normal << " in " << err;
  }
}

}  // namespace
}  // namespace vexor
