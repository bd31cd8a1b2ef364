// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vexor {

TRandom::TRandom() { SeedFromClock(); }

void TRandom::Seed(uint64_t seed) {
  SeedValue = seed;
  DrawCount = 0;
  // mt19937's seeding from one 32-bit word is fully specified by the standard, so the
  // 64-bit seed is folded into one word (its halves xor-ed). Seeds whose halves fold alike
  // play the same game: 0 and 4294967297 (2^32 + 1) do. Every recorded game depends on
  // this folding, so it stays.
  Engine.seed(static_cast<uint32_t>(seed ^ (seed >> 32)));
}

void TRandom::SeedFromClock() {
  Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int TRandom::Random(int n) {
  if (n <= 0) return 0;
  ++DrawCount;
  const uint32_t range = static_cast<uint32_t>(n);
  const uint64_t span = uint64_t{1} << 32;
  const uint64_t limit = span - span % range;  // largest multiple of range not above 2^32
  uint64_t draw;
  do {
    draw = Engine();
  } while (draw >= limit);
  return static_cast<int>(draw % range);
}

double TRandom::RandomReal() {
  ++DrawCount;
  return static_cast<double>(Engine()) / 4294967296.0;
}

namespace {
// A real beyond the 64-bit range (resources of 1e38, say) gives the nearest end of it, and
// NaN gives 0: converting either directly is undefined and wraps on every machine we know.
int64_t Clamped(double x) {
  constexpr double Top = 9223372036854775807.0;  // 2^63, as a double
  if (std::isnan(x)) return 0;
  if (x >= Top) return std::numeric_limits<int64_t>::max();
  if (x <= -Top) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}
}  // namespace

int64_t Round(double x) { return Clamped(std::nearbyint(x)); }
int64_t Trunc(double x) { return Clamped(std::trunc(x)); }

int32_t ClampInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace vexor
