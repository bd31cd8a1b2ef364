// SPDX-License-Identifier: GPL-3.0-or-later
// The music's part of the main window's 100 ms media timer: it keeps the piece looping.
#pragma once

#include "ui/media/TMusicPlayer.h"

namespace vexor {

// Ticks counted between two looks at the player (about 20 seconds).
constexpr int MusicTicksPerLook = 200;

class TMusicTimer {
 public:
  // One tick: the count goes up; past MusicTicksPerLook it starts again from 0 and, when
  // the piece has ended (the player is stopped) and music is on, plays it again from the top.
  void Tick(bool musicOn, TMusicPlayer& music);
  int Ticks() const { return Count; }
  void SetTicks(int ticks) { Count = ticks; }

 private:
  int Count = 0;
};

}  // namespace vexor
