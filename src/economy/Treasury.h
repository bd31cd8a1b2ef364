// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number views of a treasury and the 16-bit fields that hold such numbers.
#pragma once

#include <cstdint>
#include <string>

namespace vexor {

class TGame;

// The nearest value a 16-bit field can hold: saved games keep counts, grants and history
// values in 16 bits, and a value that does not fit must not wrap to the other sign.
int16_t ClampInt16(int64_t value);
// A treasury as a whole number for a 16-bit field (StartResources, the Build Forces
// dialog's resource counts): truncated, then clamped.
int16_t TreasuryInt16(double resources);

// The status bar's resource display for the current nation.
struct TResourceDisplay {
  int64_t Value = 0;     // the treasury, truncated
  int GaugePercent = 0;  // left of the turn's starting treasury, 0..100
  std::string Hint;      // "<value> Resources"
};
TResourceDisplay ResourceDisplay(const TGame& game);

}  // namespace vexor
