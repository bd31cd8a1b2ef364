// SPDX-License-Identifier: GPL-3.0-or-later
// The continuity of the shared game: fixed settings, the history the two have in common,
// then the position.
#include "flow/NetworkContinuity.h"

#include <algorithm>
#include <cstddef>

namespace vexor {

namespace {

bool SameSettings(const TGameState& a, const TGameState& b) {
  for (int n = 0; n < NationCount; ++n) {
    const TNationState &x = a.Nations[n], &y = b.Nations[n];
    if (x.Computer != y.Computer || !(x.Randomness == y.Randomness) || !(x.ProductionFactor == y.ProductionFactor))
      return false;
  }
  return true;
}

// The records of the game turns both have. A game turn's production record is filled in
// nation by nation as their turns start, so in the last record both have, the earlier
// position may still show a 0 where the later one has a figure.
bool SameHistory(const TGameState& earlier, const TGameState& later) {
  const size_t common = std::min(earlier.ValueHistory.size(), later.ValueHistory.size());
  if (!std::equal(earlier.ValueHistory.begin(), earlier.ValueHistory.begin() + static_cast<std::ptrdiff_t>(common),
                  later.ValueHistory.begin()))
    return false;
  const size_t produced = std::min(earlier.ProductionHistory.size(), later.ProductionHistory.size());
  for (size_t t = 0; t < produced; ++t)
    for (int n = 0; n < NationCount; ++n) {
      const int16_t e = earlier.ProductionHistory[t][n], l = later.ProductionHistory[t][n];
      if (e != l && !(t + 1 == produced && e == 0)) return false;
    }
  return true;
}

}  // namespace

int NetworkGamePosition(const TGameState& gs) {
  // Step 1 is written when the USA's turn ends, before Germany's turn start raises Turn.
  return gs.Turn * NationCount + (gs.TurnStep <= 1 ? NationCount : gs.TurnStep - 1);
}

TContinuity Continuity(const TGameState& memory, const TGameState& file) {
  if (!SameSettings(memory, file)) return TContinuity::Different;
  const bool behind = NetworkGamePosition(file) < NetworkGamePosition(memory);
  if (!(behind ? SameHistory(file, memory) : SameHistory(memory, file))) return TContinuity::Different;
  return behind ? TContinuity::Older : TContinuity::Continues;
}

}  // namespace vexor
