// The music's part of the media timer: MusicTicks counts to 200, and on the tick after, an
// ended piece is played again while music is on.
#include <gtest/gtest.h>

#include "model/GameState.h"
#include "ui/MusicTimer.h"
#include "ui/TMusicPlayer.h"

namespace vexor {
namespace {

std::shared_ptr<TAudioDevice> Dummy() {
  TAudioOptions options;
  options.Drivers = {"dummy"};
  return std::make_shared<TAudioDevice>(options);
}

TEST(MusicTimer, RestartsAStoppedPieceOnTheTickAfter200) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  TGameState gs;
  gs.MusicOn = true;
  for (int i = 1; i <= 200; ++i) {
    MusicTimerTick(gs, music);
    ASSERT_EQ(gs.MusicTicks, i);
  }
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  MusicTimerTick(gs, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
}

TEST(MusicTimer, LeavesTheMusicAloneWhenItIsOff) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  TGameState gs;
  gs.MusicOn = false;
  for (int i = 0; i < 201; ++i) MusicTimerTick(gs, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
}

TEST(MusicTimer, APausedPieceStaysPausedAndAPlayingOneGoesOn) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  TGameState gs;
  gs.MusicOn = true;
  music.Play();
  gs.MusicTicks = 200;
  MusicTimerTick(gs, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Pause();
  gs.MusicTicks = 200;
  MusicTimerTick(gs, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Paused);
}

TEST(MusicTimer, WithoutMusicNothingBreaks) {
  auto device = Dummy();
  TMusicPlayer music(device, "NOSUCH.MID");
  TGameState gs;
  gs.MusicTicks = 200;
  MusicTimerTick(gs, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::NotReady);
}

}  // namespace
}  // namespace vexor
