// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ZoneCursor.h"

#include <cmath>
#include <limits>

#include "model/VexorTile.h"

namespace vexor {

namespace {

// Compares zones by the centres of their rectangles: each offset is split into a part along the
// wanted direction and a part across it, and the lowest weighted sum wins.
struct TCentre {
  double X, Y;
};

TCentre Centre(const TVexorTileBase& zone) {
  return {zone.Bounds.Left + zone.Bounds.Width / 2.0, zone.Bounds.Top + zone.Bounds.Height / 2.0};
}

}  // namespace

int ZoneInDirection(const TWorld& world, int from, int dx, int dy) {
  if (from < 0 || from >= world.Count() || (dx == 0 && dy == 0)) return NoZone;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  const TCentre here = Centre(world.Tile(from));
  const double tan60 = std::sqrt(3.0);
  int best = NoZone;
  double bestScore = std::numeric_limits<double>::infinity();
  for (int i = 0; i < world.Count(); ++i) {
    if (i == from) continue;
    const TCentre there = Centre(world.Tile(i));
    const double vx = there.X - here.X, vy = there.Y - here.Y;
    const double along = vx * ux + vy * uy;
    const double across = std::abs(vx * uy - vy * ux);
    // With 10 along, 17 across passes, as 10 * tan60 is about 17.3, and 18 does not. A zone with
    // the same centre has along 0 and drops out.
    if (along <= 0 || across > along * tan60) continue;
    const double score = along + 2 * across;
    // Strictly less, so of zones with equal scores the lowest index stays.
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace vexor
