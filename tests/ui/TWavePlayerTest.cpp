// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player: sounds play asynchronously on one channel, a new sound cuts off the one
// still playing, and a missing or broken file is silent, never an error.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <SDL_mixer.h>

#include "model/ProgramDirectory.h"
#include "support/TempDir.h"
#include "ui/MixerTap.h"
#include "ui/media/TWavePlayer.h"

namespace vexor {
namespace {

std::shared_ptr<TAudioDevice> Dummy() {
  TAudioOptions options;
  options.Drivers = {"dummy"};
  auto device = std::make_shared<TAudioDevice>(options);
  EXPECT_TRUE(device->IsOpen());
  return device;
}

long long MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Waits until no sound plays, at most timeoutMs; returns the milliseconds waited.
long long WaitUntilQuiet(const TWavePlayer& waves, int timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  while (!waves.NowPlaying().empty() && MsSince(start) < timeoutMs) SDL_Delay(20);
  return MsSince(start);
}

TEST(TWavePlayer, PlaysAShippedSoundAndReturnsAtOnce) {
  auto device = Dummy();
  TWavePlayer waves(device);
  test::TMixerTap tap;
  EXPECT_LT(tap.Listen(100), 1.0);
  const auto start = std::chrono::steady_clock::now();
  waves.Play("BLAST.WAV");
  EXPECT_LT(MsSince(start), 300);  // the 0.8 s sound plays on after the call
  EXPECT_EQ(waves.NowPlaying(), "BLAST.WAV");
  EXPECT_GT(tap.Listen(200), 200.0);
  // It plays to its end by itself and all is quiet again.
  EXPECT_LT(WaitUntilQuiet(waves, 5000), 5000);
  EXPECT_GE(MsSince(start), 700);
  EXPECT_LT(tap.Listen(100), 1.0);
}

TEST(TWavePlayer, EveryShippedSoundLoadsAndPlays) {
  auto device = Dummy();
  TWavePlayer waves(device);
  for (const char* name : {"GOODMOV.WAV", "CONQUER.WAV", "BLAST.WAV", "AAFIRE.WAV", "BOMB.WAV", "BOMBARD.WAV",
                           "EXPLOSIO.WAV", "DRUM.WAV"}) {
    waves.Play(name);
    EXPECT_EQ(waves.NowPlaying(), name);
  }
}

TEST(TWavePlayer, ANewSoundCutsOffTheOneStillPlaying) {
  auto device = Dummy();
  TWavePlayer waves(device);
  waves.Play("EXPLOSIO.WAV");  // 4 s long
  SDL_Delay(100);
  waves.Play("GOODMOV.WAV");  // half a second
  EXPECT_EQ(waves.NowPlaying(), "GOODMOV.WAV");
  EXPECT_EQ(Mix_Playing(-1), 1);  // one sound at a time
  // The blast does not come back once the step is over, long before it would have ended.
  EXPECT_LT(WaitUntilQuiet(waves, 3000), 3000);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(TWavePlayer, TheSameSoundAgainStartsOver) {
  auto device = Dummy();
  TWavePlayer waves(device);
  waves.Play("DRUM.WAV");
  SDL_Delay(1000);
  waves.Play("DRUM.WAV");
  SDL_Delay(1000);
  // 2 s after the first start of a 1.35 s roll it is still playing: it restarted.
  EXPECT_EQ(waves.NowPlaying(), "DRUM.WAV");
}

TEST(TWavePlayer, AMissingOrBrokenFileIsSilent) {
  auto device = Dummy();
  TWavePlayer waves(device);
  const std::string dir = test::FreshTempDir();
  std::ofstream(dir + "BROKEN.WAV") << "RIFF this is no wave";
  test::TMixerTap tap;
  for (const std::string& name :
       {std::string("NOSUCH.WAV"), dir + "BROKEN.WAV", dir + "none/GONE.WAV", std::string()}) {
    waves.Play(name);
    EXPECT_EQ(waves.NowPlaying(), "") << name;
  }
  EXPECT_LT(tap.Listen(150), 1.0);
  // Failing once does not stop the next sound.
  waves.Play("BLAST.WAV");
  EXPECT_EQ(waves.NowPlaying(), "BLAST.WAV");
}

TEST(TWavePlayer, ANewSoundThatCannotPlayStillCutsOffTheOldOne) {
  auto device = Dummy();
  TWavePlayer waves(device);
  waves.Play("EXPLOSIO.WAV");
  waves.Play("NOSUCH.WAV");
  EXPECT_EQ(waves.NowPlaying(), "");
}

TEST(TWavePlayer, ANameWithAFolderIsUsedUnchanged) {
  EXPECT_EQ(TWavePlayer::WavePath("BLAST.WAV"), FindDataFile("BLAST.WAV"));
  EXPECT_EQ(TWavePlayer::WavePath("/some/folder/BLAST.WAV"), "/some/folder/BLAST.WAV");
  const std::string copy = test::FreshTempDir() + "ELSEWHERE.WAV";
  std::filesystem::copy_file(FindDataFile("BOMB.WAV"), copy);
  auto device = Dummy();
  TWavePlayer waves(device);
  waves.Play(copy);
  EXPECT_EQ(waves.NowPlaying(), copy);
}

TEST(TWavePlayer, StopSilencesIt) {
  auto device = Dummy();
  TWavePlayer waves(device);
  waves.Play("EXPLOSIO.WAV");
  waves.Stop();
  EXPECT_EQ(waves.NowPlaying(), "");
}

TEST(TWavePlayer, TheVolumeGoesToTheMixerAndStaysWithinItsRange) {
  auto device = Dummy();
  TWavePlayer waves(device);
  const struct {
    int Percent, Kept, Mixer;
  } cases[] = {
      {100, 100, MIX_MAX_VOLUME}, {50, 50, MIX_MAX_VOLUME / 2}, {0, 0, 0}, {150, 100, MIX_MAX_VOLUME}, {-5, 0, 0}};
  for (const auto& c : cases) {
    waves.SetVolume(c.Percent);
    EXPECT_EQ(waves.Volume(), c.Kept) << c.Percent;
    EXPECT_EQ(Mix_Volume(0, -1), c.Mixer) << c.Percent;
  }
  waves.SetVolume(100);
}

}  // namespace
}  // namespace vexor
