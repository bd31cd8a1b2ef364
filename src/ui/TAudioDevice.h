// The sound device the wave and music players share: opened once, with the General MIDI
// soundfont set first, falling back to SDL's dummy driver on a machine without a sound
// card, and simply closed (silent) when nothing opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vexor {

// Debian's General MIDI soundfont (package timgm6mb-soundfont).
inline constexpr const char* DebianSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";

struct TAudioOptions {
  // Tried in order; "" is SDL's own choice (SDL_AUDIODRIVER or the first that works).
  std::vector<std::string> Drivers = {"", "dummy"};
  // The soundfont MIDI music is played with; "" takes Debian's when it is there and
  // otherwise leaves the search to SDL_mixer.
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
