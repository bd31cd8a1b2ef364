// The background music's player ("soundtrack", the piece "DODIVO.MID"): play, pause and
// resume, stop, and whether it has stopped. Silent until the music player takes this
// place; the main window already drives it as the music rules ask.
#pragma once

namespace vexor {

class TSoundtrack {
 public:
  // Plays from where a pause left it, or from the start when it has ended.
  void Play() {}
  // Pauses a playing piece; resumes a paused one.
  void Pause() {}
  void Stop() {}
  bool IsStopped() const { return true; }
};

}  // namespace vexor
