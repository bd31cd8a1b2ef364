// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON lines that play and network play print: a game turn, a game's end, its timing.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/GameState.h"

namespace vexor {

// One line of text, as printed.
std::string Line(const nlohmann::ordered_json& j);
// The game-turn line of game number game.
nlohmann::ordered_json TurnLine(int game, const TGameState& gs);
// The end line: how game number game ended, after how many game turns.
nlohmann::ordered_json EndLine(int game, const std::string& end, int turns);
// The --timing line: the computer's planning times of each nation turn, in ms.
nlohmann::ordered_json TimingLine(int game, std::vector<double> ms);

}  // namespace vexor
