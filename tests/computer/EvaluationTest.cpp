// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's position measures: distance, the neighbour walk, zone look-ups, enemy
// strength, threat, friendly defence, fleet value, the random factor and best-score choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "computer/ComputerFixture.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

class Measures : public TComputerFixture {
 protected:
  // The distance as written out: normalised centres, three images of B, 300 for the width.
  double Expected(const std::string& a, const std::string& b) {
    const TRect& ra = Z(a).Bounds;
    const TRect& rb = Z(b).Bounds;
    const double xa = (ra.Left + ra.Width / 2.0) / 2650, ya = (ra.Top + ra.Height / 2.0) / 1200;
    const double xb = (rb.Left + rb.Width / 2.0) / 2650, yb = (rb.Top + rb.Height / 2.0) / 1200;
    double d = 1e9;
    for (double s : {0.0, 1.0, -1.0}) d = std::min(d, std::sqrt(std::pow(xa - xb - s, 2) + std::pow(ya - yb, 2)));
    return 300 * d;
  }

  std::vector<std::string> Walk(const std::string& code) {
    std::vector<std::string> codes;
    for (TVexorTileBase* n = Computer.FirstNeighbour(Z(code)); n; n = Computer.NextNeighbour())
      codes.push_back(n->Code);
    return codes;
  }

  void Scores(double value) {
    for (TZonePlan& plan : Computer.Plans) plan.Score = value;
  }
};

TEST_F(Measures, DistanceIsZeroToItselfSymmetricAndWrapsEastToWest) {
  EXPECT_EQ(Computer.Distance(Z("GER"), Z("GER")), 0.0);
  for (const auto& [a, b] : {std::pair{"GER", "FRA"}, {"WUSA", "JAP"}, {"sLP", "sNZ"}, {"ALAS", "sSB"}}) {
    EXPECT_DOUBLE_EQ(Computer.Distance(Z(a), Z(b)), Computer.Distance(Z(b), Z(a))) << a << b;
    EXPECT_NEAR(Computer.Distance(Z(a), Z(b)), Expected(a, b), 1e-9) << a << b;
  }
  // sLP lies at the west edge and sNZ at the east edge of the same row: close across the edge.
  EXPECT_LT(Computer.Distance(Z("sLP"), Z("sNZ")), 35.0);
  EXPECT_GT(Computer.Distance(Z("sLP"), Z("AUS")), Computer.Distance(Z("sLP"), Z("sNZ")));
  // Two centres 265 pixels apart on one row are 30 apart.
  EXPECT_NEAR(300.0 * 265 / 2650, 30.0, 1e-12);
}

TEST_F(Measures, TheNeighbourWalkStopsAtTheFirstCodeThatNamesNoZone) {
  EXPECT_EQ(Walk("sAL"), std::vector<std::string>{});                                 // "2;NWT;..." starts with no zone
  EXPECT_EQ(Walk("AUS"), (std::vector<std::string>{"sLAU", "sPHI", "sCAR", "sM3"}));  // then "sMZ"
  EXPECT_EQ(Walk("GER"), (std::vector<std::string>{"sENG", "POL", "ITLY", "FRA", "BALT", "sSCA"}));
  // Repeats are walked as written.
  EXPECT_EQ(Walk("sSAF"), (std::vector<std::string>{"sBT2", "sBT2", "SAF", "sMAD"}));
  // The walk ends: further calls keep answering none.
  Walk("MW");
  EXPECT_EQ(Computer.NextNeighbour(), nullptr);
  EXPECT_EQ(Computer.NextNeighbour(), nullptr);
}

TEST_F(Measures, ThreatDoesNotDisturbAnOpenWalk) {
  Put("POL", nUSSR, utArmor, 1);
  TVexorTileBase* first = Computer.FirstNeighbour(Z("GER"));
  Computer.Threat(Z("FRA"), cmLand | cmAir);
  EXPECT_EQ(first->Code, "sENG");
  EXPECT_EQ(Computer.NextNeighbour()->Code, "POL");
}

