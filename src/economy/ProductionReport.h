// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a nation's last production accounting, as the Production dialog shows them.
#pragma once

#include <cstdint>

#include "model/Nations.h"

namespace vexor {

struct TProductionReport {
  bool Accounted = false;  // false until the first accounting of the program run
  TNation Nation = nUSA;
  int Gross = 0;      // after the production factor and the commitment
  int Repair = 0;     // bomb damage repaired
  int Blockaded = 0;  // lost to enemy submarines, doubled by anti-convoy operations
  int Granted = 0;    // received since the last production, the Vichy share included
  int Net = 0;        // gross less repairs and blockade; may be negative
  int64_t LeftOver = 0;
  int64_t Total = 0;
  bool operator==(const TProductionReport&) const = default;
};

}  // namespace vexor
