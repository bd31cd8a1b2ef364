// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "military/AttackFixture.h"
#include "military/Strikes.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

// Checks what the AtomicBomb command changes, when it is refused, and what is seen and heard of
// it. Target sets up a drop that is allowed: the USA holds the bomb and has active bombers over
// the selected Germany. The tests then take away one condition or change the turn's settings,
// execute the command, and read the zone, Game.State and the view's records.
class AtomicBomb : public TAttackFixture {
 protected:
  // US bombers over Germany, the USA holding the bomb.
  TVexorTile& Target(uint8_t value) {
    Game.State.Nations[nUSA].HasBomb = true;
    TVexorTile& ger = L("GER");
    ger.Value = value;
    ger.OriginalValue = 24;
    Put("GER", nUSA, utBomber, 2);
    Put("GER", nNaziGermany, utInfantry, 7);
    Select("GER");
    return ger;
  }
};

TEST_F(AtomicBomb, LowersOnlyTheValueByTwoToFour) {
  TVexorTile& ger = Target(24);
  const uint8_t factories = ger.Factories, guns = ger.AAGuns, strips = ger.AirStrips;
  // A copy of the generator draws the number the command is about to draw, without advancing the
  // game's own. Random(3) gives 0 to 2, so a draw of 1 means a reduction of 3 and a Value of 21.
  TRandom replay = Game.Rng;
  const int reduction = 2 + replay.Random(3);
  const int16_t held = HeldValue(Game.World, nNaziGermany);
  Game.State.MovePending = true;

  Game.Execute(cmd::AtomicBomb{});

  EXPECT_EQ(ger.Value, 24 - reduction);
  EXPECT_EQ(ger.OriginalValue, 24);
  EXPECT_EQ(HeldValue(Game.World, nNaziGermany), held);  // scoring counts the original value
  EXPECT_EQ(ger.Factories, factories);
  EXPECT_EQ(ger.AAGuns, guns);
  EXPECT_EQ(ger.AirStrips, strips);
  EXPECT_EQ(ger.UnitCounts[nNaziGermany][utInfantry], 7);
  EXPECT_EQ(ger.UnitCounts[nUSA][utBomber], 2);
  EXPECT_FALSE(ger.BombedThisTurn);
  EXPECT_TRUE(CanBomb(Game.State, ger));  // a conventional run may still follow
  EXPECT_TRUE(Game.State.BombDropped);
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_EQ(View.AtomicBlasts, 1);
  EXPECT_EQ(View.CountSound("EXPLOSIO.WAV"), 1);
  EXPECT_GT(View.ResourceNotices, 0);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Germany's Value is reduced by " + std::to_string(reduction));
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
}

TEST_F(AtomicBomb, ReductionNeverExceedsTheValue) {
  // The roll is at least 2, more than either value. Plain subtraction would wrap in a uint8_t, 1 -
  // 2 giving 255. The message has to name the amount really taken, 1 or 0.
  for (const uint8_t value : {uint8_t{1}, uint8_t{0}}) {
    StartTurn(nUSA);
    // A bomb already dropped blocks the next one, so the mark is cleared for the second pass.
    Game.State.BombDropped = false;
    View.Messages.clear();
    TVexorTile& ger = Target(value);
    Game.Execute(cmd::AtomicBomb{});
    EXPECT_EQ(ger.Value, 0);
    EXPECT_EQ(View.LastMessage(), "Germany's Value is reduced by " + std::to_string(value));
  }
}

TEST_F(AtomicBomb, OnePerTurnAndOnlyWithTheBombOverABombableZone) {
  struct TCase {
    const char* What;
    bool HasBomb, Dropped, BombedAlready, Bombers;
  };
  for (const TCase c :
       {TCase{"no bomb", false, false, false, true}, TCase{"dropped already", true, true, false, true},
        TCase{"zone bombed", true, false, true, true}, TCase{"no bombers", true, false, false, false}}) {
    StartTurn(nUSA);
    View.Sounds.clear();
    View.Messages.clear();
    TVexorTile& ger = Target(24);
    // Must come after Target, which gives the USA the bomb.
    Game.State.Nations[nUSA].HasBomb = c.HasBomb;
    Game.State.BombDropped = c.Dropped;
    ger.BombedThisTurn = c.BombedAlready;
    if (!c.Bombers) {
      // Both bombers are still in the zone, but in reserve they do not count.
      ger.ActiveUnits[utBomber] = 0;
      ger.ReserveUnits[utBomber] = 2;
    }
    Game.Execute(cmd::AtomicBomb{});
    EXPECT_EQ(ger.Value, 24) << c.What;
    EXPECT_EQ(Game.State.BombDropped, c.Dropped) << c.What;
    EXPECT_TRUE(View.Sounds.empty()) << c.What;
    EXPECT_TRUE(View.Messages.empty()) << c.What;
  }
}

TEST_F(AtomicBomb, TheBlastIsHeardEvenInQuietMode) {
  StartTurn(nUSA, true);
  TVexorTile& ger = Target(24);
  Game.Execute(cmd::AtomicBomb{});
  EXPECT_LT(ger.Value, 24);
  EXPECT_EQ(View.CountSound("EXPLOSIO.WAV"), 1);
  EXPECT_EQ(View.AtomicBlasts, 0);
  EXPECT_TRUE(View.Messages.empty());

  StartTurn(nUSA);
  Game.State.BombDropped = false;
  // Sound and picture hang on different settings: a computer nation's turn hides the blast and the
  // message, while SoundOn decides about the explosion's sound.
  Game.State.SoundOn = false;
  View.Sounds.clear();
  Target(24);
  Game.Execute(cmd::AtomicBomb{});
  EXPECT_TRUE(View.Sounds.empty());
  EXPECT_EQ(View.AtomicBlasts, 1);
}

}  // namespace
}  // namespace vexor::test
