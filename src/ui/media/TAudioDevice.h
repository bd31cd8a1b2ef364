// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device the wave and music players share: opened once, with the General MIDI
// soundfont set first, falling back to SDL's dummy driver on a machine without a sound
// card, and simply closed (silent) when nothing opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vexor {

// The system's General MIDI soundfont at its standard place, kept by whichever soundfont
// package provides it (timgm6mb-soundfont the sf3, fluid-soundfont-gm the sf2); "" if none.
std::string DefaultSoundFont();

struct TAudioOptions {
  // Tried in order; "" is SDL's own choice (SDL_AUDIODRIVER or the first that works).
  std::vector<std::string> Drivers = {"", "dummy"};
  // The soundfont MIDI music is played with; "" takes the system's default one when it is
  // there and otherwise leaves the search to SDL_mixer.
  std::string SoundFont;
};

class TAudioDevice {
 public:
  explicit TAudioDevice(const TAudioOptions& options = TAudioOptions());
  ~TAudioDevice();
  TAudioDevice(const TAudioDevice&) = delete;
  TAudioDevice& operator=(const TAudioDevice&) = delete;

  bool IsOpen() const { return Open; }
  // The SDL driver the device runs on ("alsa", "pulseaudio", "dummy"...), "" when closed.
  const std::string& Driver() const { return DriverName; }

  // The one device of the program: opened by the first player that asks, closed when the
  // last one lets go.
  static std::shared_ptr<TAudioDevice> Shared();

 private:
  bool Open = false;
  std::string DriverName;
};

}  // namespace vexor
