// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-turn shift of a fleet left off southern Africa to an open sea zone on its
// nation's side of the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavalFixture.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

using TCapeFleetTest = TNavalFixture;

struct TCapeCase {
  TNation Nation;
  std::vector<std::string> EnemyHeld;  // candidates holding an enemy (or neutral) unit
  const char* Expected;                // "sMAD": the fleet stays
};

// "GER_2_barred_to_sSAF": the nation, how many candidates are barred, where the fleet goes.
std::string CaseName(const TCapeCase& c) {
  return std::string(NationCode(c.Nation)) + "_" + std::to_string(c.EnemyHeld.size()) + "_barred_to_" + c.Expected;
}
void PrintTo(const TCapeCase& c, std::ostream* os) { *os << CaseName(c); }

class TCapeDestinationTest : public TNavalFixture, public ::testing::WithParamInterface<TCapeCase> {};

TEST_P(TCapeDestinationTest, FirstCandidateWithoutEnemiesTakesTheFleet) {
  const TCapeCase& c = GetParam();
  StartTurn(c.Nation);
  const TNation enemy = NationSide(Game.State, c.Nation, false) == sideAllies ? nItaly : nUK;
  for (const std::string& code : c.EnemyHeld) Put(code, enemy, utSubmarine, 1);
  Put("sMAD", c.Nation, utBattleship, 2);

  Computer.RelocateCapeFleet();

  EXPECT_EQ(Count(c.Expected, utBattleship), 2);
  if (std::string(c.Expected) != "sMAD") {
    EXPECT_EQ(Count("sMAD", utBattleship), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TCapeDestinationTest,
    ::testing::Values(TCapeCase{nNaziGermany, {}, "sBT2"}, TCapeCase{nNaziGermany, {"sBT2"}, "sBT3"},
                      TCapeCase{nNaziGermany, {"sBT2", "sBT3"}, "sSAF"},
                      TCapeCase{nNaziGermany, {"sBT2", "sBT3", "sSAF"}, "sMAD"}, TCapeCase{nUSA, {"sBT3"}, "sBT2"},
                      TCapeCase{nUK, {}, "sBT2"}, TCapeCase{nFrance, {"sBT2"}, "sBT3"}, TCapeCase{nUSSR, {}, "sGUL"},
                      TCapeCase{nJapanOld, {"sGUL"}, "sM1"}, TCapeCase{nItaly, {"sGUL", "sM1"}, "sM2"},
                      TCapeCase{nItaly, {"sGUL", "sM1", "sM2"}, "sMAD"}),
    [](const ::testing::TestParamInfo<TCapeCase>& testInfo) { return CaseName(testInfo.param); });

TEST_F(TCapeFleetTest, NeutralUnitsBarACandidate) {
  Put("sBT2", nCanada, utDestroyer, 1);
  Put("sMAD", nNaziGermany, utCarrier, 1);
  Computer.RelocateCapeFleet();
  EXPECT_EQ(Count("sBT3", utCarrier), 1);
}

TEST_F(TCapeFleetTest, AlliedShipsDoNotBarACandidate) {
  Put("sBT2", nItaly, utDestroyer, 1);
  Put("sMAD", nNaziGermany, utCarrier, 1);
  Computer.RelocateCapeFleet();
  EXPECT_EQ(Count("sBT2", utCarrier), 1);
}

// The shift moves the stacks with the counts, so active plus reserve still equal the counts
// in both zones, and the moves-used merge as for any units joining a stack.
TEST_F(TCapeFleetTest, StacksMoveWithTheCounts) {
  Put("sMAD", nNaziGermany, utBattleship, 2);
  Put("sMAD", nNaziGermany, utCarrier, 1);
  Put("sMAD", nNaziGermany, utFighter, 3);
  Put("sMAD", nNaziGermany, utTransport, 1);
  Put("sMAD", nNaziGermany, utInfantry, 2);
  Put("sMAD", nNaziGermany, utDestroyer, 1, true);
  Z("sMAD").ActiveMovesUsed[utBattleship] = 1;
  Z("sMAD").ReserveMovesUsed[utDestroyer] = 2;
  Put("sBT2", nNaziGermany, utBattleship, 1);
  Put("sBT2", nNaziGermany, utDestroyer, 1, true);
  Z("sBT2").ReserveMovesUsed[utDestroyer] = 1;
  Put("sMAD", nItaly, utSubmarine, 1);  // another nation's ships stay

  Computer.RelocateCapeFleet();

  ExpectStacksMatchCounts("sMAD");
  ExpectStacksMatchCounts("sBT2");
  for (int t = 0; t < UnitTypeCount; ++t) EXPECT_EQ(Count("sMAD", TUnitType(t)), 0) << t;
  EXPECT_EQ(Z("sMAD").UnitCounts[nItaly][utSubmarine], 1);
  const TVexorTileBase& to = Z("sBT2");
  EXPECT_EQ(to.ActiveUnits[utBattleship], 3);
  EXPECT_EQ(to.ActiveMovesUsed[utBattleship], 1);
  EXPECT_EQ(to.ActiveUnits[utCarrier], 1);
  EXPECT_EQ(to.ActiveUnits[utFighter], 3);
  EXPECT_EQ(to.ActiveUnits[utTransport], 1);
  EXPECT_EQ(to.ActiveUnits[utInfantry], 2);
  EXPECT_EQ(to.ReserveUnits[utDestroyer], 2);
  EXPECT_EQ(to.ReserveMovesUsed[utDestroyer], 2);
  // The fighters stay on their carrier: nothing for the stranded-aircraft check to remove.
  EXPECT_EQ(CarrierSpace(Game.State, to), 1);
}

// A fleet that would pass the count limit where it goes leaves the rest off the Cape, active
// units going first, and both zones keep their stacks equal to their counts.
TEST_F(TCapeFleetTest, CountsStopAtTheLimit) {
  Put("sMAD", nNaziGermany, utBattleship, 3000);
  Put("sMAD", nNaziGermany, utBattleship, 2000, true);
  Put("sMAD", nNaziGermany, utDestroyer, 10, true);
  Put("sBT2", nNaziGermany, utBattleship, MaxUnitCount - 3500);
  Put("sBT2", nNaziGermany, utDestroyer, MaxUnitCount - 4, true);

  Computer.RelocateCapeFleet();

  ExpectStacksMatchCounts("sMAD");
  ExpectStacksMatchCounts("sBT2");
  EXPECT_EQ(Count("sBT2", utBattleship), MaxUnitCount);
  EXPECT_EQ(Z("sBT2").ReserveUnits[utBattleship], 500);
  EXPECT_EQ(Count("sMAD", utBattleship), 1500);
  EXPECT_EQ(Z("sMAD").ActiveUnits[utBattleship], 0);
  EXPECT_EQ(Count("sBT2", utDestroyer), MaxUnitCount);
  EXPECT_EQ(Count("sMAD", utDestroyer), 6);
}

TEST_F(TCapeFleetTest, NoMoveNoCostNoLog) {
  Put("sMAD", nNaziGermany, utBattleship, 2);
  Z("sMAD").ActiveMovesUsed[utBattleship] = 2;  // the shift needs no moves
  Computer.RelocateCapeFleet();
  EXPECT_EQ(Count("sBT2", utBattleship), 2);
  EXPECT_EQ(Z("sBT2").ActiveMovesUsed[utBattleship], 2);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_FALSE(Computer.Progress);
}

TEST_F(TCapeFleetTest, WithoutActiveShipsNothingMoves) {
  Put("sMAD", nNaziGermany, utBattleship, 2, true);
  Computer.RelocateCapeFleet();
  EXPECT_EQ(Count("sMAD", utBattleship), 2);

  StartTurn(nNaziGermany);
  Put("sMAD", nNaziGermany, utFighter, 1);
  Computer.RelocateCapeFleet();
  EXPECT_EQ(Count("sMAD", utFighter), 1);
}

}  // namespace
}  // namespace vexor::test
