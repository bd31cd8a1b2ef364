// SPDX-License-Identifier: GPL-3.0-or-later
// Planning a zone's land units: done, garrison and plan again, attack a neighbour, step
// toward a far target, wait for ships.
#include <gtest/gtest.h>

#include <fstream>

#include "computer/LandFixture.h"
#include "model/TileQueries.h"
#include "support/TempDir.h"

namespace vexor::test {
namespace {

class LandPlanning : public TLandFixture {
 protected:
  // A world of British and neutral zones only: the UK finds no enemy zone to take.
  void BritishWorld() {
    StartTurn(nUK);
    Game.World.ForEachLand([](TVexorTile& land) {
      if (land.Nation != nCanada) land.Nation = nUK;
    });
  }
};

TEST_F(LandPlanning, NoTargetAboveTheFloorMarksTheLandUnitsDone) {
  BritishWorld();
  Put("ENG", nUK, utInfantry, 3);
  Put("ENG", nUK, utArmor, 1);
  Put("ENG", nUK, utFighter, 2);
  Computer.PlanLandUnits(P("ENG"), false);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utArmor], 2);
  // The fighters keep their moves for the air phases, but the zone has none left.
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utFighter], 0);
  EXPECT_EQ(ActiveMovesLeft(Game.State, Z("ENG")), 0);
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 3);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_FALSE(Computer.Plans[P("ENG")].Hold);
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(LandPlanning, BestTargetItselfHoldsAGarrisonThenPlansAgain) {
  BritishWorld();
  Put("sENG", nNaziGermany, utBomber, 10);  // a threat of 600 next to England
  Put("ENG", nUK, utInfantry, 6);
  Put("ENG", nUK, utFighter, 2);
  Computer.PlanLandUnits(P("ENG"), false);
  const TZonePlan& plan = Computer.Plans[P("ENG")];
  EXPECT_TRUE(Computer.Progress);
  EXPECT_TRUE(plan.Hold);
  // 600 against a defence of 300, halved: capped at half of each type.
  EXPECT_EQ(plan.Keep[utInfantry], 3);
  EXPECT_EQ(plan.Keep[utFighter], 1);
  EXPECT_EQ(Z("ENG").ReserveUnits[utInfantry], 3);
  EXPECT_EQ(Z("ENG").ReserveUnits[utFighter], 1);
  // The second planning finds nothing enemy to take: the rest of the land units are done.
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 3);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utFighter], 0);
  EXPECT_EQ(Z("ENG").ReserveMovesUsed[utInfantry], 0);
  EXPECT_DOUBLE_EQ(Score("ENG"), -10000.0);
}

TEST_F(LandPlanning, BestTargetAdjacentIsEntered) {
  Put("GER", nNaziGermany, utArmor, 10);
  Computer.PlanLandUnits(P("GER"), false);
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(L("FRA").Nation, nNaziGermany);
  EXPECT_EQ(Z("FRA").UnitCounts[nNaziGermany][utArmor], 10);
  EXPECT_EQ(Z("GER").UnitCounts[nNaziGermany][utArmor], 0);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{ConquestLine("FRA")});
}

TEST_F(LandPlanning, BestTargetFarAwayIsApproachedOneStep) {
  L("MOSC").Value = 200;
  Put("GER", nNaziGermany, utArmor, 10);
  Computer.PlanLandUnits(P("GER"), false);
  EXPECT_TRUE(Computer.Progress);
  // Poland is the neighbour nearest to Moscow.
  EXPECT_EQ(L("POL").Nation, nNaziGermany);
  EXPECT_EQ(Z("POL").UnitCounts[nNaziGermany][utArmor], 10);
  EXPECT_EQ(L("MOSC").Nation, nUSSR);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{ConquestLine("POL")});
}

TEST_F(LandPlanning, FarTargetOverTheSeaMakesTheTroopsWait) {
  StartTurn(nUK);
  Put("ENG", nUK, utInfantry, 4);
  Computer.PlanLandUnits(P("ENG"), false);
  const TZonePlan& plan = Computer.Plans[P("ENG")];
  EXPECT_TRUE(Computer.Progress);
  EXPECT_TRUE(plan.AwaitingTransport);
  EXPECT_EQ(plan.Staging, &Z("sENG"));
  ASSERT_NE(plan.Target, nullptr);
  EXPECT_TRUE(plan.Target->IsLand());
  EXPECT_FALSE(Z("ENG").IsAdjacent(*plan.Target));
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 4);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 0);
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(LandPlanning, WaitingTroopsAndZonesWithoutActiveLandUnitsAreNotPlanned) {
  Put("GER", nNaziGermany, utArmor, 10);
  Put("ITLY", nNaziGermany, utFighter, 2);
  Computer.Plans[P("GER")].AwaitingTransport = true;
  for (TZonePlan& plan : Computer.Plans) plan.Score = 7;
  Computer.PlanLandUnits(P("GER"), false);
  Computer.PlanLandUnits(P("ITLY"), false);
  EXPECT_DOUBLE_EQ(Score("FRA"), 7);  // no rating was made
  EXPECT_EQ(Z("GER").ActiveUnits[utArmor], 10);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utArmor], 0);
  EXPECT_EQ(Z("ITLY").ActiveMovesUsed[utFighter], 0);
  EXPECT_FALSE(Computer.Progress);
}

TEST_F(LandPlanning, ARuleLiftingTheHeldZoneDoesNotPlanForEver) {
  // A factor of 0 lifts every rating of England, the excluded one too, to 0.
  const std::string dir = FreshTempDir();
  std::ofstream(dir + "RULES.TXT") << "UK;England;0;0;=";
  TComputer computer(Game, dir + "RULES.TXT");
  BritishWorld();
  Put("ENG", nUK, utInfantry, 4);
  computer.PlanLandUnits(computer.PlanIndex(Z("ENG")), false);
  const TZonePlan& plan = computer.Plans[computer.PlanIndex(Z("ENG"))];
  EXPECT_TRUE(plan.Hold);
  EXPECT_TRUE(computer.Progress);
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 4);  // no threat: nothing held back
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 1);

  // A later pass does not hold a second garrison either.
  Put("sENG", nNaziGermany, utBomber, 10);
  Z("ENG").ActiveMovesUsed[utInfantry] = 0;
  computer.PlanLandUnits(computer.PlanIndex(Z("ENG")), false);
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 4);
  EXPECT_EQ(Z("ENG").ReserveUnits[utInfantry], 0);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 1);
}

}  // namespace
}  // namespace vexor::test
