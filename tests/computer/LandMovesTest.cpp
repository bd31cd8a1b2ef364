// SPDX-License-Identifier: GPL-3.0-or-later
// Attacking or entering a neighbour, one step toward a far target, and troops aboard ships
// going ashore at the end of the turn.
#include <gtest/gtest.h>

#include <functional>

#include "computer/LandFixture.h"

namespace vexor::test {
namespace {

// These tests drive three operations of the computer nation: acting on an adjacent zone, stepping
// toward a far one, and landing the troops that are aboard ships. They place units on a cleared
// board, make one call, then read the result from unit counts, zone owners, the log and the
// treasury. An action changes owners, units and log lines, so the table tests call StartTurn
// before each case. Where a combat round is fought, the checks are bounds or are limited to facts
// that do not depend on which units were lost.
class LandMoves : public TLandFixture {};

// ---- attack or entry ------------------------------------------------------------------

TEST_F(LandMoves, EntryMovesInAndLogsOnlyConquests) {
  struct TCase {
    const char* Name;
    const char* Target;
    bool Conquest;
    // A conquest passes the zone to the entering nation, while a friendly zone keeps its owner
    // even with German troops in it.
    TNation OwnerAfter;
  };
  const TCase cases[] = {
      {"an empty enemy zone is taken", "FRA", true, nNaziGermany},
      {"an empty neutral zone is taken", "POL", true, nNaziGermany},
      {"a friendly zone is only entered", "ITLY", false, nItaly},
  };
  for (const auto& c : cases) {
    StartTurn(nNaziGermany);
    // The exact counts below include a fighter, so the target is left without AA guns that might
    // take part.
    L(c.Target).AAGuns = 0;
    Put("GER", nNaziGermany, utInfantry, 3);
    Put("GER", nNaziGermany, utArmor, 2);
    Put("GER", nNaziGermany, utFighter, 1);
    Computer.ActOn(Z("GER"), Z(c.Target));
    EXPECT_EQ(L(c.Target).Nation, c.OwnerAfter) << c.Name;
    EXPECT_EQ(Z(c.Target).UnitCounts[nNaziGermany][utInfantry], 3) << c.Name;
    EXPECT_EQ(Z(c.Target).UnitCounts[nNaziGermany][utArmor], 2) << c.Name;
    EXPECT_EQ(Z(c.Target).UnitCounts[nNaziGermany][utFighter], 1) << c.Name;
    // The whole stack must have left, the fighter included: air units go along when land units
    // move.
    EXPECT_FALSE(Z("GER").HasActive(cmAll)) << c.Name;
    // Entering a friendly zone is silent, so that case expects an empty log rather than a
    // different line.
    const std::vector<std::string> log =
        c.Conquest ? std::vector<std::string>{ConquestLine(c.Target)} : std::vector<std::string>{};
    EXPECT_EQ(Computer.LogLines, log) << c.Name;
    // The move's cost: 3 x 2 + 2 x 4 + 1 x 5 (German fighters), in hundredths.
    EXPECT_NEAR(Resources(), 100.0 - 0.19, 1e-9) << c.Name;
  }
}

// The move costs 3 x 2 + 2 x 4 = 14 hundredths, but only 0.05 is in the treasury. The full amount
// is still charged, leaving -0.09: cost neither blocks the move nor stops at zero.
TEST_F(LandMoves, CostsMayTakeTheTreasuryBelowZero) {
  Game.Current().Resources = 0.05;
  Put("GER", nNaziGermany, utInfantry, 3);
  Put("GER", nNaziGermany, utArmor, 2);
  Computer.ActOn(Z("GER"), Z("ITLY"));
  EXPECT_NEAR(Resources(), 0.05 - 0.14, 1e-9);
}

// One call meets an empty enemy zone and the other a held neutral zone, so both the entry path and
// the attack path are tried with fighters alone. Neither may move a unit, change an owner, write a
// log line or charge anything.
TEST_F(LandMoves, AirUnitsAloneNeitherMoveNorAttack) {
  Put("GER", nNaziGermany, utFighter, 3);
  Put("POL", nCanada, utInfantry, 1);
  Computer.ActOn(Z("GER"), Z("FRA"));
  Computer.ActOn(Z("GER"), Z("POL"));
  EXPECT_EQ(Z("GER").ActiveUnits[utFighter], 3);
  EXPECT_EQ(L("FRA").Nation, nFrance);
  EXPECT_EQ(Z("POL").UnitCounts[nCanada][utInfantry], 1);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

TEST_F(LandMoves, AnAttackThatDestroysEveryDefenderGoesOnIntoTheZone) {
  Put("GER", nNaziGermany, utArmor, 30);
  Put("FRA", nFrance, utInfantry, 1);
  Computer.ActOn(Z("GER"), Z("FRA"));
  // Combat is random, and everything after this line holds only if the one defender fell. The
  // assertion stops the test here, so that an unlucky round is not reported as a row of unrelated
  // failures.
  ASSERT_EQ(Z("FRA").UnitCounts[nFrance][utInfantry], 0) << "the seed must let the round win";
  // Read from the board instead of assumed to be 30, because the round may cost the attacker an
  // armor. The move's cost is computed from this number: with 30 arrivals it is 1.20, with 29 it
  // is 1.16.
  const int arrived = Z("FRA").UnitCounts[nNaziGermany][utArmor];
  EXPECT_GE(arrived, 29);
  // Survivors may not be split: whatever outlived the round moves on, and nothing stays behind in
  // the source.
  EXPECT_EQ(Z("GER").UnitCounts[nNaziGermany][utArmor], 0);
  EXPECT_EQ(L("FRA").Nation, nNaziGermany);
  // The order matters: the attack is logged before the conquest that follows from it.
  EXPECT_EQ(Computer.LogLines, (std::vector<std::string>{AttackLine("FRA"), ConquestLine("FRA")}));
  // StartTurn set every commitment to 0, so the 100 comes from this attack.
  EXPECT_EQ(Game.State.Nations[nFrance].Commitment, 100);
  // The round: 30 armor x 4 / 200 before its losses; the move: 4 / 100 per armor moved.
  EXPECT_NEAR(Resources(), 100.0 - 0.6 - arrived * 0.04, 1e-9);
}

TEST_F(LandMoves, DefendersLeftStandingEndTheAttackAfterOneRound) {
  Put("GER", nNaziGermany, utInfantry, 1);
  Put("FRA", nFrance, utInfantry, 20);
  Computer.ActOn(Z("GER"), Z("FRA"));
  // A single attacking infantry can destroy at most one defender in a round. A lower count would
  // mean that the attack went on for further rounds.
  EXPECT_GE(Z("FRA").UnitCounts[nFrance][utInfantry], 19);
  EXPECT_EQ(Z("FRA").UnitCounts[nNaziGermany][utInfantry], 0);
  EXPECT_EQ(L("FRA").Nation, nFrance);
  // The attacker may or may not survive the round, so both 0 and 1 are accepted.
  EXPECT_LE(Z("GER").UnitCounts[nNaziGermany][utInfantry], 1);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{AttackLine("FRA")});
  EXPECT_EQ(Game.State.Nations[nFrance].Commitment, 100);
  // Only the round is charged: 1 infantry x 2 / 200 = 0.01. No move cost is added, since nobody
  // entered the zone.
  EXPECT_NEAR(Resources(), 100.0 - 0.01, 1e-9);
}

// The flag needs three things together: a German or Italian attacker, a Soviet holder, and
// defenders to fight. The last three cases each take one of them away.
TEST_F(LandMoves, AxisAttacksOnSovietZonesAreRemembered) {
  struct TCase {
    const char* Name;
    TNation Attacker;
    const char* Source;
    const char* Target;
    TNation Holder;
    // With 0 defenders the action becomes a plain entry, which neither sets the flag nor raises
    // the holder's commitment.
    int Defenders;
    bool Attacked;
  };
  const TCase cases[] = {
      {"Germany attacks a Soviet zone", nNaziGermany, "POL", "UKRA", nUSSR, 20, true},
      {"Italy attacks a Soviet zone", nItaly, "POL", "UKRA", nUSSR, 20, true},
      {"Germany's attack destroys the Soviet defenders", nNaziGermany, "POL", "UKRA", nUSSR, 1, true},
      {"Japan attacks a Soviet zone", nJapanOld, "MAN", "VLAD", nUSSR, 20, false},
      {"Germany attacks a French zone", nNaziGermany, "GER", "FRA", nFrance, 20, false},
      {"Germany enters an empty Soviet zone", nNaziGermany, "POL", "UKRA", nUSSR, 0, false},
  };
  for (const auto& c : cases) {
    StartTurn(c.Attacker);
    // Both owners are written explicitly, because the source need not belong to the attacker on
    // the starting board. Poland, for one, starts neutral.
    L(c.Source).Nation = c.Attacker;
    L(c.Target).Nation = c.Holder;
    L(c.Target).AAGuns = 0;
    Put(c.Source, c.Attacker, utArmor, 30);
    Put(c.Target, c.Holder, utInfantry, c.Defenders);
    Computer.ActOn(Z(c.Source), Z(c.Target));
    EXPECT_EQ(Game.State.SovietsAttacked, c.Attacked) << c.Name;
    const bool fought = c.Defenders > 0;
    // The next check calls front(), which is undefined on an empty vector, so the test has to stop
    // here if nothing was logged.
    ASSERT_FALSE(Computer.LogLines.empty()) << c.Name;
    // Only the first line is compared. When the defenders are destroyed a conquest line may follow
    // the attack line, and an entry logs the conquest alone.
    EXPECT_EQ(Computer.LogLines.front() == AttackLine(c.Target), fought) << c.Name;
    // Commitment follows any fight, whoever the attacker is. Japan's attack therefore raises it to
    // 100 although it leaves the Soviet flag unset.
    EXPECT_EQ(Game.State.Nations[c.Holder].Commitment, fought ? 100 : 0) << c.Name;
  }
}

// ---- one step toward a far target ---------------------------------------------------

TEST_F(LandMoves, StepEntersTheNeighbourNearestToTheTarget) {
  Put("GER", nNaziGermany, utArmor, 5);
  // Moscow is out of reach of a single step, so the armor stops in the neighbour nearest to it.
  // Poland is empty here, which makes the step an entry and not a fight.
  Computer.StepToward(Z("GER"), Z("MOSC"));
  EXPECT_EQ(Z("POL").UnitCounts[nNaziGermany][utArmor], 5);
  EXPECT_EQ(L("POL").Nation, nNaziGermany);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{ConquestLine("POL")});
  EXPECT_FALSE(Computer.Plans[P("GER")].AwaitingTransport);
}

TEST_F(LandMoves, StepPassesOverNeighboursWithPoorOdds) {
  struct TCase {
    const char* Name;
    double Odds;
    const char* Entered;  // or attacked
    bool Attack;
  };
  const TCase cases[] = {
      {"odds below 0.6: the next nearest neighbour", 0.5, "BALT", false},
      {"odds of 0.6 or more: the nearest is attacked", 0.7, "POL", true},
  };
  for (const auto& c : cases) {
    StartTurn(nNaziGermany);
    // The constant odds choose the branch, not the real strengths: five armor face twenty infantry
    // in both cases.
    SetOdds(c.Odds);
    Put("GER", nNaziGermany, utArmor, 5);
    Put("POL", nCanada, utInfantry, 20);
    Computer.StepToward(Z("GER"), Z("MOSC"));
    const std::string line = c.Attack ? AttackLine(c.Entered) : ConquestLine(c.Entered);
    // One line exactly: a step acts on one neighbour. In the attack case the twenty defenders
    // outlast the round, so no conquest is added.
    EXPECT_EQ(Computer.LogLines, std::vector<std::string>{line}) << c.Name;
    // Losses in the attack case are random, so arrivals are checked only where the zone was
    // entered without a fight.
    if (!c.Attack) {
      EXPECT_EQ(Z(c.Entered).UnitCounts[nNaziGermany][utArmor], 5) << c.Name;
    }
  }
}

TEST_F(LandMoves, StepOfANationThatSparesNeutralsCrossesOnlyEmptyOnes) {
  // Mexico is the neighbour of the Western United States nearest to Panama.
  StartTurn(nUSA);
  Put("WUSA", nUSA, utInfantry, 4);
  Computer.StepToward(Z("WUSA"), Z("PAN"));
  EXPECT_EQ(Z("MEX").UnitCounts[nUSA][utInfantry], 4);
  EXPECT_EQ(L("MEX").Nation, nUSA);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{ConquestLine("MEX")});

