// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program and the files that ship beside it live.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vexor {

// The folder of a program as its link in /proc names it, ending in "/"; or, when the link
// cannot be read, no folder and the error naming the link.
struct TProgramFolder {
  std::string Folder;
  std::string Error;
};
TProgramFolder FindProgramFolder(const std::string& selfLink = "/proc/self/exe");
// The folder of the running program, ending in "/"; "" when it cannot be found (never the
// current folder in its place).
std::string ProgramDirectory();
// The game's data folders in the order they are searched, each ending in "/": the one
// beside the program (so a moved install keeps working), the one the build was configured
// to install into, then vexor/ in each folder of $XDG_DATA_DIRS.
std::vector<std::string> DataFolderCandidates();
// The folder of what ships with the game (pictures, sounds, rules, weights, BASIC.VXS):
// the first candidate that exists. When none does, the first candidate all the same, so
// that opening a file there fails rather than reading whatever the current folder holds.
std::string DataDirectory();
// "" when the program's own folder and a data folder exist; otherwise the message saying
// what is missing, naming the link that could not be read or every folder looked in. Programs show it and stop before
// anything reads a data file.
std::string MissingDataFolderMessage();

// The player's own data folder (~/.local/share/vexor), searched before the game's: a
// changed RULES.TXT, setup file or picture put there wins. "" (the default) = none; set by
// the programs at start, never by the rules or their tests.
void SetUserDataFolder(const std::string& folder);
std::string UserDataFolder();

// A shipped file by name: the user's data folder first, then the game's data folder.
// Never the current folder. Returns the data-folder path when neither has it, so the
// caller's open fails with its own message.
std::string FindDataFile(const std::string& name);
// Called with every path FindDataFile hands out (for the game's data-file log); empty to stop.
void SetDataFileObserver(std::function<void(const std::string&)> observer);

}  // namespace vexor
