// SPDX-License-Identifier: GPL-3.0-or-later
// Ships and troops: taking waiting troops aboard, choosing a landing target, sailing to it,
// and putting the troops ashore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavalFixture.h"

namespace vexor::test {
namespace {

using TTroopShipsTest = TNavalFixture;

// --- PickUpTroops ------------------------------------------------------------------------

TEST_F(TTroopShipsTest, TwoTransportsLoadTheArmorAndTwoInfantry) {
  Put("sSCA", nNaziGermany, utTransport, 2);
  Put("GER", nNaziGermany, utArmor, 1, true);
  Put("GER", nNaziGermany, utInfantry, 3, true);
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sSCA"), Z("GER"));

  EXPECT_TRUE(Computer.Progress);
  const TVexorTileBase& fleet = Z("sSCA");
  EXPECT_EQ(fleet.ActiveUnits[utArmor], 1);
  EXPECT_EQ(fleet.ActiveUnits[utInfantry], 2);
  EXPECT_EQ(fleet.ActiveMovesUsed[utArmor], 1);  // going aboard costs a move
  EXPECT_EQ(fleet.ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(TransportSpace(Game.State, fleet), 0);
  EXPECT_EQ(Z("GER").ReserveUnits[utInfantry], 1);
  EXPECT_EQ(Z("GER").ReserveUnits[utArmor], 0);
  ExpectStacksMatchCounts("sSCA");
  ExpectStacksMatchCounts("GER");
  EXPECT_FALSE(PlanOf("GER").AwaitingTransport);
  // The fleet now carries the troops toward their target, through the target's port.
  EXPECT_EQ(PlanOf("sSCA").Target, &Z("ENG"));
  EXPECT_EQ(PlanOf("sSCA").Staging, &Z("sENG"));
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

TEST_F(TTroopShipsTest, ASingleFreePlaceTakesInfantryNotArmor) {
  Put("sSCA", nNaziGermany, utTransport, 1);
  Put("sSCA", nNaziGermany, utInfantry, 1);
  Put("GER", nNaziGermany, utArmor, 1, true);
  Put("GER", nNaziGermany, utInfantry, 1, true);
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sSCA"), Z("GER"));

  EXPECT_EQ(Count("sSCA", utInfantry), 2);
  EXPECT_EQ(Count("sSCA", utArmor), 0);
  EXPECT_EQ(Count("GER", utArmor), 1);
  // Infantry already aboard with as many moves used as the newcomer keeps its figure.
  EXPECT_EQ(Z("sSCA").ActiveMovesUsed[utInfantry], 0);
}

struct TBoardingMovesCase {
  int AboardArmor;
  int AboardUsed;
  int WaitingUsed;
  int Expected;
};

// "aboard_1_used_2_waiting_used_1": the armour aboard, its moves used, the boarder's.
std::string CaseName(const TBoardingMovesCase& c) {
  return "aboard_" + std::to_string(c.AboardArmor) + "_used_" + std::to_string(c.AboardUsed) + "_waiting_used_" +
         std::to_string(c.WaitingUsed);
}
void PrintTo(const TBoardingMovesCase& c, std::ostream* os) { *os << CaseName(c); }

class TBoardingMovesTest : public TNavalFixture, public ::testing::WithParamInterface<TBoardingMovesCase> {};

TEST_P(TBoardingMovesTest, MovesUsedOfTheLoadedType) {
  const TBoardingMovesCase& c = GetParam();
  Put("sSCA", nNaziGermany, utTransport, 2);
  Put("sSCA", nNaziGermany, utArmor, c.AboardArmor);
  Z("sSCA").ActiveMovesUsed[utArmor] = static_cast<int16_t>(c.AboardUsed);
  Put("GER", nNaziGermany, utArmor, 1, true);
  Z("GER").ReserveMovesUsed[utArmor] = static_cast<int16_t>(c.WaitingUsed);
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sSCA"), Z("GER"));

  EXPECT_EQ(Count("sSCA", utArmor), c.AboardArmor + 1);
  EXPECT_EQ(Z("sSCA").ActiveMovesUsed[utArmor], c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TBoardingMovesTest,
                         ::testing::Values(TBoardingMovesCase{0, 0, 0, 1}, TBoardingMovesCase{0, 0, 1, 2},
                                           TBoardingMovesCase{1, 0, 1, 2}, TBoardingMovesCase{1, 1, 1, 1},
                                           TBoardingMovesCase{1, 2, 1, 2}),
                         [](const ::testing::TestParamInfo<TBoardingMovesCase>& testInfo) {
                           return CaseName(testInfo.param);
                         });

TEST_F(TTroopShipsTest, TroopsWithoutMovesAreLeftAndTheShipsAreDone) {
  Put("sSCA", nNaziGermany, utTransport, 2);
  Put("GER", nNaziGermany, utInfantry, 2, true);
  Z("GER").ReserveMovesUsed[utInfantry] = 1;
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sSCA"), Z("GER"));

  EXPECT_EQ(Count("GER", utInfantry), 2);
  EXPECT_EQ(Count("sSCA", utInfantry), 0);
  EXPECT_EQ(MovesLeft("sSCA"), 0);
  EXPECT_TRUE(PlanOf("GER").AwaitingTransport);
  EXPECT_EQ(PlanOf("sSCA").Target, nullptr);
}

TEST_F(TTroopShipsTest, TroopsStillActiveInTheZoneKeepItWaiting) {
  Put("sSCA", nNaziGermany, utTransport, 2);
  Put("GER", nNaziGermany, utInfantry, 1, true);
  Put("GER", nNaziGermany, utInfantry, 2);
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sSCA"), Z("GER"));

  EXPECT_EQ(Count("sSCA", utInfantry), 1);  // only reserve troops go aboard
  EXPECT_TRUE(PlanOf("GER").AwaitingTransport);
}

TEST_F(TTroopShipsTest, FetchingFromAfarStepsTowardTheMeetingPoint) {
  Put("sN", nNaziGermany, utTransport, 1);
  Put("GER", nNaziGermany, utInfantry, 2, true);
  Waiting("GER", "sSCA", "ENG");

  Computer.PickUpTroops(Z("sN"), Z("GER"));

  EXPECT_EQ(Count("sSCA", utTransport), 1);
  EXPECT_EQ(Count("sSCA", utInfantry), 0);
  EXPECT_TRUE(PlanOf("GER").AwaitingTransport);
}

// --- LandTroops --------------------------------------------------------------------------

TEST_F(TTroopShipsTest, LandingInAnEmptyEnemyZoneConquersIt) {
  StartTurn(nUK);
  Put("sSCA", nUK, utTransport, 2);
  Put("sSCA", nUK, utBattleship, 1);
  Put("sSCA", nUK, utInfantry, 2);
  Put("sSCA", nUK, utArmor, 1);
  Put("sSCA", nUK, utCarrier, 1);
  Put("sSCA", nUK, utFighter, 2);
  PlanOf("sSCA").Target = &Z("GER");
  PlanOf("sSCA").Staging = &Z("sSCA");

  Computer.LandTroops(P("sSCA"));

  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(L("GER").Nation, nUK);
  EXPECT_EQ(Count("GER", utInfantry), 2);
  EXPECT_EQ(Count("GER", utArmor), 1);
  // The air units aboard go with the troops (Germany's AA guns may hit them on the way).
  EXPECT_EQ(Count("sSCA", utFighter), 0);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{"British forces have conquered Germany!"});
  // The ships stay, active again and with their moves.
  const TVexorTileBase& fleet = Z("sSCA");
  EXPECT_EQ(fleet.ActiveUnits[utTransport], 2);
  EXPECT_EQ(fleet.ActiveUnits[utBattleship], 1);
  EXPECT_EQ(fleet.ActiveUnits[utCarrier], 1);
  EXPECT_EQ(MovesLeft("sSCA"), 2);
  ExpectStacksMatchCounts("sSCA");
}

TEST_F(TTroopShipsTest, LandingAgainstDefendersFightsUntilTheyAreGone) {
  StartTurn(nUK);
  Put("sSCA", nUK, utTransport, 5);
  Put("sSCA", nUK, utInfantry, 10);
  Put("GER", nNaziGermany, utInfantry, 2);
  PlanOf("sSCA").Target = &Z("GER");

  Computer.LandTroops(P("sSCA"));

  ASSERT_EQ(Z("GER").UnitCounts[nNaziGermany][utInfantry], 0) << "the seed should take Germany";
  EXPECT_EQ(Computer.LogLines, (std::vector<std::string>{AttackLine("GER"), ConquestLine("GER")}));
  EXPECT_EQ(Count("sSCA", utInfantry), 0);
  EXPECT_GT(Count("GER", utInfantry), 0);
  EXPECT_LT(Resources(), 100.0);
}

TEST_F(TTroopShipsTest, TroopsWithoutMovesStayAboardAndTheShipsAreDone) {
  StartTurn(nUK);
  Put("sSCA", nUK, utTransport, 1);
  Put("sSCA", nUK, utInfantry, 2);
  Z("sSCA").ActiveMovesUsed[utInfantry] = 1;
  PlanOf("sSCA").Target = &Z("GER");

  Computer.LandTroops(P("sSCA"));

  EXPECT_EQ(Z("sSCA").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sSCA").ActiveUnits[utTransport], 1);
  EXPECT_EQ(MovesLeft("sSCA"), 0);
  EXPECT_EQ(L("GER").Nation, nNaziGermany);
  EXPECT_TRUE(Computer.LogLines.empty());
}

// --- UnloadTroops --------------------------------------------------------------------------

TEST_F(TTroopShipsTest, UnloadWithoutChoiceGoesAshoreAtTheNearestLandZone) {
  StartTurn(nUK);
  Put("sMD2", nUK, utTransport, 1);
  Put("sMD2", nUK, utInfantry, 2);
  Computer.UnloadTroops(P("sMD2"), false);
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Count("MID", utInfantry), 2);  // Middle East, British: no battle, no line
  EXPECT_EQ(Z("MID").ReserveUnits[utInfantry], 2);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_EQ(Z("sMD2").ActiveUnits[utTransport], 1);
}

TEST_F(TTroopShipsTest, UnloadWithChoiceAndNoEnemyToFightTakesTheNearestLandZone) {
  StartTurn(nUK);
  SetOdds(0.9);
  Put("sMD2", nUK, utTransport, 1);
  Put("sMD2", nUK, utInfantry, 2);  // Italy and Libya are empty: no battle, odds 0
  Computer.UnloadTroops(P("sMD2"), true);
  EXPECT_EQ(Count("MID", utInfantry), 2);
  EXPECT_EQ(L("ITLY").Nation, nItaly);
  EXPECT_EQ(L("LIB").Nation, nItaly);
}

TEST_F(TTroopShipsTest, UnloadWithoutAnAdjacentLandZoneForgetsTheTarget) {
  StartTurn(nUK);
  Put("sLP", nUK, utTransport, 1);
  Put("sLP", nUK, utInfantry, 2);
  PlanOf("sLP").Target = &Z("NZ");
  PlanOf("sLP").Staging = &Z("sNZ");

  Computer.UnloadTroops(P("sLP"), true);

  EXPECT_EQ(PlanOf("sLP").Target, nullptr);
  EXPECT_EQ(PlanOf("sLP").Staging, nullptr);
  EXPECT_EQ(Z("sLP").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sLP").ActiveUnits[utTransport], 1);
  EXPECT_EQ(MovesLeft("sLP"), 0);
}

// Nations that may not attack neutrals never pick a neutral neighbour, and (a mend) do not
// fall back on attacking a neutral nearest land zone either; the others may.
TEST_F(TTroopShipsTest, UnloadNextToANeutralNearestLandZone) {
  for (TNation nation : {nUK, nNaziGermany}) {
    SCOPED_TRACE(NationAdjective(nation));
    StartTurn(nation);
    Put("sMD", nation, utTransport, 2);
    Put("sMD", nation, utInfantry, 4);
    Put("SPA", nCanada, utInfantry, 1);  // Spain is the land zone nearest to sMD

    Computer.UnloadTroops(P("sMD"), false);

    if (nation == nUK) {
      EXPECT_EQ(Z("sMD").ActiveUnits[utInfantry], 4);
      EXPECT_EQ(Z("SPA").UnitCounts[nCanada][utInfantry], 1);
      EXPECT_TRUE(Computer.LogLines.empty());
      EXPECT_EQ(MovesLeft("sMD"), 0);
    } else {
      ASSERT_FALSE(Computer.LogLines.empty());
      EXPECT_EQ(Computer.LogLines[0], AttackLine("SPA"));
    }
  }
}

TEST_F(TTroopShipsTest, UnloadWithTroopsOutOfMovesMarksTheShipsDone) {
  StartTurn(nUK);
  Put("sMD2", nUK, utTransport, 1);
  Put("sMD2", nUK, utInfantry, 2);
  Z("sMD2").ActiveMovesUsed[utInfantry] = 1;
  Computer.UnloadTroops(P("sMD2"), false);
  EXPECT_EQ(Count("MID", utInfantry), 0);
  EXPECT_EQ(Z("sMD2").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(MovesLeft("sMD2"), 0);
}

// --- PlanAmphibious ----------------------------------------------------------------------

TEST_F(TTroopShipsTest, FleetNextToItsTargetLandsTheTroops) {
  StartTurn(nUK);
  Put("sSCA", nUK, utTransport, 1);
  Put("sSCA", nUK, utInfantry, 2);

  Computer.PlanSeaZone(P("sSCA"));

  EXPECT_EQ(PlanOf("sSCA").Target, &Z("GER"));
  EXPECT_EQ(PlanOf("sSCA").Staging, &Z("sSCA"));  // Germany's port
  EXPECT_EQ(L("GER").Nation, nUK);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{ConquestLine("GER")});
}

TEST_F(TTroopShipsTest, FleetSailsTowardTheServingSeaZoneOfItsTarget) {
  StartTurn(nUK);
  Put("sENG", nUK, utTransport, 2);
  Put("sENG", nUK, utInfantry, 2);

  Computer.PlanAmphibious(P("sENG"));

  EXPECT_EQ(PlanOf("sENG").Target, &Z("GER"));
  EXPECT_EQ(PlanOf("sENG").Staging, &Z("sSCA"));
  EXPECT_EQ(Count("sSCA", utTransport), 2);
  EXPECT_EQ(Count("sSCA", utInfantry), 2);
  ExpectStacksMatchCounts("sSCA");
  EXPECT_NEAR(Resources(), 100.0 - (2 * 4 + 2 * 2) / 100.0, 1e-6);
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(TTroopShipsTest, FleetBlockedOnItsWayLandsTheTroopsNearby) {
  StartTurn(nUK);
  SetOdds(0.4);
  Put("sENG", nUK, utTransport, 1);
  Put("sENG", nUK, utInfantry, 2);
  Put("sSCA", nNaziGermany, utDestroyer, 1);

  Computer.PlanAmphibious(P("sENG"));

  EXPECT_EQ(Count("ENG", utInfantry), 2);  // England: the nearest land zone
  EXPECT_EQ(Count("sENG", utTransport), 1);
  EXPECT_EQ(Z("sSCA").UnitCounts[nNaziGermany][utDestroyer], 1);
}

// With no land zone rated above the floor the troops go ashore at the nearest land zone if
// it is adjacent; otherwise the fleet forgets its target and stops for the turn.
TEST_F(TTroopShipsTest, NoTargetAboveTheFloor) {
  struct TCase {
    const char* Fleet;
    const char* Ashore;  // nullptr: the troops stay aboard
  };
  for (const TCase& c : {TCase{"sENG", "ENG"}, TCase{"sLP", nullptr}}) {
    SCOPED_TRACE(c.Fleet);
    StartTurn(nUK);
    HandAllLandTo(nUK);  // every zone friendly and unthreatened: all rated -1000
    Put(c.Fleet, nUK, utTransport, 1);
    Put(c.Fleet, nUK, utInfantry, 2);

    Computer.PlanAmphibious(P(c.Fleet));

    EXPECT_EQ(PlanOf(c.Fleet).Target, nullptr);
    EXPECT_EQ(MovesLeft(c.Fleet), 0);
    EXPECT_EQ(Count(c.Fleet, utTransport), 1);
    if (c.Ashore) {
      EXPECT_EQ(Count(c.Ashore, utInfantry), 2);
      EXPECT_EQ(Count(c.Fleet, utInfantry), 0);
    } else {
      EXPECT_EQ(Count(c.Fleet, utInfantry), 2);
    }
    EXPECT_TRUE(Computer.LogLines.empty());
  }
}

// At the serving sea zone of a target it is not adjacent to, the fleet lands its troops at
// the adjacent enemy zone with the best odds.
TEST_F(TTroopShipsTest, AtTheServingSeaZoneButNotAdjacentTheBestOddsDecide) {
  StartTurn(nUK);
  SetBalanceOdds();
  Put("sMD", nUK, utTransport, 2);
  Put("sMD", nUK, utInfantry, 4);
  Put("ITLY", nItaly, utInfantry, 6);
  Put("LIB", nItaly, utInfantry, 1);
  PlanOf("sMD").Target = &Z("POL");  // no port; sMD is the nearest sea zone
  PlanOf("sMD").Staging = &Z("sMD");

  Computer.PlanAmphibious(P("sMD"));

  ASSERT_FALSE(Computer.LogLines.empty());
  EXPECT_EQ(Computer.LogLines[0], AttackLine("LIB"));
  EXPECT_EQ(Z("ITLY").UnitCounts[nItaly][utInfantry], 6);
  EXPECT_EQ(Z("sMD").ActiveUnits[utInfantry], 0);
}

// --- over the passes of the air-and-sea phase ----------------------------------------------

// Ships sail to the meeting point in one pass and take the troops aboard in the next; the
// infantry used its only move going aboard, so the troops stay aboard for the turn.
TEST_F(TTroopShipsTest, FleetPhaseFetchesTheWaitingTroops) {
  Put("sN", nNaziGermany, utTransport, 2);
  Put("GER", nNaziGermany, utArmor, 1);
  Put("GER", nNaziGermany, utInfantry, 2);
  Waiting("GER", "sSCA", "ENG");

  Computer.OperationsPhase(cmAir | cmSea);

  EXPECT_FALSE(PlanOf("GER").AwaitingTransport);
  EXPECT_EQ(Count("GER", utInfantry), 0);
  EXPECT_EQ(Count("GER", utArmor), 0);
  EXPECT_EQ(Count("sSCA", utTransport), 2);
  EXPECT_EQ(Count("sSCA", utInfantry), 2);
  EXPECT_EQ(Count("sSCA", utArmor), 1);
  ExpectStacksMatchCounts("sSCA");
  EXPECT_EQ(MovesLeft("sSCA"), 0);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_TRUE(Computer.LogLines.empty());
}

}  // namespace
}  // namespace vexor::test
