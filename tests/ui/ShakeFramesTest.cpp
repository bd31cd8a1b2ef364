// SPDX-License-Identifier: GPL-3.0-or-later
// The shaking zone's frames: their shape, and chance from the dice they are given.
#include <gtest/gtest.h>

#include "ui/media/ShakeFrames.h"

namespace vexor {
namespace {

// Builds lists of shake frames from seeded dice and checks them from the first frame to the last.
// A bombing gives thirty moving frames with a shrinking circle, a bombardment gives twenty with
// Shaking set, and both close with one extra frame at offset zero. Equal seeds must give equal
// offsets, and the dice count their own draws.
TEST(ShakeFrames, ABombingShakesWhileItsCircleShrinksThenPutsTheZoneBack) {
  TRandom dice(3);
  const std::vector<TShakeFrame> frames = BombingFrames(dice);
  ASSERT_EQ(frames.size(), 31u);
  for (int i = 0; i < 30; ++i) {
    const TShakeFrame& f = frames[static_cast<size_t>(i)];
    // Runs from 30 at i = 0 down to 1 at i = 29; zero is left to the closing frame.
    EXPECT_EQ(f.Radius, 30 - i);
    EXPECT_EQ(f.HoldMs, 15);
    EXPECT_FALSE(f.Shaking);
    EXPECT_GE(f.Dx, -2);
    EXPECT_LE(f.Dx, 2);
    EXPECT_GE(f.Dy, -2);
    EXPECT_LE(f.Dy, 2);
  }
  const TShakeFrame& last = frames.back();
  EXPECT_EQ(last.Dx, 0);
  EXPECT_EQ(last.Dy, 0);
  EXPECT_EQ(last.Radius, 0);
  EXPECT_EQ(last.HoldMs, 0);
}

TEST(ShakeFrames, ABombardmentShakesWithTheRowsHiddenThenPutsTheZoneBack) {
  TRandom dice(3);
  const std::vector<TShakeFrame> frames = BombardmentFrames(dice);
  ASSERT_EQ(frames.size(), 21u);
  for (int i = 0; i < 20; ++i) {
    const TShakeFrame& f = frames[static_cast<size_t>(i)];
    EXPECT_TRUE(f.Shaking);
    EXPECT_EQ(f.Radius, 0);
    EXPECT_EQ(f.HoldMs, 20);
    EXPECT_GE(f.Dx, -5);
    EXPECT_LE(f.Dx, 5);
    EXPECT_GE(f.Dy, -5);
    EXPECT_LE(f.Dy, 5);
  }
  EXPECT_FALSE(frames.back().Shaking);
  EXPECT_EQ(frames.back().Dx, 0);
  EXPECT_EQ(frames.back().Dy, 0);
}

TEST(ShakeFrames, TheOffsetsComeFromTheDiceGiven) {
  TRandom a(9), b(9);
  const auto first = BombardmentFrames(a);
  const auto second = BombardmentFrames(b);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].Dx, second[i].Dx);
    EXPECT_EQ(first[i].Dy, second[i].Dy);
  }
  // Twenty shaking frames take a Dx and a Dy, 20 * 2 = 40, so the closing frame must draw nothing.
  EXPECT_EQ(a.Draws(), 40u);  // two a frame, from these dice and no others
}

}  // namespace
}  // namespace vexor
