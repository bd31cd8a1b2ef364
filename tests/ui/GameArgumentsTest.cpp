// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: its own options, Qt's, a saved game, and the usage errors, all
// read before a display is needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VexorVersion.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "ui/GameArguments.h"

namespace vexor {
namespace {

using TAction = TGameArguments::TAction;

// Feeds word lists straight to the parser and compares the action and the file name it returns;
// the second test runs the built program itself. In the rows, -platform and -title take the next
// word as their value, so in "-title A A" only the second A is the saved game, and a lone
// -platform is a usage error. After "--" a leading dash belongs to a file name.
TEST(GameArguments, OwnOptionsQtOptionsAndOneSavedGame) {
  struct TCase {
    std::vector<std::string> Args;
    TAction Action;
    // Empty where the row yields no saved game, which includes a usage error: two names give
    // neither of them.
    std::string File;
  };
  const std::vector<TCase> cases = {
      {{}, TAction::Play, ""},
      {{"GAME.VXG"}, TAction::Play, "GAME.VXG"},
      {{"--help"}, TAction::Help, ""},
      {{"-h"}, TAction::Help, ""},
      {{"--version"}, TAction::Version, ""},
      {{"GAME.VXG", "--version"}, TAction::Version, ""},
      {{"-platform", "offscreen", "GAME.VXG"}, TAction::Play, "GAME.VXG"},
      {{"-style=fusion", "-reverse", "--display", ":1"}, TAction::Play, ""},
      {{"--", "-odd name.VXG"}, TAction::Play, "-odd name.VXG"},
      {{"--bogus"}, TAction::Usage, ""},
      {{"-x"}, TAction::Usage, ""},
      {{"-platform"}, TAction::Usage, ""},
      {{"ONE.VXG", "TWO.VXG"}, TAction::Usage, ""},
      // A name that is not UTF-8 keeps its bytes, wherever it stands.
      {{"lat\xe9.VXG"}, TAction::Play, "lat\xe9.VXG"},
      {{"-platform", "offscreen", "\xff\xfe.VXG"}, TAction::Play, "\xff\xfe.VXG"},
      {{"-title", "lat\xe9.VXG", "lat\xe9.VXG"}, TAction::Play, "lat\xe9.VXG"},
      {{"--", "-lat\xe9.VXG"}, TAction::Play, "-lat\xe9.VXG"},
      {{"\xe9\xe9", "lat\xe9.VXG"}, TAction::Usage, ""},
  };
  for (const TCase& c : cases) {
    std::string line;
    // Joins the words only to label a failure; the parser gets them as separate strings, so "-odd
    // name.VXG" stays one argument.
    for (const std::string& word : c.Args) line += word + " ";
    const TGameArguments parsed = ParseGameArguments(c.Args);
    EXPECT_EQ(parsed.Action, c.Action) << line;
    EXPECT_EQ(parsed.File, c.File) << line;
  }
}

// Each row checks the exit status and both output streams: 0 with text on stdout for an answered
// request, 2 with text on stderr for a usage error.
TEST(GameArguments, TheGameAnswersWithoutADisplay) {
  struct TCase {
    std::string Args;
    int Exit;
    std::string Out;  // what stdout starts with
    std::string Err;  // what stderr starts with
  };
  const std::vector<TCase> cases = {
      {"--version", 0, std::string("vexor ") + VexorVersion + "\n", ""},
      {"--help", 0, "usage: vexor [FILE.VXG]\n", ""},
      {"--bogus", 2, "", "usage: vexor [FILE.VXG]\n"},
      {"ONE.VXG TWO.VXG", 2, "", "usage: vexor [FILE.VXG]\n"},
  };
  const std::string dir = test::FreshTempDir();
  for (const TCase& c : cases) {
    const std::string err = dir + "stderr.txt";
    // The env command removes the display variables and the Qt platform choice from the child
    // alone. The shell redirection truncates the file on each run, so a row reads only its own
    // stderr.
    const test::TCommandRun run = test::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                                   std::string(VEXOR_GAME_PATH) + " " + c.Args + " 2>" + err);
    EXPECT_EQ(run.Exit, c.Exit) << c.Args;
    // Only the start is compared, so more text may follow. Output shorter than expected makes
    // substr return all of it, and the comparison fails.
    EXPECT_EQ(run.Out.substr(0, c.Out.size()), c.Out) << c.Args;
    // An empty expected prefix matches any output, so silence needs its own check: for --bogus,
    // substr(0, 0) equals "" whatever was printed.
    EXPECT_EQ(c.Out.empty(), run.Out.empty()) << c.Args;
    const std::string said = test::ReadText(err);
    EXPECT_EQ(said.substr(0, c.Err.size()), c.Err) << c.Args;
    EXPECT_EQ(c.Err.empty(), said.empty()) << c.Args << ": " << said;
  }
}

}  // namespace
}  // namespace vexor
