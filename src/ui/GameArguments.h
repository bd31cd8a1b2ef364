// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before any window system is needed, so that --help,
// --version and a mistyped option answer without a display.
#pragma once

#include <string>
#include <vector>

namespace vexor {

struct TGameArguments {
  enum class TAction { Play, Help, Version, Usage };
  TAction Action = TAction::Play;
  // The saved game to open at start, byte for byte as given; empty for the start-up dialog.
  std::string File;
};

// The arguments after the program's name. Qt's own options (-platform, -style, ...) are
// left for the application object; anything else starting with '-' and a second file
// are usage errors.
// Arguments are bytes: a file name need not be valid in the locale's encoding.
TGameArguments ParseGameArguments(const std::vector<std::string>& arguments);
// main's own argc and argv, the program's name first.
TGameArguments ParseGameArguments(int argc, const char* const argv[]);

}  // namespace vexor
