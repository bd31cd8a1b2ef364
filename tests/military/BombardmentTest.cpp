// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "military/AttackFixture.h"
#include "military/Strikes.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

// The kills a bombardment draws, replayed on a copy of the generator; the counts are
// changed as the real bombardment changes them.
std::array<int, 2> ReplayBombard(TRandom& rng, const TGameState& gs, TUnitCounts counts, int ships) {
  // Slot 0 is checked against infantry losses and slot 1 against armor losses in the tests below.
  std::array<int, 2> kills{};
  // The nesting is part of the prediction: ship, then unit type, then nation, then single unit.
  // Another order would use the same dice on different units, and the kills per type would no
  // longer agree with the game's.
  for (int s = 0; s < ships; ++s)
    for (int type : {0, 1})
      for (int n = 0; n < NationCount; ++n) {
        // Skipped before any draw, so these nations' units use up no dice. For Coast's Canadian
        // troops to stay out of the count, SameSide has to hold for them too.
        if (SameSide(gs, static_cast<TNation>(n), gs.CurrentNation)) continue;
        // Fixed before the loop because a kill lowers the count inside it. With 10 units and one
        // kill this ship still draws 10 times, and the next ship draws 9 times. Testing the live
        // count instead would end the loop early.
        const int present = counts[n][type];
        for (int u = 0; u < present; ++u)
          if (rng.Random(100) <= 10) {
            // The counts came by value, so the caller's zone keeps its units, while the generator
            // came by reference and is left where the real one should end.
            --counts[n][type];
            ++kills[type];
          }
      }
  return kills;
}

// Adds to the attack fixture one crowded coast, on which enemies, an ally and a neutral stand
// together, so a single bombardment shows who is hit and who is spared.
class ShoreBombardment : public TAttackFixture {
 protected:
  // Germany held by Germany with German and Italian troops, a British and a neutral one.
  TVexorTile& Coast(int germanInfantry, int germanArmor) {
    Put("GER", nNaziGermany, utInfantry, germanInfantry);
    Put("GER", nNaziGermany, utArmor, germanArmor);
    Put("GER", nItaly, utInfantry, 3);
    Put("GER", nUK, utInfantry, 4);
    Put("GER", nCanada, utInfantry, 5);
    // A reference to the live zone: counts read through it after Bombard show the losses.
    return L("GER");
  }
};

TEST_F(ShoreBombardment, OnlyNeutralUnitsMeansNoEffect) {
  Put("SPA", nCanada, utInfantry, 4);
  Put("SPA", nCanada, utArmor, 1);
  // A copy taken ahead of the bombardment, to compare with the game's generator afterwards.
  TRandom before = Game.Rng;
  Bombard(Game, L("SPA"), 3);
  EXPECT_EQ(L("SPA").UnitCounts[nCanada][utInfantry], 4);
  EXPECT_EQ(L("SPA").UnitCounts[nCanada][utArmor], 1);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Shore Bombardment had no effect!");
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
  // No unit faced a draw, and the shaking zone's offsets are the view's own.
  EXPECT_EQ(Game.Rng.Draws(), before.Draws());
  // Comes after the comparison of the draw counts, since this line itself advances both
  // generators.
  EXPECT_EQ(before.Random(1000), Game.Rng.Random(1000));
}

TEST_F(ShoreBombardment, EveryEnemyUnitFacesOneDrawPerBattleship) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nUSA, true);
    TVexorTile& ger = Coast(10, 6);
    // Copied only once the units are placed, directly before the attack, so both generators start
    // from the same state.
    TRandom replay = Game.Rng;
    const std::array<int, 2> kills = ReplayBombard(replay, Game.State, ger.UnitCounts, 2);
    Bombard(Game, ger, 2);
    // 13 is the 10 German and 3 Italian infantry. The replay counts kills by type and not by
    // nation, so only their sum can be compared.
    EXPECT_EQ(ger.UnitCounts[nNaziGermany][utInfantry] + ger.UnitCounts[nItaly][utInfantry], 13 - kills[0]);
    EXPECT_EQ(ger.UnitCounts[nNaziGermany][utArmor], 6 - kills[1]);
    EXPECT_EQ(ger.UnitCounts[nUK][utInfantry], 4);          // allies are spared
    EXPECT_EQ(ger.UnitCounts[nCanada][utInfantry], 5);      // neutrals are never hit
    // Equal next values show that the game stopped at the same point of the sequence. With 19
    // enemy units and 2 kills by the first ship, that is 19 + 17 = 36 draws.
    EXPECT_EQ(replay.Random(1000), Game.Rng.Random(1000));  // exactly those draws were made
  }
}

TEST_F(ShoreBombardment, EliminationRateIsElevenPercentPerDraw) {
  int killed = 0;
  constexpr int Runs = 400;
  // The generator is not reseeded between runs, so each run goes on with fresh dice.
  for (int i = 0; i < Runs; ++i) {
    StartTurn(nUSA, true);
    Put("GER", nNaziGermany, utInfantry, 10);
    Bombard(Game, L("GER"), 1);
    killed += 10 - L("GER").UnitCounts[nNaziGermany][utInfantry];
  }
  // A draw of 0 to 10 kills, which is 11 values in 100. Over 4000 draws the standard deviation of
  // the rate is about 0.005, so the tolerance of 0.02 leaves four of them on either side.
  EXPECT_NEAR(killed / (10.0 * Runs), 0.11, 0.02);
}

