// Plays the game's wave files through SDL2_mixer: asynchronously, one sound at a time (a
// new sound cuts off the one still playing), and silently when a file is missing or no
// audio device opens.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace vexor {

class TSoundPlayer {
 public:
  // Opens the audio device; on a machine without a sound card, the dummy driver.
  TSoundPlayer();
  ~TSoundPlayer();
  TSoundPlayer(const TSoundPlayer&) = delete;
  TSoundPlayer& operator=(const TSoundPlayer&) = delete;

  bool IsOpen() const { return Open; }
  // A file name without a folder is looked for among the shipped files; one with a folder
  // is used as it stands.
  void Play(const std::string& fileName);
  // The path a sound file name is played from.
  static std::string SoundPath(const std::string& fileName);

 private:
  bool Open = false;
  std::map<std::string, Mix_Chunk*> Chunks;  // loaded once; nullptr for files that did not load
};

}  // namespace vexor
