// SPDX-License-Identifier: GPL-3.0-or-later
// The map's keyboard cursor: which zone an arrow key leads to, by where the zones lie.
#pragma once

#include "model/World.h"

namespace vexor {

// The zone the cursor moves to from zone `from` for the direction (dx, dy), each -1, 0 or
// 1 (screen directions: dy = 1 is down). The candidates are the zones whose centres lie
// within 60 degrees of the direction; the nearest wins, a step off the direction counting
// twice its length. NoZone when no zone lies that way (or from names no zone).
int ZoneInDirection(const TWorld& world, int from, int dx, int dy);

}  // namespace vexor
