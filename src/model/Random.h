// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one random generator: the same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace vexor {

// The largest seed a player may ask for. The generator keeps 32 bits of a seed, so each seed
// up to this one plays a game of its own; larger ones would repeat one of them.
constexpr uint64_t MaxGameSeed = 4294967295u;

class TRandom {
 public:
  TRandom();  // seeded from the clock
  explicit TRandom(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed);
  void SeedFromClock();
  uint64_t SeedUsed() const { return SeedValue; }

  // A uniform integer 0..n-1; 0 for n <= 0. Drawn by rejection, never by a library
  // distribution, whose results differ between standard libraries.
  int Random(int n);
  // A uniform real in [0, 1) with 32 bits of resolution.
  double RandomReal();
  // How many draws were made since the generator was seeded: a command that drew cannot
  // be taken back without replaying chance.
  uint64_t Draws() const { return DrawCount; }

 private:
  std::mt19937 Engine;
  uint64_t SeedValue = 0;
  uint64_t DrawCount = 0;
};

// Round halves to the even neighbour; Trunc cuts toward zero. Both clamp to the 64-bit
// range (NaN gives 0).
int64_t Round(double x);
int64_t Trunc(double x);
// The nearest 32-bit value.
int32_t ClampInt32(int64_t value);

}  // namespace vexor
