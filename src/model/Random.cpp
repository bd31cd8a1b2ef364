#include "model/Random.h"

#include <chrono>
#include <cmath>

namespace vexor {

TRandom::TRandom() { SeedFromClock(); }

void TRandom::Seed(uint64_t seed) {
  SeedValue = seed;
  DrawCount = 0;
  // mt19937's seeding from one 32-bit word is fully specified by the standard; fold the
  // upper half in so 64-bit seeds stay distinct.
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

int64_t Round(double x) { return static_cast<int64_t>(std::nearbyint(x)); }
int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }

}  // namespace vexor
