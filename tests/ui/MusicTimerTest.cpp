// SPDX-License-Identifier: GPL-3.0-or-later
// The music's part of the media timer: its count goes to 200, and on the tick after, an
// ended piece is played again while music is on.
#include <gtest/gtest.h>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "ui/media/MusicTimer.h"
#include "ui/media/TMusicPlayer.h"

namespace vexor {
namespace {

// SDL's dummy driver needs no sound hardware, so these tests can run on a machine without an audio
// output.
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
  TMusicTimer timer;
  gs.MusicOn = true;
  // Play() is not called in this test, so the piece is stopped throughout the count and only the
  // timer can start it.
  for (int i = 1; i <= 200; ++i) {
    timer.Tick(gs.MusicOn, music);
    ASSERT_EQ(timer.Ticks(), i);
  }
  // Reaching 200 does not restart the piece; the 201st tick does, and it also takes the count back
  // to 0.
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
  timer.Tick(gs.MusicOn, music);
  EXPECT_EQ(timer.Ticks(), 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
}

TEST(MusicTimer, LeavesTheMusicAloneWhenItIsOff) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  TMusicTimer timer;
  gs.MusicOn = false;
  // 200 ticks up plus the one that wraps: the count runs with music off too, and only the restart
  // is held back.
  for (int i = 0; i < 201; ++i) timer.Tick(gs.MusicOn, music);
  EXPECT_EQ(timer.Ticks(), 0);
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
}

TEST(MusicTimer, APausedPieceStaysPausedAndAPlayingOneGoesOn) {
  auto device = Dummy();
  TMusicPlayer music(device, "DODIVO.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  TMusicTimer timer;
  gs.MusicOn = true;
  music.Play();
  // Jumps to the edge, so the single tick below is the one that looks at the piece.
  timer.SetTicks(200);
  timer.Tick(gs.MusicOn, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  music.Pause();
  // Needed again, as the wrap put the count back to 0; otherwise the next tick would only count to
  // 1 and prove nothing about pausing.
  timer.SetTicks(200);
  timer.Tick(gs.MusicOn, music);
  EXPECT_EQ(music.Mode(), TMusicMode::Paused);
}

TEST(MusicTimer, WithoutMusicNothingBreaks) {
  auto device = Dummy();
  TMusicPlayer music(device, "NOSUCH.MID");
  THeadlessView view;
  TGame game(view);
  TGameState& gs = game.State;
  TMusicTimer timer;
  timer.SetTicks(200);
  timer.Tick(gs.MusicOn, music);
  EXPECT_EQ(timer.Ticks(), 0);
  EXPECT_EQ(music.Mode(), TMusicMode::NotReady);
}

}  // namespace
}  // namespace vexor
