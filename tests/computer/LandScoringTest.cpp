// SPDX-License-Identifier: GPL-3.0-or-later
// Rating land zones as targets for a zone's active stack, and the garrison a zone holds.
#include <gtest/gtest.h>

#include <functional>

#include "computer/LandFixture.h"
#include "computer/Odds.h"

namespace vexor::test {
namespace {

// These tests cover the two calculations behind a land plan: ScoreLandTarget, which writes a
// rating into the target's plan, and HoldZone, which shifts part of the active stack into the
// reserve as a garrison. Expected ratings are spelled out as arithmetic, so a change to a weight
// or penalty shows up in the case that uses it. Ratings depend on the units on the board, so the
// source stack and the case's own units must be in place before the call. One test turns the
// random factor on and follows the generator draw by draw.
class LandScoring : public TLandFixture {
 protected:
  // Reads the board as it is at the time of the call, so an expectation that uses it has to be
  // evaluated after the units are placed.
  double OddsOf(const std::string& from, const std::string& to) { return Odds(Game, Z(from), Z(to)); }
};

// An enemy zone starts at (value + 50) x 2.5, is weighted by the odds, and can then lose 100 for
// low odds and 100 more for being negative. Libya with value 2 and odds 0.5 gives 52 x 2.5 x 0.5 =
// 65, then -35, then -135. Two fixed marks stand apart: -10000 for an excluded target and -1000
// for a friendly zone without threat.
TEST_F(LandScoring, TargetRatings) {
  struct TCase {
    const char* Name;
    TNation Nation;
    const char* Source;
    const char* Target;
    // True for the second planning of the same zone. It excludes friendly zones and weights by the
    // odds even where the first planning leaves good odds such as 0.9 out.
    bool Again;
    double SetOddsTo;  // 0: the nets are not touched
    std::function<void()> Setup;
    // A function and not a number, because distances and odds can only be read once the case's
    // board exists.
    std::function<double()> Expected;
  };
  const auto none = [] {};
  // Twenty French armor next to Italy and Germany: a threat of 20 x 30 = 600.
  const auto frenchArmor = [this] { Put("FRA", nFrance, utArmor, 20); };
  const TCase cases[] = {
      {"adjacent empty enemy zone: (value + 50) x 2.5", nNaziGermany, "GER", "FRA", false, 0, none,
       [] { return (8 + 50) * 2.5; }},
      {"far enemy zone: less its distance", nNaziGermany, "GER", "EGYP", false, 0, none,
       [this] { return (3 + 50) * 2.5 - Computer.Distance(Z("EGYP"), Z("GER")); }},
      {"odds 0.9 on the first planning: not weighted", nNaziGermany, "GER", "FRA", false, 0.9,
       [this] { Put("FRA", nFrance, utInfantry, 1); }, [] { return (8 + 50) * 2.5; }},
      {"odds 0.9 on the second planning: weighted", nNaziGermany, "GER", "FRA", true, 0.9,
       [this] { Put("FRA", nFrance, utInfantry, 1); }, [this] { return (8 + 50) * 2.5 * OddsOf("GER", "FRA"); }},
      {"odds 0.7: weighted, no penalty", nNaziGermany, "GER", "FRA", false, 0.7,
       [this] { Put("FRA", nFrance, utInfantry, 1); }, [this] { return (8 + 50) * 2.5 * OddsOf("GER", "FRA"); }},
      {"value 2, odds 0.5: 65 - 100, then -100 for being negative", nUK, "EGYP", "LIB", false, 0.5,
       [this] { Put("LIB", nItaly, utInfantry, 1); }, [] { return -135.0; }},
      {"far defended zone: distance, odds and both penalties", nNaziGermany, "GER", "EGYP", false, 0.3,
       [this] { Put("EGYP", nUK, utInfantry, 1); },
       [this] { return ((3 + 50) * 2.5 - Computer.Distance(Z("EGYP"), Z("GER"))) * OddsOf("GER", "EGYP") - 200; }},
      {"neutral zone for a nation that may attack neutrals", nNaziGermany, "GER", "POL", false, 0.5,
       [this] { Put("POL", nCanada, utInfantry, 5); }, [] { return (4 + 50) * 2.5 * 0.5 - 200; }},
      {"neutral zone for a nation that may not: excluded", nUK, "MID", "BALK", false, 0, none, [] { return -10000.0; }},
      {"friendly zone without threat", nNaziGermany, "GER", "ITLY", false, 0, none, [] { return -1000.0; }},
      {"friendly zone next to enemies: threat - 300 - defence + value / 2", nNaziGermany, "GER", "ITLY", false, 0,
       [this, frenchArmor] {
         // The threat of 600 less 300, less a defence of 2 x 30 + 60 = 120, plus half of Italy's
         // value of 14, gives 187. The German fighter counts toward the defence just like the
         // Italian infantry.
         frenchArmor();
         Put("ITLY", nItaly, utInfantry, 2);
         Put("ITLY", nNaziGermany, utFighter, 1);
       },
       [] { return 600.0 - 300 - (2 * 30 + 60) + 14 / 2.0; }},
      {"far friendly zone: 20 per unit of distance", nNaziGermany, "GER", "LIB", false, 0,
       [this] { Put("EGYP", nUK, utArmor, 20); },
       [this] { return 600.0 - 20 * Computer.Distance(Z("GER"), Z("LIB")) - 300 + 1; }},
      {"neutral units next to a friendly zone are no threat", nNaziGermany, "GER", "ITLY", false, 0,
       [this] { Put("BALK", nCanada, utArmor, 20); }, [] { return -1000.0; }},
      {"the source itself: no distance, its defence not subtracted", nNaziGermany, "GER", "GER", false, 0,
       [this, frenchArmor] {
         // Germany holds ten armor and five infantry here, yet none of it is subtracted: 600 - 300
         // + 12 = 312.
         frenchArmor();
         Put("GER", nNaziGermany, utInfantry, 5);
       },
       [] { return 600.0 - 300 + 24 / 2.0; }},
      {"friendly zone on the second planning: excluded", nNaziGermany, "GER", "ITLY", true, 0, frenchArmor,
       [] { return -10000.0; }},
      {"sea zone: excluded", nNaziGermany, "GER", "sSCA", false, 0, none, [] { return -10000.0; }},
      {"the rules come last: Germany and Spain", nNaziGermany, "FRA", "SPA", false, 0,
       [this] { L("FRA").Nation = nNaziGermany; }, [] { return ((3 + 50) * 2.5 - 200) * 0.5; }},
      {"an excluded target still takes the US adjustment", nUSA, "WUSA", "sJAP", false, 0, none,
       [] { return -10000.0 + 1000; }},
      {"an unthreatened US zone in the Pacific, lifted by the US adjustment", nUSA, "WUSA", "PHI", false, 0, none,
       [] { return -1000.0 + 1000; }},
  };
  for (const auto& c : cases) {
    StartTurn(c.Nation);
    // Ten armor form the active stack in every case, and Setup only adds to them or changes the
    // rest of the board.
    Put(c.Source, c.Nation, utArmor, 10);
    c.Setup();
    // A case with 0 keeps the nets as they are, which is possible because its expected rating does
    // not depend on odds.
    if (c.SetOddsTo > 0) SetOdds(c.SetOddsTo);
    Computer.ScoreLandTarget(P(c.Source), P(c.Target), c.Again);
    EXPECT_NEAR(Score(c.Target), c.Expected(), 1e-6) << c.Name;
  }
}

TEST_F(LandScoring, TheSourceHoldingAGarrisonIsExcluded) {
  Put("FRA", nFrance, utArmor, 20);
  Put("GER", nNaziGermany, utInfantry, 5);
  // Set by hand in place of a HoldZone call, so no units move to the reserve and only the flag
  // differs between the two ratings. The second planning is not involved either, as the last
  // argument stays false.
  Computer.Plans[P("GER")].Hold = true;
  Computer.ScoreLandTarget(P("GER"), P("GER"), false);
  EXPECT_DOUBLE_EQ(Score("GER"), -10000.0);
  // Another zone's Hold does not exclude it as a target.
  Computer.Plans[P("GER")].Hold = false;
  Computer.Plans[P("ITLY")].Hold = true;
  Computer.ScoreLandTarget(P("GER"), P("GER"), false);
  // The same zone with the same units is rated normally again: 600 - 300 + 24 / 2 = 312.
  EXPECT_DOUBLE_EQ(Score("GER"), 600.0 - 300 + 12);
}

TEST_F(LandScoring, TheRandomFactorScalesEveryRatingOnce) {
  // A factor of 5 spreads ratings over a band 5 percent wide, centred on the plain one: 145
  // becomes at least 141.375 and stays below 148.625.
  Game.Current().Randomness = 5.0;
  Put("GER", nNaziGermany, utArmor, 10);
  // The seed is irrelevant, since the loop overwrites this generator before it is used.
  TRandom twin(0);
  for (int k = 0; k < 20; ++k) {
    // Copying the game's generator before the ratings lets the twin replay exactly the draws they
    // should make.
    twin = Game.Rng;
    Computer.ScoreLandTarget(P("GER"), P("FRA"), false);
    EXPECT_GE(Score("FRA"), 145.0 * 0.975);
    EXPECT_LT(Score("FRA"), 145.0 * 1.025);
    // One draw of 0 .. 4999 per rating, excluded targets too.
    Computer.ScoreLandTarget(P("GER"), P("sSCA"), false);
    twin.Random(5000);
    twin.Random(5000);
    // Both generators must now stand at the same point of their sequence. A rating that drew
    // twice, or skipped its draw for the excluded sea zone, would make the next numbers differ.
    EXPECT_EQ(Game.Rng.Random(1000000), twin.Random(1000000));
  }
}

// ---- the garrison ---------------------------------------------------------------------

TEST_F(LandScoring, HoldZoneKeepsAShareOfEachType) {
  struct TCase {
    const char* Name;
    int EnemyArmor;  // next to Germany, in France: 30 attack each
    int Inf, Arm, Ftr, Bom, Tra;
    // The share is threat / defence / 2, kept between 0.1 and 0.5, and each type is rounded down.
    // Five French armor against ten infantry give 150 / 300 / 2 = 0.25, so 2 of 10 stay. Forty
    // against the mixed stack give 1200 / 680 / 2 = 0.88, cut to 0.5, so 3 fighters leave 1.
    std::array<int, 4> Keep;  // infantry, armor, fighters, bombers
  };
  // The own defence: 30 per infantry, 35 per armor, 60 per fighter, 20 per bomber.
  const TCase cases[] = {
      {"no threat: nothing stays", 0, 10, 4, 2, 2, 0, {0, 0, 0, 0}},
      {"a small threat: a tenth", 1, 10, 10, 0, 0, 0, {1, 1, 0, 0}},
      {"threat / defence / 2 = 0.25", 5, 10, 0, 0, 0, 0, {2, 0, 0, 0}},
      {"a great threat: half", 40, 10, 4, 3, 3, 0, {5, 2, 1, 1}},
      {"one infantry at half keeps none", 40, 1, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"only transports: no defence to divide by, nothing held", 40, 0, 0, 0, 0, 3, {0, 0, 0, 0}},
      {"transports are never held", 40, 2, 0, 0, 0, 4, {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    StartTurn(nNaziGermany);
    Put("FRA", nFrance, utArmor, c.EnemyArmor);
    Put("GER", nNaziGermany, utInfantry, c.Inf);
    Put("GER", nNaziGermany, utArmor, c.Arm);
    Put("GER", nNaziGermany, utFighter, c.Ftr);
    Put("GER", nNaziGermany, utBomber, c.Bom);
    Put("GER", nNaziGermany, utTransport, c.Tra);
    Computer.HoldZone(P("GER"));
    const TZonePlan& plan = Computer.Plans[P("GER")];
    // Hold is set even when nothing is kept back: it records that the garrison was decided, not
    // that there is one.
    EXPECT_TRUE(plan.Hold) << c.Name;
    EXPECT_TRUE(Computer.Progress) << c.Name;
    // In the order of Keep, so that the index t serves as the unit type for the plan, the reserve
    // and the active stack alike.
    const int before[] = {c.Inf, c.Arm, c.Ftr, c.Bom};
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(plan.Keep[t], c.Keep[t]) << c.Name << " type " << t;
      EXPECT_EQ(Z("GER").ReserveUnits[t], c.Keep[t]) << c.Name << " type " << t;
      EXPECT_EQ(Z("GER").ActiveUnits[t], before[t] - c.Keep[t]) << c.Name << " type " << t;
      // The garrison moves between stacks of one zone, so the nation's total there must not
      // change.
      EXPECT_EQ(Z("GER").UnitCounts[nNaziGermany][t], before[t]) << c.Name << " type " << t;
    }
    EXPECT_EQ(Z("GER").ActiveUnits[utTransport], c.Tra) << c.Name;
    EXPECT_EQ(plan.Keep[utTransport], 0) << c.Name;
  }
}

TEST_F(LandScoring, HoldZoneMergesTheMovesUsedIntoTheReserve) {
  // A threat of 40 x 30 = 1200 far exceeds the defence, which pushes the share to its upper limit:
  // half of each active type stays.
  Put("FRA", nFrance, utArmor, 40);
  Put("GER", nNaziGermany, utArmor, 4);
  Put("GER", nNaziGermany, utInfantry, 4);
  // These two start in the reserve, so the infantry garrison joins units already there, while the
  // armor finds an empty reserve.
  Put("GER", nNaziGermany, utInfantry, 2, true);
  Z("GER").ActiveMovesUsed[utArmor] = 1;
  Z("GER").ActiveMovesUsed[utInfantry] = 0;
  Z("GER").ReserveMovesUsed[utInfantry] = 1;
  Computer.HoldZone(P("GER"));
  // An empty reserve takes the active stack's moves; a fuller one keeps the larger value.
  EXPECT_EQ(Z("GER").ReserveUnits[utArmor], 2);
  EXPECT_EQ(Z("GER").ReserveMovesUsed[utArmor], 1);
  // Two already in reserve plus half of the four active ones.
  EXPECT_EQ(Z("GER").ReserveUnits[utInfantry], 4);
  // The larger of 1 and 0 wins. Taking the active stack's 0 would hand the two older reserve units
  // their spent move back.
  EXPECT_EQ(Z("GER").ReserveMovesUsed[utInfantry], 1);
  // Keep counts only what this call held back, not the four that now stand in the reserve.
  EXPECT_EQ(Computer.Plans[P("GER")].Keep[utInfantry], 2);
}

}  // namespace
}  // namespace vexor::test
