// Where the program and the files that ship beside it live.
#pragma once

#include <string>

namespace vexor {

// The folder of the running program, ending in "/".
std::string ProgramDirectory();
// The folder of what ships with the game (pictures, sounds, rules, weights, BASIC.VXS),
// ending in "/": share/vexor beside the program's folder, or the source tree's data folder
// when running from a build that was never installed.
std::string DataDirectory();
// A shipped file by name: the current directory first, then the data folder. Returns the
// data-folder path when neither has it, so the caller's open fails with its own message.
std::string FindDataFile(const std::string& name);

}  // namespace vexor
