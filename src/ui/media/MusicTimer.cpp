// SPDX-License-Identifier: GPL-3.0-or-later
// Looping the music from the media timer.
#include "ui/media/MusicTimer.h"

namespace vexor {

void MusicTimerTick(TGame& game, TMusicPlayer& music) {
  if (!game.MusicTick(MusicTicksPerLook)) return;
  // Play rewinds a piece that has ended, so it starts again: a pause of up to about 20 s
  // between the end and the restart. A paused piece (music switched off) stays paused.
  if (music.IsStopped() && game.State.MusicOn) music.Play();
}

}  // namespace vexor
