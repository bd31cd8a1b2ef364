// SPDX-License-Identifier: GPL-3.0-or-later
// The music's part of the main window's 100 ms media timer: it keeps the piece looping.
#pragma once

#include "flow/Game.h"
#include "ui/media/TMusicPlayer.h"

namespace vexor {

// Ticks counted between two looks at the player (about 20 seconds).
constexpr int MusicTicksPerLook = 200;

// One tick: MusicTicks counts up; past MusicTicksPerLook it starts again from 0 and, when
// the piece has ended (the player is stopped) and music is on, plays it again from the top.
void MusicTimerTick(TGame& game, TMusicPlayer& music);

}  // namespace vexor
