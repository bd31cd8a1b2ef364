// SPDX-License-Identifier: GPL-3.0-or-later
// The background music's player (the soundtrack, "DODIVO.MID"), a media player in small:
// play (from the start once the piece has ended), pause and resume, stop, and its mode.
// Silent, never failing, when the file, the soundfont or the audio device is missing.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "ui/media/TAudioDevice.h"

// SDL_mixer's own name for a piece, declared here to keep SDL's headers out of this one.
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace vexor {

enum class TMusicMode { NotReady, Stopped, Playing, Paused };

class TMusicPlayer {
 public:
  // The game's piece on the program's shared device, read on a thread of its own once
  // StartLoading is called: the soundfont takes a moment to load, and the program's first
  // picture should neither wait for it nor share the machine with it.
  TMusicPlayer();
  // A name without a folder is one of the shipped files; a name with one is used unchanged.
  TMusicPlayer(std::shared_ptr<TAudioDevice> device, const std::string& fileName);
  ~TMusicPlayer();
  TMusicPlayer(const TMusicPlayer&) = delete;
  TMusicPlayer& operator=(const TMusicPlayer&) = delete;

  // Resumes a paused piece, starts a stopped or ended one from the beginning, leaves a
  // playing one alone.
  void Play();
  // Pauses a playing piece; resumes a paused one.
  void Pause();
  void Resume();
  void Stop();
  TMusicMode Mode() const;
  // The music's loudness, 0 (silent) to 100; never waits for the piece.
  void SetVolume(int percent);
  int Volume() const { return VolumePercent; }
  bool IsStopped() const { return Mode() == TMusicMode::Stopped; }
  // Every call above waits for the piece to be read; these two never wait. Loaded: the
  // piece has been read (or failed to be). PlayWhenLoaded: plays now if it has been,
  // else once Poll (called from a timer) finds it read.
  bool Loaded() const;
  void PlayWhenLoaded();
  void Poll();
  // Begins reading the game's piece; once is enough, and the calls above that wait begin it.
  void StartLoading() const;

 private:
  Mix_Music* Ready() const;
  std::shared_ptr<TAudioDevice> Device;
  mutable std::string PendingPath;  // the game's piece until its reading begins
  mutable std::future<Mix_Music*> Loading;
  mutable Mix_Music* Music = nullptr;
  bool PlayWanted = false;
  int VolumePercent = 100;
  bool Paused = false;  // ours: SDL_mixer's own flag outlives a stop
};

}  // namespace vexor
