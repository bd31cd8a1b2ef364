// SPDX-License-Identifier: GPL-3.0-or-later
// Wave sounds over SDL2_mixer, each file loaded on its first play and kept.
#include "ui/media/TWavePlayer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {

constexpr int WaveChannel = 0;  // the only one the device allocates

}  // namespace

TWavePlayer::TWavePlayer() : TWavePlayer(TAudioDevice::Shared()) {}

TWavePlayer::TWavePlayer(std::shared_ptr<TAudioDevice> device) : Device(std::move(device)) {}

TWavePlayer::~TWavePlayer() {
  // A chunk must not be freed while the mixer still reads it.
  if (Device->IsOpen()) Mix_HaltChannel(WaveChannel);
  for (auto& [name, chunk] : Chunks)
    if (chunk) Mix_FreeChunk(chunk);
}

std::string TWavePlayer::WavePath(const std::string& fileName) {
  return fileName.find('/') == std::string::npos ? FindDataFile(fileName) : fileName;
}

void TWavePlayer::Play(const std::string& fileName) {
  if (!Device->IsOpen() || fileName.empty()) return;
  auto found = Chunks.find(fileName);
  if (found == Chunks.end()) {
    // The mixer opens the file itself: a pipe or a huge file is refused before it does.
    const std::string path = WavePath(fileName);
    Mix_Chunk* chunk = IsReadableFile(path, TFileKind::Sound) ? Mix_LoadWAV(path.c_str()) : nullptr;
    found = Chunks.emplace(fileName, chunk).first;
  }
  // Playing on the one fixed channel halts whatever it was playing; a file that cannot
  // play still ends the old sound, as any new request does.
  if (found->second)
    Mix_PlayChannel(WaveChannel, found->second, 0);
  else
    Mix_HaltChannel(WaveChannel);
}

std::string TWavePlayer::NowPlaying() const {
  if (!Device->IsOpen() || !Mix_Playing(WaveChannel)) return "";
  const Mix_Chunk* chunk = Mix_GetChunk(WaveChannel);
  for (const auto& [name, loaded] : Chunks)
    if (loaded == chunk) return name;
  return "";
}

void TWavePlayer::Stop() {
  if (Device->IsOpen()) Mix_HaltChannel(WaveChannel);
}

void TWavePlayer::SetVolume(int percent) {
  VolumePercent = std::clamp(percent, 0, 100);
  if (Device->IsOpen()) Mix_Volume(WaveChannel, VolumePercent * MIX_MAX_VOLUME / 100);
}

}  // namespace vexor
