// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI music over SDL2_mixer and its FluidSynth back end.
#include "ui/media/TMusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>

#include <chrono>
#include <utility>

#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"

namespace vexor {

TMusicPlayer::TMusicPlayer() : Device(TAudioDevice::Shared()) {
  if (!Device->IsOpen()) return;
  PendingPath = FindDataFile("DODIVO.MID");
}

void TMusicPlayer::StartLoading() const {
  if (PendingPath.empty()) return;
  // The mixer opens the file itself: a pipe or a huge file is refused before it does.
  Loading = std::async(std::launch::async, [path = std::exchange(PendingPath, {})] {
    return IsReadableFile(path, TFileKind::Music) ? Mix_LoadMUS(path.c_str()) : nullptr;
  });
}

Mix_Music* TMusicPlayer::Ready() const {
  StartLoading();
  if (Loading.valid()) Music = Loading.get();
  return Music;
}

bool TMusicPlayer::Loaded() const {
  if (!PendingPath.empty()) return false;
  return !Loading.valid() || Loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TMusicPlayer::PlayWhenLoaded() {
  PlayWanted = true;
  Poll();
}

void TMusicPlayer::Poll() {
  if (!PlayWanted || !Loaded()) return;
  PlayWanted = false;
  Play();
}

TMusicPlayer::TMusicPlayer(std::shared_ptr<TAudioDevice> device, const std::string& fileName)
    : Device(std::move(device)) {
  if (!Device->IsOpen() || fileName.empty()) return;
  const std::string path = fileName.find('/') == std::string::npos ? FindDataFile(fileName) : fileName;
  // The mixer opens the file itself: a pipe or a huge file is refused before it does.
  if (IsReadableFile(path, TFileKind::Music)) Music = Mix_LoadMUS(path.c_str());
}

TMusicPlayer::~TMusicPlayer() {
  // A piece never begun is not read only to be freed.
  if (!PendingPath.empty() || !Ready()) return;
  Mix_HaltMusic();
  Mix_FreeMusic(Music);
}

void TMusicPlayer::Play() {
  switch (Mode()) {
    case TMusicMode::Paused:
      Resume();
      break;
    case TMusicMode::Stopped:
      // Once played to its end the piece is stopped: playing again starts it from the top.
      Mix_PlayMusic(Music, 1);
      break;
    case TMusicMode::NotReady:
    case TMusicMode::Playing:
      break;
  }
}

void TMusicPlayer::Pause() {
  PlayWanted = false;
  if (Mode() == TMusicMode::Paused) {
    Resume();
  } else if (Mode() == TMusicMode::Playing) {
    Mix_PauseMusic();
    Paused = true;
  }
}

void TMusicPlayer::Resume() {
  if (Mode() != TMusicMode::Paused) return;
  Mix_ResumeMusic();
  Paused = false;
}

void TMusicPlayer::Stop() {
  PlayWanted = false;
  if (!PendingPath.empty() || !Ready()) return;
  Mix_HaltMusic();
  // A stop ends a pause, and the next play must not start out paused.
  Mix_ResumeMusic();
  Paused = false;
}

void TMusicPlayer::SetVolume(int percent) {
  VolumePercent = std::clamp(percent, 0, 100);
  if (Device && Device->IsOpen()) Mix_VolumeMusic(VolumePercent * MIX_MAX_VOLUME / 100);
}

TMusicMode TMusicPlayer::Mode() const {
  if (!Ready()) return TMusicMode::NotReady;
  if (Paused) return TMusicMode::Paused;
  return Mix_PlayingMusic() ? TMusicMode::Playing : TMusicMode::Stopped;
}

}  // namespace vexor
