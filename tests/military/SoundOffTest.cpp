// SPDX-License-Identifier: GPL-3.0-or-later
// With sound off the rules play no wave at all, while every effect and rule still runs;
// with sound on the rules' file names reach the view unchanged.
#include <gtest/gtest.h>

#include "military/AttackFixture.h"
#include "military/Strikes.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

class SoundOff : public TAttackFixture {
 protected:
  // The base set-up runs first, so the switch set here is the one in force when the test body
  // starts.
  void SetUp() override {
    TAttackFixture::SetUp();
    Game.State.SoundOn = false;
  }
};

TEST_F(SoundOff, PlayWaveFollowsTheSwitchAndPassesTheNameUnchanged) {
  Game.PlayWave("BLAST.WAV");
  EXPECT_TRUE(View.Sounds.empty());
  Game.State.SoundOn = true;
  Game.PlayWave("BLAST.WAV");
  Game.PlayWave("/opt/sounds/OTHER.WAV");
  // The list holds just the two later calls, in order: the wave requested while sound was off is
  // dropped, not queued.
  EXPECT_EQ(View.Sounds, (std::vector<std::string>{"BLAST.WAV", "/opt/sounds/OTHER.WAV"}));
}

TEST_F(SoundOff, TheAtomicBlastShowsButIsNotHeard) {
  Game.State.Nations[nUSA].HasBomb = true;
  Put("GER", nUSA, utBomber, 2);
  Put("GER", nNaziGermany, utInfantry, 3);
  Select("GER");
  Game.Execute(cmd::AtomicBomb{});
  EXPECT_EQ(View.AtomicBlasts, 1);
  EXPECT_TRUE(Game.State.BombDropped);
  EXPECT_TRUE(View.Sounds.empty());
}

TEST_F(SoundOff, BombingAndBombardmentShakeTheZoneInSilence) {
  TVexorTile& ger = L("GER");
  ger.Factories = 10;
  Put("GER", nUSA, utBomber, 2);
  Put("GER", nNaziGermany, utInfantry, 3);
  Bomb(Game, ger, false);
  Bombard(Game, ger, 1);
  EXPECT_FALSE(View.Bombings.empty());
  EXPECT_FALSE(View.Bombardments.empty());
  EXPECT_TRUE(View.Sounds.empty());
}

TEST_F(SoundOff, AZoneFlashesInSilence) {
  Game.Flash(Z("GER"), TRgb{255, 255, 255});
  EXPECT_EQ(View.Flashes.size(), 1u);
  EXPECT_TRUE(View.Sounds.empty());
  Game.State.SoundOn = true;
  Game.Flash(Z("GER"), TRgb{255, 255, 255});
  // A count of exactly 1 after two flashes shows that only the second, made with sound on, was
  // heard.
  EXPECT_EQ(View.CountSound("BLAST.WAV"), 1);
}

}  // namespace
}  // namespace vexor::test
