// SPDX-License-Identifier: GPL-3.0-or-later
// The music player: it loads the shipped march, plays, pauses and resumes, stops, reports
// its mode, starts an ended piece again from the top, and stays silent without its file
// or its soundfont.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"
#include "ui/MixerTap.h"
#include "ui/media/TMusicPlayer.h"

namespace vexor {
namespace {

std::shared_ptr<TAudioDevice> Dummy(const std::string& soundFont = "") {
  TAudioOptions options;
  options.Drivers = {"dummy"};
  options.SoundFont = soundFont;
  auto device = std::make_shared<TAudioDevice>(options);
  EXPECT_TRUE(device->IsOpen());
  return device;
}

// A MIDI file of one short trumpet note, to hear a piece end.
std::string OneNote() {
  const std::string path = test::FreshTempDir() + "ONENOTE.MID";
  const unsigned char bytes[] = {'M',  'T',  'h',  'd', 0,   0, 0, 6, 0,  0,    0,    1,  0,
                                 96,   'M',  'T',  'r', 'k', 0, 0, 0, 15, 0x00, 0xC0, 56,  // trumpet
                                 0x00, 0x90, 72,   100,                                    // C5 on
                                 0x30, 0x80, 72,   64,  // off a quarter of a second later
                                 0x00, 0xFF, 0x2F, 0x00};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  return path;
}

// Waits until the player has stopped by itself, at most timeoutMs.
bool WaitUntilStopped(const TMusicPlayer& music, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (music.IsStopped()) return true;
    SDL_Delay(50);
  }
  return music.IsStopped();
}

TEST(TMusicPlayer, LoadsTheShippedMarchStoppedAndPlaysIt) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  EXPECT_TRUE(music.IsStopped());
  test::TMixerTap tap;
  music.Play();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  EXPECT_GT(tap.Listen(1500), 50.0);  // the drums of the first bar, through FluidSynth
}

// The game's own piece is read on a thread, and only once asked to: the program's start
// does not share the machine with the soundfont.
TEST(TMusicPlayer, TheGamesPieceIsReadOnlyOnceAskedTo) {
  ASSERT_TRUE(TAudioDevice::Shared()->IsOpen());
  TMusicPlayer music;
  EXPECT_FALSE(music.Loaded());
  SDL_Delay(100);
  EXPECT_FALSE(music.Loaded());
  music.PlayWhenLoaded();
  EXPECT_FALSE(music.Loaded());
  music.StartLoading();
  for (int waited = 0; waited < 20000 && !music.Loaded(); waited += 20) SDL_Delay(20);
  ASSERT_TRUE(music.Loaded());
  music.Poll();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Stop();
}

TEST(TMusicPlayer, PauseHoldsItAndASecondPauseOrPlayResumes) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  test::TMixerTap tap;
  music.Play();
  SDL_Delay(500);
  music.Pause();
  EXPECT_EQ(music.Mode(), TMusicMode::Paused);
  SDL_Delay(100);  // what was already mixed plays out
  EXPECT_LT(tap.Listen(400), 1.0);
  music.Pause();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  EXPECT_GT(tap.Listen(1000), 50.0);
  music.Pause();
  music.Play();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Resume();  // nothing to resume
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
}

TEST(TMusicPlayer, StopEndsItAndPlayStartsAgain) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  test::TMixerTap tap;
  music.Play();
  music.Play();  // already playing: left alone
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Stop();
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  SDL_Delay(100);
  EXPECT_LT(tap.Listen(300), 1.0);
  music.Pause();  // nothing to pause
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  music.Play();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
}

TEST(TMusicPlayer, StoppingAPausedPieceLeavesNoPauseBehind) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  test::TMixerTap tap;
  music.Play();
  music.Pause();
  music.Stop();
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  music.Play();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  EXPECT_GT(tap.Listen(1500), 50.0);
}

TEST(TMusicPlayer, APieceThatHasEndedStopsAndPlaysAgainFromTheTop) {
  auto device = Dummy();
  TMusicPlayer music(device, OneNote());
  ASSERT_EQ(music.Mode(), TMusicMode::Stopped);
  test::TMixerTap tap;
  music.Play();
  EXPECT_GT(tap.Listen(300), 10.0);
  ASSERT_TRUE(WaitUntilStopped(music, 10000));
  EXPECT_LT(tap.Listen(200), 1.0);
  music.Play();
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  EXPECT_GT(tap.Listen(300), 10.0);  // the note again: it started from the top
}

TEST(TMusicPlayer, AMissingFileIsSilentAndNeverAnError) {
  auto device = Dummy();
  for (const std::string& name : {std::string("NOSUCH.MID"), std::string("/nonexistent/DODIVO.MID"), std::string()}) {
    TMusicPlayer music(device, name);
    EXPECT_EQ(music.Mode(), TMusicMode::NotReady) << name;
    music.Play();
    music.Pause();
    music.Resume();
    music.Stop();
    EXPECT_EQ(music.Mode(), TMusicMode::NotReady) << name;
  }
}

TEST(TMusicPlayer, ABrokenFileIsSilentAndNeverAnError) {
  auto device = Dummy();
  const std::string broken = test::FreshTempDir() + "BROKEN.MID";
  std::ofstream(broken) << "MThd but nothing after";
  TMusicPlayer music(device, broken);
  test::TMixerTap tap;
  music.Play();
  EXPECT_LT(tap.Listen(500), 1.0);
  music.Pause();
  music.Stop();
  EXPECT_NE(music.Mode(), TMusicMode::Playing);
}

TEST(TMusicPlayer, WithoutItsSoundfontItIsSilentAndNeverAnError) {
  test::TMixerTap* tap = nullptr;
  {
    auto device = Dummy("/nonexistent/none.sf3");
    TMusicPlayer music(device, "DODIVO.MID");
    test::TMixerTap listening;
    tap = &listening;
    music.Play();
    music.Pause();
    music.Pause();
    EXPECT_LT(tap->Listen(500), 1.0);
    music.Stop();
  }
  // The next device finds Debian's soundfont again.
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
}

}  // namespace
}  // namespace vexor
