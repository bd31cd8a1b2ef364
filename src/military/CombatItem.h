// SPDX-License-Identifier: GPL-3.0-or-later
// One unit taking part in a battle round or a kamikaze attack.
#pragma once

#include <array>
#include <cstdint>

namespace vexor {

struct TCombatItem {
  uint8_t ItemNation = 0;  // 0..7, 7 for a neutral unit
  bool Fired = false;      // has fired in this round, or may no longer fire
  bool Destroyed = false;
  uint8_t ItemType = 0;            // TUnitType
  std::array<int16_t, 2> Cargo{};  // infantry and armor aboard; non-zero only for transports
};

}  // namespace vexor
