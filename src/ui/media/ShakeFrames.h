// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a shaking zone: a bombing run's shake under a shrinking explosion circle,
// a bombardment's shake with the unit rows hidden. The offsets are a look only and come
// from the view's own dice.
#pragma once

#include <vector>

#include "model/Random.h"

namespace vexor {

struct TShakeFrame {
  int Dx = 0, Dy = 0;    // the zone drawn moved by so many pixels
  int HoldMs = 0;        // and held so long
  int Radius = 0;        // the explosion circle's radius, none at 0
  bool Shaking = false;  // the unit rows above the active stack hidden
};

// 30 frames of offsets -2..2 held 15 ms, the circle from radius 30 down by one a frame; then
// the zone back in place without a circle.
std::vector<TShakeFrame> BombingFrames(TRandom& dice);
// 20 frames of offsets -5..5 held 20 ms with the rows hidden; then the zone back in place.
std::vector<TShakeFrame> BombardmentFrames(TRandom& dice);

}  // namespace vexor