TEST_F(Measures, ZoneLookUps) {
  EXPECT_EQ(Computer.ZoneByCode("GER"), P("GER"));
  EXPECT_EQ(Computer.ZoneByCode("WCAN"), 1);
  EXPECT_EQ(Computer.ZoneByCode("MW"), 114);
  EXPECT_EQ(Computer.ZoneByCode("sMZ"), 0);
  EXPECT_EQ(Computer.ZoneByCode(""), 0);
  EXPECT_EQ(Computer.ZoneByCode("ger"), 0);

  EXPECT_EQ(Computer.NearestLandZone(Z("GER")), &Z("GER"));
  for (const char* sea : {"sMAD", "sNZ", "sAL", "sMID"}) {
    TVexorTileBase* best = nullptr;
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& z = Game.World.Tile(i);
      if (z.IsLand() && (!best || Computer.Distance(Z(sea), z) < Computer.Distance(Z(sea), *best))) best = &z;
    }
    EXPECT_EQ(Computer.NearestLandZone(Z(sea)), best) << sea;
  }
  EXPECT_EQ(Computer.NearestLandZone(Z("sMAD"))->Code, "MADA");

  EXPECT_EQ(Computer.ServingSeaZone(Z("GER")), &Z("sSCA"));  // its port
  EXPECT_EQ(Computer.ServingSeaZone(Z("EUSA")), &Z("sEA"));
  EXPECT_EQ(Computer.ServingSeaZone(Z("sNZ")), &Z("sNZ"));  // a sea zone: itself
  // Mongolia has no port: the nearest sea zone serves it.
  TVexorTileBase* nearest = nullptr;
  for (int i = 0; i < Game.World.Count(); ++i) {
    TVexorTileBase& z = Game.World.Tile(i);
    if (!z.IsLand() && (!nearest || Computer.Distance(Z("MON"), z) < Computer.Distance(Z("MON"), *nearest)))
      nearest = &z;
  }
  EXPECT_EQ(Computer.ServingSeaZone(Z("MON")), nearest);
}

TEST_F(Measures, EnemyStrengthCountsEnemyAttackInTheMaskAndIsCapped) {
  // Germany's turn: the Allies are the enemy; Italy is a friend, the neutral row is no enemy.
  Put("FRA", nFrance, utInfantry, 3);    // 3 x 20
  Put("FRA", nUK, utBomber, 2);          // 2 x 60
  Put("FRA", nItaly, utArmor, 5);        // friend
  Put("FRA", nCanada, utInfantry, 9);    // neutral
  Put("FRA", nNaziGermany, utArmor, 4);  // own
  EXPECT_DOUBLE_EQ(Computer.EnemyStrength(Z("FRA"), cmLand | cmAir), 180.0);
  EXPECT_DOUBLE_EQ(Computer.EnemyStrength(Z("FRA"), cmLand), 60.0);
  EXPECT_DOUBLE_EQ(Computer.EnemyStrength(Z("FRA"), cmSea), 0.0);

  Put("sENG", nUK, utBattleship, 40);  // 40 x 60 = 2400
  EXPECT_DOUBLE_EQ(Computer.EnemyStrength(Z("sENG"), cmAll), 2000.0);
  Put("sENG", nUK, utBattleship, -20);
  EXPECT_DOUBLE_EQ(Computer.EnemyStrength(Z("sENG"), cmAll), 1200.0);
}

TEST_F(Measures, ThreatSumsEnemyStrengthNextToTheZone) {
  EXPECT_EQ(Computer.Threat(Z("GER"), cmLand | cmAir), 0.0);
  Put("POL", nCanada, utInfantry, 10);  // neutral only: passes HasEnemy, counts nothing
  EXPECT_EQ(Computer.Threat(Z("GER"), cmLand | cmAir), 0.0);
  Put("FRA", nFrance, utArmor, 2);     // 60
  Put("sSCA", nUK, utBattleship, 1);   // sea only: not an enemy there by land and air
  Put("BALT", nUSSR, utInfantry, 1);   // 20
  Put("BALT", nUSSR, utDestroyer, 1);  // in the zone, but outside the mask
  EXPECT_DOUBLE_EQ(Computer.Threat(Z("GER"), cmLand | cmAir), 80.0);
  // The neighbour qualifies by its land and air units; the mask picks what is counted.
  Put("sENG", nUK, utFighter, 1);
  Put("sENG", nUK, utBattleship, 1);
  EXPECT_DOUBLE_EQ(Computer.Threat(Z("GER"), cmAll), 60.0 + 20 + 20 + 45 + 60);
}

