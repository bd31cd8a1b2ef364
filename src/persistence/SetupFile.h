// SPDX-License-Identifier: GPL-3.0-or-later
// The setup file (".VXS"): the opening units of every zone and the holders, values and
// installations of the land zones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameView.h"
#include "model/World.h"

namespace vexor {

constexpr size_t SeaSetupRecordSize = 144;
constexpr size_t LandSetupRecordSize = 149;
size_t SetupFileSize(const TWorld& world);  // 16 721 for the standard world

// The setup of a world as it stands now.
std::vector<uint8_t> EncodeSetupFile(const TWorld& world);
// Applies a setup through the zones' setters once the whole file has been checked; false,
// with nothing changed, when its length does not fit the world or an owner is out of range.
bool ApplySetupFile(const std::vector<uint8_t>& bytes, TWorld& world);

// Reads the setup file at path. On failure shows "Could not locate setup file." and falls
// back to the world data: the counts from the zones' unit texts, and the land zones'
// holders, values and installations, with the original value equal to the value.
bool ReadSetupFile(const std::string& path, TWorld& world, TGameView& view);

// Sets every land zone's original value from the standard setup at path, or from the world
// data when it cannot be read, so a game loaded before any new game scores correctly.
// Nothing else changes and nothing is shown.
void InitOriginalValues(const std::string& path, TWorld& world);

}  // namespace vexor
