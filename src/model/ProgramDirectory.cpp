// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProgramDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "VexorInstallDirs.h"

namespace vexor {

namespace fs = std::filesystem;

namespace {

// Finds the folders that data files are read from and picks one for each file name. The program's
// folder, read from its link, leads an ordered list of candidates, and the first that exists
// serves as the game's data folder. FindDataFile tries the user's folder before that one and
// reports its choice to the observer. The user folder and the observer are shared state, each held
// in a function-local static that is created on first use.
std::string& UserFolder() {
  static std::string folder;
  return folder;
}

std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

// An empty folder becomes "/", the root, so SetUserDataFolder tests for empty before calling this.
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// $XDG_DATA_DIRS as the base-directory rules read it: unset or empty means the two
// standard folders, and relative entries do not count.
std::vector<std::string> XdgDataDirs() {
  const char* value = std::getenv("XDG_DATA_DIRS");
  const std::string list = value && *value ? value : "/usr/local/share/:/usr/share/";
  std::vector<std::string> dirs;
  size_t from = 0;
  // With no colon left, to is the list's length and from ends one past it, which stops the loop
  // after the last entry: "/a:/b" gives from 0, 3, then 6.
  while (from <= list.size()) {
    const size_t to = std::min(list.find(':', from), list.size());
    const std::string entry = list.substr(from, to - from);
    if (!entry.empty() && entry.front() == '/') dirs.push_back(entry);
    from = to + 1;
  }
  return dirs;
}

}  // namespace

TProgramFolder FindProgramFolder(const std::string& selfLink) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink(selfLink, ec);
  if (ec) return {"", "The program's own folder could not be found: " + selfLink + ": " + ec.message() + "."};
  return {exe.parent_path().string() + "/", ""};
}

std::string ProgramDirectory() { return FindProgramFolder().Folder; }

std::vector<std::string> DataFolderCandidates() {
  std::vector<std::string> found;
  auto add = [&found](const fs::path& folder) {
    // Normalising first lets two spellings of one folder compare equal, so it is listed once, at
    // its earliest place.
    const std::string path = WithSlash(folder.lexically_normal().string());
    for (const std::string& known : found)
      if (known == path) return;
    found.push_back(path);
  };
  const std::string program = ProgramDirectory();
  if (!program.empty()) add(fs::path(program) / VexorDataFromProgram);
  // Added without a condition, so the list is never empty; DataDirectory relies on that when it
  // calls front().
  add(fs::path(VexorInstalledDataDir));
  for (const std::string& dir : XdgDataDirs()) add(fs::path(dir) / "vexor");
  return found;
}

std::string DataDirectory() {
  const std::vector<std::string> candidates = DataFolderCandidates();
  std::error_code ec;
  for (const std::string& folder : candidates)
    if (fs::is_directory(folder, ec)) return folder;
  return candidates.front();
}

std::string MissingDataFolderMessage() {
  // Without its own folder the program cannot tell which data folder is its own.
  const TProgramFolder program = FindProgramFolder();
  if (!program.Error.empty()) return program.Error;
  std::error_code ec;
  const std::vector<std::string> candidates = DataFolderCandidates();
  for (const std::string& folder : candidates)
    if (fs::is_directory(folder, ec)) return "";
  std::string message = "The game's data folder was not found. Looked in:";
  for (const std::string& folder : candidates) message += "\n  " + folder;
  message += "\nReinstall the game, or keep its share/ folder beside its program's folder.";
  return message;
}

void SetUserDataFolder(const std::string& folder) { UserFolder() = folder.empty() ? "" : WithSlash(folder); }

std::string UserDataFolder() { return UserFolder(); }

std::string FindDataFile(const std::string& name) {
  std::error_code ec;
  std::string path;
  // The name is appended directly, which works because both folders end in "/". With an error code
  // passed, a failed check counts as not found instead of throwing.
  if (!UserFolder().empty() && fs::is_regular_file(UserFolder() + name, ec))
    path = UserFolder() + name;
  else
    path = DataDirectory() + name;
  if (Observer()) Observer()(path);
  return path;
}

void SetDataFileObserver(std::function<void(const std::string&)> observer) { Observer() = std::move(observer); }

}  // namespace vexor
