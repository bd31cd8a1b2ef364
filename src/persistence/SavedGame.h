// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game (".VXG"): the whole game, zones and state, to resume at any point of a turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/GameView.h"
#include "model/World.h"

namespace vexor {

constexpr size_t SavedGameFixedSize = 25731;  // with the standard world, before the history
constexpr size_t SavedGameHistoryPairSize = 28;
constexpr double SavedGameVersion = 3.0;
// The largest treasury a file may hold, either sign: far beyond any game played, and small
// enough that every sum the rules make of it stays exact.
constexpr double SavedTreasuryLimit = 1e9;

// The bytes of a saved game of the state and zones.
std::vector<uint8_t> EncodeSavedGame(const TGameState& gs, const TWorld& world);
// Checks the whole file and only then applies it; on a refusal nothing changes and the
// reason is put in error.
bool DecodeSavedGame(const std::vector<uint8_t>& bytes, TGameState& gs, TWorld& world, std::string* error = nullptr);

// Writes through a temporary file in the same folder renamed over the target once complete,
// so a failed save never destroys the game it replaces. "Save data failed!" on failure.
bool SaveGame(const std::string& path, const TGameState& gs, const TWorld& world, TGameView& view);
// Reads and decodes a saved game, silently; false when the file is missing, refused or
// damaged, and gs and world are then as they were.
bool ReadSavedGame(const std::string& path, TGameState& gs, TWorld& world);
// "Load data failed!" on failure; the game in memory then stays exactly as it was.
bool LoadGame(const std::string& path, TGameState& gs, TWorld& world, TGameView& view);
// Reads the state of a saved game without touching any game (for offering to continue
// it); false, silently, when the file is missing or refused.
bool PeekSavedGame(const std::string& path, TGameState& gs);

}  // namespace vexor
