// SPDX-License-Identifier: GPL-3.0-or-later
// run: drives a game with the main window's commands, one a line of a script file.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "Commands.h"
#include "GameJson.h"
#include "PrintableText.h"
#include "computer/ComputerPlayer.h"
#include "drivers/ScriptRunner.h"
#include "flow/Game.h"
#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {
// The desktop game's user data folder (where Qt puts its application data on Linux):
// a victory of a script enters the same gallery as the game's own. Without an absolute
// XDG_DATA_HOME or HOME there is no such folder: no gallery, said once, and never one
// in the current folder.
std::string HighScorePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string folder;
  if (dataHome && dataHome[0] == '/')
    folder = std::string(dataHome) + "/vexor";
  else if (home && home[0] == '/')
    folder = std::string(home) + "/.local/share/vexor";
  else {
    std::cerr << "vexor-sim run: no data folder (neither XDG_DATA_HOME nor HOME is an absolute path), so no "
                 "high scores are kept\n";
    return "";
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder + "/HISCORE.TXT";
}
}  // namespace

int CmdRun(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text, TFileKind::Script)) {
    std::cerr << "cannot read " << PrintableText(path) << '\n';
    return ExitFailed;
  }
  TScriptRunOptions options;
  options.Paths.HighScoreFile = HighScorePath();
  options.Dump = [](const TGame& game) { return DumpJson(game.State, game.World).dump(); };
  // The computer nations of "new computer=..." and of loaded games are played by it.
  options.MakeComputerPlayer = [](TGame& game) { return std::make_unique<TComputer>(game, FindDataFile("RULES.TXT")); };
  std::istringstream script(text);
  return RunScript(script, std::cout, std::cerr, options) ? ExitOk : ExitFailed;
}

}  // namespace vexor
