// SPDX-License-Identifier: GPL-3.0-or-later
// Makes and removes the private folder for the high scores of simulated games.
#include "ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace vexor {

TScratchFolder::TScratchFolder(const std::string& prefix) {
  // A TMPDIR that is missing or closed must not stop the games: the system's own
  // temporary folder serves then.
  std::error_code ec;
  const std::filesystem::path chosen = std::filesystem::temp_directory_path(ec);
  std::vector<std::filesystem::path> folders;
  if (!ec) folders.push_back(chosen);
  if (ec || chosen != P_tmpdir) folders.emplace_back(P_tmpdir);
  for (const std::filesystem::path& folder : folders) {
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data())) {
      Path = pattern;
      return;
    }
  }
}

TScratchFolder::~TScratchFolder() {
  std::error_code ec;
  if (!Path.empty()) std::filesystem::remove_all(Path, ec);
}

std::string TScratchFolder::HighScoreFile() const {
  if (Path.empty()) {
    std::cerr << "vexor-sim play: no folder for the high scores of simulated games\n";
    return "";
  }
  return Path + "/HISCORE.TXT";
}

}  // namespace vexor
