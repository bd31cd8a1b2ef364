// SPDX-License-Identifier: GPL-3.0-or-later
// How strongly a computer nation plays. Not part of a saved game: the desktop keeps it in
// the profile, vexor-sim takes it from the command line.
#pragma once

#include <cstdint>
#include <span>

namespace vexor {

enum class TComputerLevel : uint8_t {
  Standard = 0,  // the computer player of the rules
  Hard = 1,      // looks ahead; plays beside the Standard one
  Expert = 2,    // plays the Hard computer's plans forward over sampled futures
};
constexpr int ComputerLevelCount = 3;

// A level as the windows offer it: its name (translated in the context "ComputerLevels")
// and, in the profile, the number of its enum value.
struct TComputerLevelChoice {
  TComputerLevel Level;
  const char* Name;
};

// Every level a player can choose, weakest first (flow/ComputerLevel.cpp).
std::span<const TComputerLevelChoice> ComputerLevelChoices();

// The level a profile's number stands for; Standard for a number no level has.
TComputerLevel ComputerLevelOfNumber(int number);

}  // namespace vexor
