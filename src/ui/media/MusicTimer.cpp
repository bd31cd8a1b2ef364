// SPDX-License-Identifier: GPL-3.0-or-later
// Looping the music from the media timer.
#include "ui/media/MusicTimer.h"

namespace vexor {

void TMusicTimer::Tick(bool musicOn, TMusicPlayer& music) {
  if (++Count <= MusicTicksPerLook) return;
  Count = 0;
  // Play rewinds a piece that has ended, so it starts again: a pause of up to about 20 s
  // between the end and the restart. A paused piece (music switched off) stays paused.
  if (music.IsStopped() && musicOn) music.Play();
}

}  // namespace vexor
