// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing SDL audio and the mixer.
#include "ui/media/TAudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <filesystem>

namespace vexor {

namespace {

constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 1024;  // about 23 ms: a sound starts as its moment comes

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library prints its own errors to stderr while SDL probes the devices: eight
// lines on a machine without a sound card, where the game simply plays silently. SDL
// loads the library itself; opened here first (and kept), it is the same copy SDL gets.
void SilenceAlsaErrors() {
  using THandler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  using TSetHandler = int (*)(THandler);
  if (auto set = reinterpret_cast<TSetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

bool OpenOn(const std::string& driver) {
  // The environment's SDL_AUDIODRIVER outranks a plain hint, so a fallback must override.
  if (driver.empty())
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(OutputRate, MIX_DEFAULT_FORMAT, OutputChannels, BufferFrames) == 0) return true;
  // SDL does not fall back by itself: close and let the caller try the next driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::string DefaultSoundFont() {
  std::error_code ec;
  for (const char* path : {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return "";
}

TAudioDevice::TAudioDevice(const TAudioOptions& options) {
  SDL_SetMainReady();
  // Audio brings SDL's events, which would catch SIGINT and SIGTERM and turn them into
  // quit events nobody reads: the program would no longer end when the system asks.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SilenceAlsaErrors();
  // The soundfont must be known before the device opens; set later it plays silence.
  const std::string soundFont = options.SoundFont.empty() ? DefaultSoundFont() : options.SoundFont;
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  for (const std::string& driver : options.Drivers) {
    Open = OpenOn(driver);
    if (Open) break;
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!Open) return;
  if (const char* name = SDL_GetCurrentAudioDriver()) DriverName = name;
  // One channel for the wave sounds: a new sound always cuts off the one still playing.
  Mix_AllocateChannels(1);
}

TAudioDevice::~TAudioDevice() {
  if (!Open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<TAudioDevice> TAudioDevice::Shared() {
  static std::weak_ptr<TAudioDevice> shared;
  std::shared_ptr<TAudioDevice> device = shared.lock();
  if (!device) {
    device = std::make_shared<TAudioDevice>();
    shared = device;
  }
  return device;
}

}  // namespace vexor
