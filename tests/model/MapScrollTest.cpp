// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/MapScroll.h"
#include "model/WorldData.h"

namespace vexor {
namespace {

// Checks the arithmetic of scrolling the map: bringing a zone into view, showing the edge buttons
// and dragging on the locator. The expected numbers rest on a map 2650 wide. A locator drag needs
// LocatorScale first, as the other two locator functions take its result.
TEST(MapScroll, GoToZoneNearTheStartScrollsToTheStart) {
  EXPECT_EQ(GoToZoneScroll(0, 800, MapWidth), 0);
  EXPECT_EQ(GoToZoneScroll(399, 800, MapWidth), 0);
}

TEST(MapScroll, GoToZoneInTheMiddleScrollsInProportion) {
  // (2650 - 800) / 2650 x 1416 = 988.5...
  EXPECT_EQ(GoToZoneScroll(1416, 800, MapWidth), 988);
  // 1850 / 2650 x 400 = 279.2, and the fraction is dropped. At 399, less than half the view from
  // the start, the result is 0 instead.
  EXPECT_EQ(GoToZoneScroll(400, 800, MapWidth), 279);
}

TEST(MapScroll, GoToZoneNearTheEndScrollsToTheEnd) {
  EXPECT_EQ(GoToZoneScroll(2250, 800, MapWidth), 1850);
  EXPECT_EQ(GoToZoneScroll(2520, 800, MapWidth), 1850);
  // A view larger than the map has nothing to scroll.
  EXPECT_EQ(GoToZoneScroll(1000, 3000, MapWidth), 0);
}

TEST(MapScroll, EdgeButtonsFollowThePosition) {
  EXPECT_TRUE(EdgeButtonsVisible(10, MapWidth, 1000).Left);
  EXPECT_FALSE(EdgeButtonsVisible(11, MapWidth, 1000).Left);
  EXPECT_FALSE(EdgeButtonsVisible(1639, MapWidth, 1000).Right);
  // The right button appears within 10 of the last position: 2650 - 1000 - 10 = 1640.
  EXPECT_TRUE(EdgeButtonsVisible(1640, MapWidth, 1000).Right);
}

TEST(MapScroll, AWindowWiderThanTheMapShowsBothEdgeButtons) {
  const TEdgeButtons both = EdgeButtonsVisible(0, MapWidth, 2700);
  EXPECT_TRUE(both.Left);
  EXPECT_TRUE(both.Right);
}

TEST(MapScroll, LocatorScaleOfTheMainWindowsMap) {
  // (2650 + 622) / 97 = 33.73, so the view width counts as well as the map's.
  EXPECT_NEAR(LocatorScale(MapWidth, 622, 97), 33.73, 0.01);
  EXPECT_EQ(LocatorScale(0, 622, 97), 0.0f);
}

TEST(MapScroll, LocatorDragScrollsToTheMousePosition) {
  const float scale = LocatorScale(MapWidth, 622, 97);
  // 50 x 33.73 = 1686.6, less the view of 622 gives 1064.6, cut to 1064.
  EXPECT_EQ(LocatorMouse(50, scale, 622), 1064);
  EXPECT_EQ(LocatorScrollPosition(50, scale, 622, MapWidth), 1064);
}

TEST(MapScroll, LocatorDragNearTheStartGivesZeroAndBeyondTheEndTheRange) {
  const float scale = LocatorScale(MapWidth, 622, 97);
  EXPECT_LT(LocatorMouse(5, scale, 622), 0);
  EXPECT_EQ(LocatorScrollPosition(5, scale, 622, MapWidth), 0);
  EXPECT_EQ(LocatorScrollPosition(-20, scale, 622, MapWidth), 0);
  // The upper limit is the full map width, not the width less the view.
  EXPECT_EQ(LocatorScrollPosition(200, scale, 622, MapWidth), MapWidth);
}

}  // namespace
}  // namespace vexor
