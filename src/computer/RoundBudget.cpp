// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/RoundBudget.h"

namespace vexor {

int64_t TRoundBudget::RoundSize(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target) {
  int64_t units = 0;
  for (int16_t n : source.ActiveUnits) units += n;
  for (int p = 0; p < NationRowCount; ++p)
    if (p != gs.CurrentNation)
      for (int16_t n : target.UnitCounts[p]) units += n;
  return units;
}

bool TRoundBudget::Charge(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target) {
  const int64_t size = RoundSize(gs, source, target);
  // A round may use up the budget exactly: with 100 left, a size of 100 is paid and leaves 0,
  // while 101 is refused and Left stays 100 for smaller rounds.
  if (size > Left) return false;
  Left -= size;
  return true;
}

}  // namespace vexor
