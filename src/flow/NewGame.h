// SPDX-License-Identifier: GPL-3.0-or-later
// What the New Game Options dialog hands to the game when it closes with OK.
#pragma once

#include <array>
#include <string>

#include "model/Nations.h"

namespace vexor {

class TGame;

struct TNewGameOptions {
  // By TNation: played by the computer.
  std::array<bool, NationCount> Computer{};
  // Bar positions by alliance (0 the Allies, 1 the Axis): randomness 0..200 in tenths,
  // production 1..500 in hundredths. Positions out of range are taken as the nearest end.
  std::array<int, 2> RandomnessPosition = {50, 50};
  std::array<int, 2> ProductionPosition = {100, 100};
  bool FreeForAll = false;
  // The selected setup file's name; "" for the standard one.
  std::string SetupFile;
};

constexpr const char* StandardSetupFile = "BASIC.VXS";

// The dialog's OK hands the options to the game: TGame::ApplyNewGameOptions.

}  // namespace vexor
