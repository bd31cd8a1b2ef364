// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds and keeps its files.
#pragma once

#include <string>

#include "model/ProgramDirectory.h"

namespace vexor {

// Given from outside, never guessed by rules.
struct TGamePaths {
  std::string HighScoreFile = "HISCORE.TXT";  // in the user's data folder
  std::string SetupFolder;                    // searched for setup files before the data folders; "" = none
  std::string AutosaveFile;                   // written at a person's turn start; "" = none
  // The standard setup file, whose units and installations the zones start from.
  std::string BasicSetupFile = FindDataFile("BASIC.VXS");
};

}  // namespace vexor
