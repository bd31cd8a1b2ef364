// SPDX-License-Identifier: GPL-3.0-or-later
// The music's part of the media timer: MusicTicks counts to 200, and on the tick after, an
// ended piece is played again while music is on.
#include <gtest/gtest.h>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "ui/media/MusicTimer.h"
#include "ui/media/TMusicPlayer.h"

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
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  gs.MusicOn = true;
  for (int i = 1; i <= 200; ++i) {
    MusicTimerTick(game, music);
    ASSERT_EQ(gs.MusicTicks, i);
  }
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  MusicTimerTick(game, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
}

TEST(MusicTimer, LeavesTheMusicAloneWhenItIsOff) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  gs.MusicOn = false;
  for (int i = 0; i < 201; ++i) MusicTimerTick(game, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
}

TEST(MusicTimer, APausedPieceStaysPausedAndAPlayingOneGoesOn) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  gs.MusicOn = true;
  music.Play();
  gs.MusicTicks = 200;
  MusicTimerTick(game, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Pause();
  gs.MusicTicks = 200;
  MusicTimerTick(game, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Paused);
}

TEST(MusicTimer, WithoutMusicNothingBreaks) {
  auto device = Dummy();
  TMusicPlayer music(device, "NOSUCH.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  gs.MusicTicks = 200;
  MusicTimerTick(game, music);
  EXPECT_EQ(gs.MusicTicks, 0);
  EXPECT_EQ(music.Mode(), TMusicMode::NotReady);
}

}  // namespace
}  // namespace vexor
