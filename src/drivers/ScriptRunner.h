// Runs a vexor-sim script: a game driven by the main window's commands, one a line.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "flow/Game.h"

namespace vexor {

struct TScriptRunOptions {
  // Plays the computer nations; without one, "new computer=..." and loading a game with
  // computer nations are refused.
  TComputerPlayer* ComputerPlayer = nullptr;
  // Without ComputerPlayer: makes the computer player of the script's game, once.
  std::function<std::unique_ptr<TComputerPlayer>(TGame&)> MakeComputerPlayer;
  // Where the game keeps its files (the high scores a victory records).
  TGamePaths Paths;
  // The "dump" command's JSON of the game in memory, on one line.
  std::function<std::string(const TGame&)> Dump;
};

// Runs every line of script. Messages and beeps go to out as JSON lines, "dump" prints
// there too; a bad line, a refused command or a failed load stops the script with
// "line N: reason" on err. True when the script ran to its end.
bool RunScript(std::istream& script, std::ostream& out, std::ostream& err,
               const TScriptRunOptions& options);

}  // namespace vexor
