// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: a person's turn that begins is kept as a normal saved game in one file that
// each such turn start replaces, so a crash or a closed window costs at most one turn.
#pragma once

#include <optional>

#include "flow/Game.h"

namespace vexor {

// A fresh turn of a nation played by a person, in a local game that goes on, with a file
// to write (game.Paths.AutosaveFile, "" for none).
bool AutosaveWanted(const TGame& game, bool freshTurn);
// Writes the game to the autosave file when wanted; true when it was written. The first
// failure of a game is said in one warning naming the file, later ones are silent; the
// previous autosave stays whole (the save is atomic).
bool AutosaveTurnStart(TGame& game, bool freshTurn);
// The autosaved game's state when there is one that can be continued: readable, not over,
// a nation to move. Reads nothing into the game.
std::optional<TGameState> ResumableAutosave(const TGame& game);

}  // namespace vexor
