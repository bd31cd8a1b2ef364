// run: drives a game with the main window's commands, one a line of a script file.
#include <fstream>
#include <iostream>

#include "Commands.h"
#include "GameJson.h"
#include "flow/Game.h"
#include "flow/ScriptRunner.h"

namespace vexor {

int CmdRun(const std::string& path) {
  std::ifstream script(path, std::ios::binary);
  if (!script) {
    std::cerr << "cannot read " << path << '\n';
    return ExitFailed;
  }
  TScriptRunOptions options;
  options.Dump = [](const TGame& game) { return DumpJson(game.State, game.World).dump(); };
  // The computer player, once there is one, is plugged in here (options.ComputerPlayer);
  // until then scripts may not ask for computer nations.
  return RunScript(script, std::cout, std::cerr, options) ? ExitOk : ExitFailed;
}

}  // namespace vexor
