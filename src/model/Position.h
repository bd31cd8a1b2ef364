// SPDX-License-Identifier: GPL-3.0-or-later
// A position: everything that decides what happens next in a game, as plain data that is
// cheap to copy and to compare. The game's state and its 114 zones' records; not the
// world's fixed data, the window's looks, the session or the sound switches.
#pragma once

#include <array>

#include "model/GameState.h"
#include "model/WorldData.h"
#include "model/ZoneRecord.h"

namespace vexor {

class TWorld;

struct TPosition {
  TPlayState State;
  std::array<TZoneState, ZoneCount> Zones{};
  bool operator==(const TPosition&) const = default;
};

// The position of a state and its zones, and setting one back (zones without notice).
TPosition PositionOf(const TPlayState& state, const TWorld& world);
void SetPosition(const TPosition& position, TPlayState& state, TWorld& world);

}  // namespace vexor
