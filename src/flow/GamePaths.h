// Where the game finds and keeps its files.
#pragma once

#include <string>

namespace vexor {

// Given from outside, never guessed by rules.
struct TGamePaths {
  std::string HighScoreFile = "HISCORE.TXT";  // in the user's data folder
  std::string SetupFolder;                    // where setup files are looked for; "" = current
  std::string AutosaveFile;                   // written at a person's turn start; "" = none
};

}  // namespace vexor
