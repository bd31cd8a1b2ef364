// Wave sounds over SDL2_mixer.
#include "ui/TSoundPlayer.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include "model/ProgramDirectory.h"

namespace vexor {

namespace {

// Opens the audio device once and plays cached sounds on a single channel. Open gates everything:
// while it is false, Play and the destructor return at once. The destructor stops the channel
// before freeing the chunks it may be playing, then closes the mixer and the audio subsystem.
constexpr int SoundChannel = 0;  // the one channel: a new sound cuts off the last

bool OpenAudio() {
  return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

TSoundPlayer::TSoundPlayer() {
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Open = OpenAudio();
  if (!Open) {
    // No sound card: SDL does not fall back by itself.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL picks its driver when the subsystem starts, so the hint must come after the shutdown and
    // before the second start.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Open = OpenAudio();
  }
  if (!Open) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
}

TSoundPlayer::~TSoundPlayer() {
  if (!Open) return;
  Mix_HaltChannel(SoundChannel);
  for (auto& [name, chunk] : Chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string TSoundPlayer::SoundPath(const std::string& fileName) {
  return fileName.find('/') == std::string::npos ? FindDataFile(fileName) : fileName;
}

void TSoundPlayer::Play(const std::string& fileName) {
  if (!Open || fileName.empty()) return;
  // The key is the name as given, before SoundPath resolves it.
  auto found = Chunks.find(fileName);
  if (found == Chunks.end())
    found = Chunks.emplace(fileName, Mix_LoadWAV(SoundPath(fileName).c_str())).first;
  if (found->second) Mix_PlayChannel(SoundChannel, found->second, 0);
}

}  // namespace vexor