TEST_F(ShoreBombardment, ReportListsInfantryThenArmor) {
  struct TCase {
    int Infantry, Armor;
  };
  for (const TCase c : {TCase{20, 20}, TCase{0, 20}, TCase{20, 0}}) {
    // Has no upper bound: it tries seeds until one gives the wanted kind of report, then leaves by
    // the break at the end.
    for (uint64_t seed = 1;; ++seed) {
      Game.Rng.Seed(seed);
      StartTurn(nUSA);
      View.Messages.clear();
      Put("GER", nNaziGermany, utInfantry, c.Infantry);
      Put("GER", nNaziGermany, utArmor, c.Armor);
      TRandom replay = Game.Rng;
      const std::array<int, 2> kills = ReplayBombard(replay, Game.State, L("GER").UnitCounts, 1);
      // Passes only if each type present lost at least one unit. In the case with no infantry its
      // kills are 0 anyway, so only the armor decides.
      if ((kills[0] > 0) != (c.Infantry > 0) || (kills[1] > 0) != (c.Armor > 0)) continue;
      Bombard(Game, L("GER"), 1);
      std::string expected;
      if (kills[0] > 0) expected += std::to_string(kills[0]) + " Infantry ";
      // Each part ends in a space, so the separator follows one: 3 and 2 kills give "3 Infantry ,
      // 2 Armor eliminated by Shore Bombardment!".
      if (kills[0] > 0 && kills[1] > 0) expected += ", ";
      if (kills[1] > 0) expected += std::to_string(kills[1]) + " Armor ";
      EXPECT_EQ(View.LastMessage(), expected + "eliminated by Shore Bombardment!");
      break;
    }
  }
}

// The view is told the bombardment and its losses; its shaking draws nothing from the
// game's generator, which has given exactly the shots' dice.
TEST_F(ShoreBombardment, TellsTheViewTheLossesAndDrawsOnlyTheShots) {
  TVexorTile& ger = Coast(20, 20);
  TRandom replay = Game.Rng;
  const std::array<int, 2> kills = ReplayBombard(replay, Game.State, ger.UnitCounts, 2);
  Bombard(Game, ger, 2);
  // Two ships fire, yet the view gets one sound, one bombardment and one message for the whole
  // attack.
  EXPECT_EQ(View.CountSound("BOMBARD.WAV"), 1);
  ASSERT_EQ(View.Bombardments.size(), 1u);
  EXPECT_EQ(View.Bombardments[0].Zone, "GER");
  EXPECT_EQ(View.Bombardments[0].InfantryLost, kills[0]);
  EXPECT_EQ(View.Bombardments[0].ArmorLost, kills[1]);
  EXPECT_EQ(Game.Rng.Draws(), replay.Draws());
  EXPECT_EQ(View.Messages.size(), 1u);
}

TEST_F(ShoreBombardment, QuietBombardmentOnlyEliminates) {
  int killed = 0;
  for (int i = 0; i < 20; ++i) {
    // The second argument turns quiet mode on; the units must still die, but the view hears
    // nothing.
    StartTurn(nUSA, true);
    Put("GER", nNaziGermany, utArmor, 10);
    Bombard(Game, L("GER"), 1);
    killed += 10 - L("GER").UnitCounts[nNaziGermany][utArmor];
  }
  // 200 draws without a kill are practically impossible, so zero here would mean that the quiet
  // attack did nothing.
  EXPECT_GT(killed, 0);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(View.Sounds.empty());
  EXPECT_TRUE(View.Bombardments.empty());
}

TEST_F(ShoreBombardment, ShipsBombardACoastOncePerTurn) {
  Game.Current().Resources = 100.0;
  L("FRA").Nation = nNaziGermany;
  Put("FRA", nNaziGermany, utInfantry, 30);
  Put("sENG", nUSA, utBattleship, 1);
  Put("sENG", nUSA, utTransport, 1);
  const int sea = Game.World.IndexOf("sENG"), france = Game.World.IndexOf("FRA");

  // The first click picks the ships' zone, the second names the coast to fire at.
  Game.Execute(cmd::ClickZone{sea});
  Game.Execute(cmd::ClickZone{france});
  EXPECT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Beeps, 0);
  EXPECT_TRUE(Z("sENG").BombardedThisTurn);

  // The same two clicks again in the same turn: the zone's BombardedThisTurn is already set, so
  // they end in a beep.
  Game.Execute(cmd::ClickZone{sea});
  Game.Execute(cmd::ClickZone{france});
  EXPECT_EQ(View.Messages.size(), 1u);  // no second bombardment
  EXPECT_EQ(View.Beeps, 1);
}

}  // namespace
}  // namespace vexor::test