TEST_F(Measures, FriendlyDefenceCountsTheWholeSide) {
  Put("ITLY", nNaziGermany, utInfantry, 2);  // 2 x 30
  Put("ITLY", nItaly, utFighter, 1);         // 60
  Put("ITLY", nJapanOld, utBattleship, 1);   // 80
  Put("ITLY", nFrance, utArmor, 3);          // enemy
  Put("ITLY", nCanada, utInfantry, 3);       // neutral
  EXPECT_DOUBLE_EQ(Computer.FriendlyDefence(Z("ITLY")), 200.0);
}

TEST_F(Measures, FleetValueIsFiveTimesTheEnemyAirAndSeaCost) {
  Put("sENG", nUK, utBattleship, 2);  // 2 x 15
  Put("sENG", nUK, utFighter, 1);     // 5 in Germany's turn
  Put("sENG", nUK, utInfantry, 4);    // troops aboard: not counted
  Put("sENG", nItaly, utCarrier, 1);  // friend
  EXPECT_DOUBLE_EQ(Computer.FleetValue(Z("sENG")), 5.0 * 35);
  // Costs are those of the nation whose turn it is: the British pay 6 for a fighter.
  StartTurn(nUK);
  Put("sENG", nNaziGermany, utFighter, 1);
  Put("sENG", nNaziGermany, utSubmarine, 1);
  EXPECT_DOUBLE_EQ(Computer.FleetValue(Z("sENG")), 5.0 * (6 + 6));
}

TEST_F(Measures, RandomizeScoreScalesByTheNationsRandomness) {
  TZonePlan& plan = Computer.Plans[P("GER")];
  // Randomness 0: exactly 1, and nothing is drawn.
  const TRandom before = Game.Rng;
  plan.Score = 123.25;
  Computer.RandomizeScore(plan);
  EXPECT_EQ(plan.Score, 123.25);
  TRandom copy = before;
  EXPECT_EQ(Game.Rng.Random(1000000), copy.Random(1000000));

  struct TCase {
    double Randomness, Score, Low, High;
  };
  for (const TCase c : {TCase{5.0, 1000, 975, 1025}, TCase{20.0, 1000, 900, 1100}, TCase{5.0, -400, -410, -390}}) {
    Game.Current().Randomness = c.Randomness;
    for (int i = 0; i < 200; ++i) {
      TRandom next = Game.Rng;
      const int r = next.Random(static_cast<int>(c.Randomness * 1000));
      plan.Score = c.Score;
      Computer.RandomizeScore(plan);
      EXPECT_DOUBLE_EQ(plan.Score, c.Score * ((100000 - c.Randomness * 500 + r) / 100000));
      EXPECT_GE(plan.Score, c.Low);
      EXPECT_LT(plan.Score, c.High);
    }
  }
}

TEST_F(Measures, BestZoneTakesTheFirstHighestScoreAboveTheFloor) {
  Scores(-900);
  EXPECT_EQ(Computer.BestLandZone(), 0);
  EXPECT_EQ(Computer.BestZone(), 0);
  Scores(-10000);
  EXPECT_EQ(Computer.BestLandZone(), 0);

  Computer.Plans[P("FRA")].Score = 50;
  Computer.Plans[P("GER")].Score = 50;   // the same score at a higher index
  Computer.Plans[P("sENG")].Score = 80;  // a sea zone
  EXPECT_EQ(Computer.BestLandZone(), P("FRA"));
  EXPECT_EQ(Computer.BestZone(), P("sENG"));
  Computer.Plans[P("WCAN")].Score = -899.5;
  Computer.Plans[P("FRA")].Score = -1000;
  Computer.Plans[P("GER")].Score = -1000;
  EXPECT_EQ(Computer.BestLandZone(), P("WCAN"));

  Computer.ClearScores();
  for (int a = 1; a <= PlanCount; ++a) EXPECT_EQ(Computer.Plans[a].Score, 0.0);
  EXPECT_EQ(Computer.BestLandZone(), 1);  // every zone 0: the first land zone
}

}  // namespace
}  // namespace vexor::test
