// run: drives a game with the main window's commands, one a line of a script file.
#include <fstream>
#include <iostream>
#include <memory>

#include "Commands.h"
#include "GameJson.h"
#include "computer/ComputerPlayer.h"
#include "flow/Game.h"
#include "drivers/ScriptRunner.h"
#include "model/ProgramDirectory.h"

namespace vexor {

int CmdRun(const std::string& path) {
  std::ifstream script(path, std::ios::binary);
  if (!script) {
    std::cerr << "cannot read " << path << '\n';
    return ExitFailed;
  }
  TScriptRunOptions options;
  options.Dump = [](const TGame& game) { return DumpJson(game.State, game.World).dump(); };
  // The computer nations of "new computer=..." and of loaded games are played by it.
  options.MakeComputerPlayer = [](TGame& game) {
    return std::make_unique<TComputer>(game, FindDataFile("RULES.TXT"));
  };
  return RunScript(script, std::cout, std::cerr, options) ? ExitOk : ExitFailed;
}

}  // namespace vexor