  // Held by neutral troops, Mexico is not attacked even with good odds: the next nearest
  // neighbour is the Mexican sea, and the troops wait there for ships, without a log line.
  StartTurn(nUSA);
  // Well above the 0.6 a step asks for, so poor odds cannot be why Mexico is passed over.
  SetOdds(0.9);
  Put("WUSA", nUSA, utInfantry, 4);
  Put("MEX", nCanada, utInfantry, 1);
  Computer.StepToward(Z("WUSA"), Z("PAN"));
  const TZonePlan& plan = Computer.Plans[P("WUSA")];
  EXPECT_TRUE(plan.AwaitingTransport);
  // Staging and Target are compared by address: the plan has to point at the board's own tiles.
  EXPECT_EQ(plan.Staging, &Z("sMEX"));
  EXPECT_EQ(plan.Target, &Z("PAN"));
  EXPECT_EQ(Z("WUSA").ActiveUnits[utInfantry], 4);
  EXPECT_EQ(Z("MEX").UnitCounts[nCanada][utInfantry], 1);
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(LandMoves, StepWithNoNeighbourToTakeMarksTheLandUnitsDone) {
  StartTurn(nUSSR);
  SetOdds(0.5);
  // These five held zones leave Moscow no neighbour to enter freely, and odds of 0.5 are below the
  // 0.6 needed to attack one.
  for (const char* n : {"UKRA", "KAR", "URAL", "KRAS", "KAZ"}) Put(n, nNaziGermany, utArmor, 3);
  Put("MOSC", nUSSR, utInfantry, 6);
  Put("MOSC", nUSSR, utFighter, 2);
  Computer.StepToward(Z("MOSC"), Z("VLAD"));
  EXPECT_EQ(Z("MOSC").ActiveUnits[utInfantry], 6);
  // The infantry's one move is marked used although it went nowhere, while the fighters keep
  // theirs.
  EXPECT_EQ(Z("MOSC").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("MOSC").ActiveMovesUsed[utFighter], 0);
  EXPECT_FALSE(Computer.Plans[P("MOSC")].AwaitingTransport);
  EXPECT_TRUE(Computer.LogLines.empty());
}

// ---- troops aboard ships go ashore --------------------------------------------------

TEST_F(LandMoves, ShippedTroopsChooseTheirLandingZone) {
  struct TCase {
    const char* Name;
    TNation Nation;
    const char* Sea;
    // Run after StartTurn, which would otherwise undo the owners and units it places.
    std::function<void()> Setup;
    const char* Landing;  // nullptr: the troops stay aboard
    bool Attack;
    bool Conquest;
  };
  const auto none = [] {};
  const TCase cases[] = {
      {"a takeable enemy zone beats the most valuable friendly one", nNaziGermany, "sSCA", none, "FRA", false, true},
      {"an enemy zone with odds above 0.52 is attacked", nNaziGermany, "sSCA",
       [this] {
         // Just over the 0.52 limit for landings, and the same 0.6 is enough for a step overland.
         // The cases with 0.5 lie below the limit.
         SetOdds(0.6);
         Put("FRA", nFrance, utInfantry, 20);
       },
       "FRA", true, false},
      {"a strongly held enemy zone is passed over for a friendly one", nNaziGermany, "sSCA",
       [this] {
         SetOdds(0.5);
         Put("FRA", nFrance, utInfantry, 20);
       },
       "GER", false, false},
      {"a strongly held enemy zone alone: the troops stay aboard", nNaziGermany, "sLAU",
       [this] {
         SetOdds(0.5);
         Put("AUS", nUK, utInfantry, 20);
       },
       nullptr, false, false},
      {"among friendly zones the most valuable", nNaziGermany, "sMD", [this] { L("FRA").Nation = nItaly; }, "ITLY",
       false, false},
      {"neutral zones are never landed in", nNaziGermany, "sC", none, "NWT", false, true},
      {"US troops do not land in the Americas", nUSA, "sA3", [this] { L("BRAZ").Nation = nNaziGermany; }, nullptr,
       false, false},
      {"US troops land east of the Americas", nUSA, "sNAF", none, "NAF", false, false},
  };
  for (const auto& c : cases) {
    StartTurn(c.Nation);
    c.Setup();
    // The ships go into the reserve and the troops into the active stack, so only the troops are
    // there to act.
    Put(c.Sea, c.Nation, utTransport, 2, true);
    Put(c.Sea, c.Nation, utInfantry, 2);
    Put(c.Sea, c.Nation, utArmor, 1);
    Computer.LandShippedTroops();
    if (!c.Landing) {
      EXPECT_EQ(Z(c.Sea).ActiveUnits[utInfantry], 2) << c.Name;
      EXPECT_TRUE(Computer.LogLines.empty()) << c.Name;
      continue;
    }
    // Twenty defenders outlast the round, so nobody lands. The survivors are random, which leaves
    // the single attack line as the only fixed result.
    if (c.Attack) {
      EXPECT_EQ(Computer.LogLines, std::vector<std::string>{AttackLine(c.Landing)}) << c.Name;
      continue;
    }
    EXPECT_EQ(Z(c.Landing).UnitCounts[c.Nation][utInfantry], 2) << c.Name;
    EXPECT_EQ(Z(c.Landing).UnitCounts[c.Nation][utArmor], 1) << c.Name;
    EXPECT_EQ(Z(c.Sea).UnitCounts[c.Nation][utTransport], 2) << c.Name;
    // Together with the ship count above, this shows that the landing empties the transports of
    // troops but leaves the ships at sea.
    EXPECT_FALSE(Z(c.Sea).HasOwn(cmLand)) << c.Name;
    const std::vector<std::string> log =
        c.Conquest ? std::vector<std::string>{ConquestLine(c.Landing)} : std::vector<std::string>{};
    EXPECT_EQ(Computer.LogLines, log) << c.Name;
  }
}

TEST_F(LandMoves, OnlyTroopsAboardShipsWithMovesLeftGoAshore) {
  // Troops in a land zone stay where they are; so do troops aboard whose move is spent.
  Put("GER", nNaziGermany, utInfantry, 2);
  Put("sSCA", nNaziGermany, utTransport, 1, true);
  Put("sSCA", nNaziGermany, utInfantry, 2);
  // The spent move is what keeps these troops aboard. From this same sea, with the move unused,
  // the first case of the table above lands in France.
  Z("sSCA").ActiveMovesUsed[utInfantry] = 1;
  Computer.LandShippedTroops();
  EXPECT_EQ(Z("GER").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sSCA").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(L("FRA").Nation, nFrance);
  EXPECT_TRUE(Computer.LogLines.empty());
}

}  // namespace
}  // namespace vexor::test
