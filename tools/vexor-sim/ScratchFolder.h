// SPDX-License-Identifier: GPL-3.0-or-later
// A private folder for the high scores that simulated games record, removed at the end,
// so that they never touch the player's gallery.
#pragma once

#include <string>

namespace vexor {

class TScratchFolder {
 public:
  // prefix: the start of the folder's name in the temporary folder.
  explicit TScratchFolder(const std::string& prefix);
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The high-score file in the folder; "" (the reason said on stderr) when there is no folder.
  std::string HighScoreFile() const;

 private:
  std::string Path;
};

}  // namespace vexor
