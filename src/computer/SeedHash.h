// SPDX-License-Identifier: GPL-3.0-or-later
// FNV-1a over whole numbers, eight bytes at a time: the same position always gives the same
// seed, so the computer's look-ahead never draws from the game's generator.
#pragma once

#include <cstdint>

#include "model/ZoneRecord.h"

namespace vexor {

class THash {
 public:
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      Value ^= (v >> (8 * i)) & 0xFF;
      Value *= 1099511628211ULL;
    }
  }
  void Add(const TUnitArray& units) {
    for (int16_t n : units) Add(static_cast<uint64_t>(static_cast<uint16_t>(n)));
  }
  uint64_t Value = 1469598103934665603ULL;
};

}  // namespace vexor
