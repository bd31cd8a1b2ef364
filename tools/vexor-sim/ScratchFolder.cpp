// SPDX-License-Identifier: GPL-3.0-or-later
// Makes and removes the private folder for the high scores of simulated games.
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace vexor {

TScratchFolder::TScratchFolder(const std::string& prefix) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
  if (!ec && ::mkdtemp(pattern.data())) Path = pattern;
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
