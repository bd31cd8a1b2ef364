// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number views of a treasury and the 16-bit fields that hold such numbers.
#include "economy/Treasury.h"

#include <algorithm>
#include <limits>

#include "flow/Game.h"

namespace vexor {

int16_t ClampInt16(int64_t value) {
  return static_cast<int16_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int16_t TreasuryInt16(double resources) { return ClampInt16(Trunc(resources)); }

TResourceDisplay ResourceDisplay(const TGame& game) {
  TResourceDisplay d;
  d.Value = Trunc(game.Current().Resources);
  const int start = game.State.StartResources;
  if (start >= 1) {
    // A treasury above the clamped starting mark would read over 100 %; the gauge is full.
    const int64_t percent = Round(static_cast<double>(d.Value) / start * 100.0);
    d.GaugePercent = static_cast<int>(std::clamp<int64_t>(percent, 0, 100));
  }
  d.Hint = std::to_string(d.Value) + " Resources";
  return d;
}

}  // namespace vexor
