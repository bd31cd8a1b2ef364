// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's way across the map.
#include "model/VexorTile.h"
#include "model/ZoneCursor.h"

#include <gtest/gtest.h>

#include <set>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"

namespace vexor {
namespace {

// Checks where an arrow press takes the cursor from a zone, on the map of a game built with a
// headless view. The fixture turns zone codes into indexes so that single steps can be named by
// code, while the sweeps work on indexes directly. One test compares each step with the zones'
// centres, the other follows the arrows as a graph from zone 0.
class ZoneCursor : public ::testing::Test {
 protected:
  // Declared before Game, which is constructed with it and so is destroyed first.
  THeadlessView View;
  TGame Game{View, 1};
  int I(const char* code) { return Game.World.IndexOf(code); }
  int Go(const char* from, int dx, int dy) { return ZoneInDirection(Game.World, I(from), dx, dy); }
};

TEST_F(ZoneCursor, ArrowsLeadToTheZoneLyingThatWay) {
  // Germany lies east of France, France west of Germany.
  const struct {
    const char* From;
    int Dx, Dy;
    const char* To;
  } cases[] = {{"FRA", 1, 0, "GER"}, {"GER", -1, 0, "FRA"}};
  for (const auto& c : cases) EXPECT_EQ(Go(c.From, c.Dx, c.Dy), I(c.To)) << c.From << " " << c.Dx << "," << c.Dy;
  // Every step goes the way of its arrow.
  for (int from = 0; from < Game.World.Count(); ++from)
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int to = ZoneInDirection(Game.World, from, dx, dy);
      if (to == NoZone) continue;
      const TRect& a = Game.World.Tile(from).Bounds;
      const TRect& b = Game.World.Tile(to).Bounds;
      // Only the pressed axis counts, and the sign makes a right step positive: with dx = -1,
      // centres at 50 and 30 give -1 * (30 - 50) = 20.
      const double moved = dx != 0 ? dx * ((b.Left + b.Width / 2.0) - (a.Left + a.Width / 2.0))
                                   : dy * ((b.Top + b.Height / 2.0) - (a.Top + a.Height / 2.0));
      EXPECT_GT(moved, 0) << Game.World.Tile(from).Code << " -> " << Game.World.Tile(to).Code;
    }
}

TEST_F(ZoneCursor, EveryZoneCanBeReachedAndNothingLiesBeyondTheEdges) {
  // From the first zone the arrows reach every zone of the map.
  std::set<int> seen{0};
  std::vector<int> todo{0};
  while (!todo.empty()) {
    const int from = todo.back();
    todo.pop_back();
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
      if (const int to = ZoneInDirection(Game.World, from, dx, dy); to != NoZone && seen.insert(to).second)
        todo.push_back(to);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), Game.World.Count());
  EXPECT_EQ(ZoneInDirection(Game.World, NoZone, 1, 0), NoZone);
  EXPECT_EQ(ZoneInDirection(Game.World, 0, 0, 0), NoZone);
}

}  // namespace
}  // namespace vexor
