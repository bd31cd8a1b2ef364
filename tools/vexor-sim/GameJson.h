// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the world, a saved game and a setup file that vexor-sim prints and reads.
#pragma once

#include <nlohmann/json.hpp>

#include "model/GameState.h"
#include "model/World.h"

namespace vexor {

nlohmann::ordered_json WorldJson(const TWorld& world);
nlohmann::ordered_json DumpJson(const TGameState& gs, const TWorld& world);
nlohmann::ordered_json SetupJson(const TWorld& world);
// Fills state and zones from a dump; throws std::runtime_error naming what is wrong.
void ReadDumpJson(const nlohmann::json& dump, TGameState& gs, TWorld& world);

}  // namespace vexor
