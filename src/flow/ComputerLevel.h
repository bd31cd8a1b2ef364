// SPDX-License-Identifier: GPL-3.0-or-later
// How strongly a computer nation plays. Not part of a saved game: the desktop keeps it in
// the profile, vexor-sim takes it from the command line.
#pragma once

#include <cstdint>

namespace vexor {

enum class TComputerLevel : uint8_t {
  Standard = 0,  // the computer player of the rules
  Hard = 1,      // looks ahead; plays beside the Standard one
};

}  // namespace vexor
