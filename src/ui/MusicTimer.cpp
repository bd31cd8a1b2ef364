// Looping the music from the media timer.
#include "ui/MusicTimer.h"

namespace vexor {

void MusicTimerTick(TGameState& state, TMusicPlayer& music) {
  if (++state.MusicTicks <= MusicTicksPerLook) return;
  state.MusicTicks = 0;
  // Play rewinds a piece that has ended, so it starts again: a pause of up to about 20 s
  // between the end and the restart. A paused piece (music switched off) stays paused.
  if (music.IsStopped() && state.MusicOn) music.Play();
}

}  // namespace vexor
