// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up once its application object exists and before its main window
// is made: the names its folders and desktop entry go by, the user's data folder, the
// language, the window icon and the colours of the hints.
#pragma once

#include <QString>

namespace vexor {

// The id docks and task bars match the window to its desktop entry by.
constexpr const char* DesktopId = "org.vexor.Vexor";

void SetUpApplication();

// The folder the game writes the player's own files into (~/.local/share/vexor). "" when
// neither XDG_DATA_HOME nor HOME is an absolute path: there is then no such folder, and
// nothing is written into the root or the current folder instead.
QString GameDataFolder();

// The caption of the main window and the start-up dialog: the product and the build's
// version, as --version, About and the credits give it.
QString GameCaption();

}  // namespace vexor
