// SPDX-License-Identifier: GPL-3.0-or-later
// White noise from a fixed seed: the same seed gives the same sound on every run.
#pragma once

#include <cstdint>

namespace vexor {

class TNoise {
 public:
  explicit TNoise(uint32_t seed) : State(seed ? seed : 1) {}

  // The next value, uniform in [-1, 1).
  double Next() {
    // xorshift32: tiny and fully specified, unlike the standard library's distributions.
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return static_cast<double>(State) / 2147483648.0 - 1.0;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() + 1.0) / 2.0; }

 private:
  uint32_t State;
};

}  // namespace vexor
