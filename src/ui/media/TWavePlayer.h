// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game's wave files: asynchronously, on one channel (a new sound cuts off the one
// still playing), silently when the file is missing or no audio device opened.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/media/TAudioDevice.h"

struct Mix_Chunk;

namespace vexor {

class TWavePlayer {
 public:
  // On the program's shared device.
  TWavePlayer();
  explicit TWavePlayer(std::shared_ptr<TAudioDevice> device);
  ~TWavePlayer();
  TWavePlayer(const TWavePlayer&) = delete;
  TWavePlayer& operator=(const TWavePlayer&) = delete;

  // Returns at once; the sound plays on while the program goes on.
  void Play(const std::string& fileName);
  // The file name of the sound still playing, "" when all is quiet.
  std::string NowPlaying() const;
  void Stop();
  // The loudness of the sounds, 0 (silent) to 100 (as recorded), kept for the device.
  void SetVolume(int percent);
  int Volume() const { return VolumePercent; }

  // A name without a folder is one of the shipped files; a name with one is used unchanged.
  static std::string WavePath(const std::string& fileName);

 private:
  std::shared_ptr<TAudioDevice> Device;
  int VolumePercent = 100;
  std::map<std::string, Mix_Chunk*> Chunks;  // by file name, loaded once; nullptr when unplayable
};

}  // namespace vexor
