// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program at once, without asking whether the game may be left: "Not &This Time"
// of the start-up dialog and "E&xit Vexor" of the System Functions dialog.
#pragma once

namespace vexor {

// Leaves every event loop, modal dialogs included; the main window then goes and writes
// the profile.
void EndProgram();

}  // namespace vexor
