// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/ShakeFrames.h"

namespace vexor {

namespace {

constexpr int BombingRadius = 30;
constexpr int BombingFrameMs = 15;
constexpr int BombardmentFrameCount = 20;
constexpr int BombardmentFrameMs = 20;

}  // namespace

std::vector<TShakeFrame> BombingFrames(TRandom& dice) {
  std::vector<TShakeFrame> frames;
  // The radius is also the frame counter: 30 down to 1 gives 30 frames, 450 ms in all.
  for (int radius = BombingRadius; radius > 0; --radius) {
    const int dx = dice.Random(5) - 2;
    const int dy = dice.Random(5) - 2;
    frames.push_back({dx, dy, BombingFrameMs, radius, false});
  }
  // A default frame has no offset, circle or hidden rows, which is what ends the shake.
  frames.push_back({});
  return frames;
}

std::vector<TShakeFrame> BombardmentFrames(TRandom& dice) {
  std::vector<TShakeFrame> frames;
  for (int i = 0; i < BombardmentFrameCount; ++i) {
    const int dx = dice.Random(11) - 5;
    const int dy = dice.Random(11) - 5;
    // Radius 0 means no circle; 20 frames of 20 ms last 400 ms.
    frames.push_back({dx, dy, BombardmentFrameMs, 0, true});
  }
  frames.push_back({});
  return frames;
}

}  // namespace vexor
