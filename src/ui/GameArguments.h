// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before any window system is needed, so that --help,
// --version and a mistyped option answer without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace vexor {

struct TGameArguments {
  enum class TAction { Play, Help, Version, Usage };
  TAction Action = TAction::Play;
  // The saved game to open at start; empty for the start-up dialog.
  QString File;
};

// The arguments after the program's name. Qt's own options (-platform, -style, ...) are
// left for the application object; anything else starting with '-' and a second file
// are usage errors.
TGameArguments ParseGameArguments(const QStringList& arguments);

}  // namespace vexor
