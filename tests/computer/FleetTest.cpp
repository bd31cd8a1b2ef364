// SPDX-License-Identifier: GPL-3.0-or-later
// Fleets without troops: rating targets, stepping, engaging enemy fleets, choosing between
// them and troops that wait for ships.
#include <gtest/gtest.h>

#include <cctype>

#include "NavalFixture.h"
#include "computer/Odds.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

using TFleetTest = TNavalFixture;

// --- ScoreNavalTarget ----------------------------------------------------------------

struct TScoreCase {
  const char* Name;
  int Battleships;  // German fleet in sMAD, active
  int Transports;
  // Scoring counts only active transports: with two in reserve, the waiting troops in Madagascar
  // rate as unwanted, just as with none at all.
  bool TransportsInReserve;
  const char* Target;
  int EnemyDestroyers;  // British, in the target
  int EnemyCarriers;
  int EnemyInfantry;
  bool Awaiting;  // the target's plan waits for ships
  double Odds;
  // Unwanted stands for the flat -1000, Fleet for a score weighted by odds and cost, and Troops
  // for one that depends on distance alone.
  enum { Unwanted, Fleet, Troops } Expect;
};

class TScoreNavalTargetTest : public TNavalFixture, public ::testing::WithParamInterface<TScoreCase> {};

TEST_P(TScoreNavalTargetTest, RatesEnemyFleetsByOddsAndWaitingTroopsByDistance) {
  const TScoreCase& c = GetParam();
  SetOdds(c.Odds);
  Put("sMAD", nNaziGermany, utBattleship, c.Battleships);
  Put("sMAD", nNaziGermany, utTransport, c.Transports, c.TransportsInReserve);
  Put(c.Target, nUK, utDestroyer, c.EnemyDestroyers);
  Put(c.Target, nUK, utCarrier, c.EnemyCarriers);
  Put(c.Target, nUK, utInfantry, c.EnemyInfantry);
  PlanOf(c.Target).AwaitingTransport = c.Awaiting;
  // A leftover score no rule can produce. Each case, the unwanted ones too, must therefore see
  // ScoreNavalTarget write a new score rather than leave the old one in place.
  PlanOf(c.Target).Score = 12345;

  Computer.ScoreNavalTarget(P("sMAD"), P(c.Target));

  double expected = -1000;
  if (c.Expect == TScoreCase::Fleet) {
    const TGameState& gs = Game.State;
    // Only the ships have a price here, five times their cost. The case with enemy infantry is a
    // land zone and stays unwanted, so troops never enter this sum.
    const double value =
        5.0 * (c.EnemyDestroyers * UnitCost(gs, utDestroyer) + c.EnemyCarriers * UnitCost(gs, utCarrier));
    // The odds are read back through Odds instead of taken from the case, so any rounding in the
    // nets is the same on both sides of the comparison. Distance costs ten points a step.
    expected = Odds(Game, Z("sMAD"), Z(c.Target)) * value + 500 - 10 * Dist("sMAD", c.Target);
  } else if (c.Expect == TScoreCase::Troops) {
    // Here a step costs one point instead of ten: three steps away, waiting troops score 497,
    // while an enemy fleet loses 30 points for the same distance.
    expected = 500 - Dist("sMAD", c.Target);
  }
  EXPECT_NEAR(Score(c.Target), expected, 1e-4) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TScoreNavalTargetTest,
    ::testing::Values(
        TScoreCase{"enemy fleet, good odds", 2, 0, false, "sSAF", 1, 1, 0, false, 0.7, TScoreCase::Fleet},
        TScoreCase{"distant enemy fleet", 2, 0, false, "sENG", 2, 0, 0, false, 0.9, TScoreCase::Fleet},
        TScoreCase{"odds of exactly one half", 2, 0, false, "sSAF", 1, 1, 0, false, 0.5, TScoreCase::Unwanted},
        TScoreCase{"poor odds", 2, 0, false, "sSAF", 1, 1, 0, false, 0.3, TScoreCase::Unwanted},
        TScoreCase{"empty sea zone", 2, 0, false, "sSAF", 0, 0, 0, false, 0.9, TScoreCase::Unwanted},
        TScoreCase{"waiting troops, active transports", 1, 2, false, "MADA", 0, 0, 0, true, 0.9, TScoreCase::Troops},
        TScoreCase{"distant waiting troops", 0, 1, false, "GER", 0, 0, 0, true, 0.9, TScoreCase::Troops},
        TScoreCase{"waiting troops, no transports", 2, 0, false, "MADA", 0, 0, 0, true, 0.9, TScoreCase::Unwanted},
        TScoreCase{"waiting troops, transports in reserve", 2, 2, true, "MADA", 0, 0, 0, true, 0.9,
                   TScoreCase::Unwanted},
        TScoreCase{"land zone without waiting troops", 2, 2, false, "MADA", 0, 0, 0, false, 0.9, TScoreCase::Unwanted},
        TScoreCase{"enemy land zone", 2, 2, false, "ITAF", 0, 0, 3, false, 0.9, TScoreCase::Unwanted},
        TScoreCase{"the fleet's own zone", 2, 2, false, "sMAD", 0, 0, 0, false, 0.9, TScoreCase::Unwanted}),
    [](const ::testing::TestParamInfo<TScoreCase>& testInfo) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "enemy
      // fleet, good odds" becomes "enemy_fleet__good_odds". The names must still differ from each
      // other after this replacement.
      std::string name = testInfo.param.Name;
      // The cast below matters because isalnum is undefined for a negative char.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(TFleetTest, UnwantedScoresStayBelowTheFloorWithTheLargestRandomFactor) {
  // With this factor in play an unwanted score may drift from -1000, but by no more than 100
  // either way. That keeps it under any score a real target gets from its base of 500.
  Game.Current().Randomness = 20.0;
  Put("sMAD", nNaziGermany, utBattleship, 2);
  // Plans are numbered from 1, which leaves 0 free as the answer for no zone. All of them are
  // scored before BestZone compares them.
  for (int b = 1; b <= PlanCount; ++b) Computer.ScoreNavalTarget(P("sMAD"), b);
  for (int b = 1; b <= PlanCount; ++b) {
    EXPECT_LE(Computer.Plans[b].Score, -900.0) << Computer.Plans[b].Zone->Code;
    EXPECT_GE(Computer.Plans[b].Score, -1100.0) << Computer.Plans[b].Zone->Code;
  }
  // Every plan has a score by now, yet none is good enough to be chosen, so the fleet has nowhere
  // to go.
  EXPECT_EQ(Computer.BestZone(), 0);
}

// --- FleetStep -------------------------------------------------------------------------

struct TStepCase {
  const char* From;
  const char* Toward;
  const char* Next;
};

class TFleetStepTest : public TNavalFixture, public ::testing::WithParamInterface<TStepCase> {};

TEST_P(TFleetStepTest, MovesToTheSeaNeighbourNearestTheTarget) {
  const TStepCase& c = GetParam();
  Put(c.From, nNaziGermany, utBattleship, 2);

  EXPECT_TRUE(Computer.FleetStep(Z(c.From), Z(c.Toward)));

  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Count(c.From, utBattleship), 0);
  EXPECT_EQ(Count(c.Next, utBattleship), 2);
  // The computer's moves arrive in reserve; the next pass activates them.
  EXPECT_EQ(Z(c.Next).ReserveUnits[utBattleship], 2);
  // The step is charged to the ships in their new zone, so arriving in reserve does not give them
  // back the move they used.
  EXPECT_EQ(Z(c.Next).ReserveMovesUsed[utBattleship], 1);
  // Two battleships at 15 / 100 each cost 0.30, which leaves 99.70 of the 100 at the start.
  EXPECT_NEAR(Resources(), 100.0 - 2 * 15 / 100.0, 1e-6);
  EXPECT_TRUE(Computer.LogLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TFleetStepTest,
                         ::testing::Values(
                             // Madagascar itself is a neighbour, but ships never go ashore.
                             TStepCase{"sMAD", "MADA", "sSAF"}, TStepCase{"sENG", "sMD", "sSPA"},
                             // A neighbour listed twice is still one step.
                             TStepCase{"sSAF", "sBT1", "sBT2"}, TStepCase{"sA", "sNAF", "sA2"},
                             // The target itself when it is a neighbour.
                             TStepCase{"sENG", "sSPA", "sSPA"}));

TEST_F(TFleetTest, StepFromAZoneWhoseWalkYieldsNoNeighbourMarksTheShipsDone) {
  // The neighbour list of "sAL" starts with a code that names no zone.
  Put("sAL", nNaziGermany, utBattleship, 1);
  // The result is false and nothing is paid, but the ship's moves drop to zero. Without that, a
  // later pass would find the same ship still able to move and try the same dead end again.
  EXPECT_FALSE(Computer.FleetStep(Z("sAL"), Z("sEP")));
  EXPECT_EQ(Count("sAL", utBattleship), 1);
  EXPECT_EQ(MovesLeft("sAL"), 0);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

TEST_F(TFleetTest, StepIntoEnemyShipsWithPoorOddsDoesNothing) {
  SetOdds(0.6);  // not above 0.6
  Put("sENG", nNaziGermany, utBattleship, 2);
  Put("sSPA", nUK, utDestroyer, 1);

  EXPECT_FALSE(Computer.FleetStep(Z("sENG"), Z("sMD")));

  EXPECT_EQ(Count("sENG", utBattleship), 2);
  EXPECT_EQ(Z("sENG").ActiveUnits[utBattleship], 2);
  EXPECT_EQ(Z("sSPA").UnitCounts[nUK][utDestroyer], 1);
  // A refused step keeps both ships' moves, unlike the dead end above. Ending their turn is left
  // to the caller, as the ApproachZone test with odds of 0.6 shows.
  EXPECT_EQ(MovesLeft("sENG"), 2);
  // Progress is set although no ship moved and nothing was paid, so it cannot be read as proof
  // that the board changed.
  EXPECT_TRUE(Computer.Progress);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(TFleetTest, StepIntoEnemyShipsWithGoodOddsEngagesThem) {
  SetOdds(0.7);
  Put("sENG", nNaziGermany, utBattleship, 12);
  Put("sSPA", nUK, utTransport, 1);

  EXPECT_TRUE(Computer.FleetStep(Z("sENG"), Z("sMD")));

  ASSERT_EQ(Computer.LogLines.size(), 1u);
  // The log names the land zone near the battle, SPA, and not the sea zone sSPA where it was
  // fought.
  EXPECT_EQ(Computer.LogLines[0], FleetLine("SPA"));
}

TEST_F(TFleetTest, TroopsAboardSailWithTheirShips) {
  Put("sENG", nNaziGermany, utTransport, 1);
  // Infantry counted in a sea zone is aboard the ships there. The step has to carry it along, or
  // it would be left at sea without a transport.
  Put("sENG", nNaziGermany, utInfantry, 2);
  EXPECT_TRUE(Computer.FleetStep(Z("sENG"), Z("sSCA")));
  EXPECT_EQ(Count("sSCA", utTransport), 1);
  EXPECT_EQ(Count("sSCA", utInfantry), 2);
  EXPECT_EQ(Count("sENG", utInfantry), 0);
  ExpectStacksMatchCounts("sSCA");
}

// --- NavalAttack -------------------------------------------------------------------------

TEST_F(TFleetTest, NavalAttackWithoutEnemiesMarksTheShipsDone) {
  Put("sSAF", nNaziGermany, utBattleship, 2);
  Put("sMAD", nNaziGermany, utDestroyer, 1);  // own ships are no enemy
  Computer.NavalAttack(Z("sSAF"), Z("sMAD"));
  // With nobody to fight, the ships lose their remaining moves but stay where they are, so the
  // fleet does not come back to the same empty target this turn.
  EXPECT_EQ(MovesLeft("sSAF"), 0);
  EXPECT_EQ(Count("sSAF", utBattleship), 2);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

TEST_F(TFleetTest, NavalAttackThatSinksTheEnemyMovesInAndPaysRoundAndMove) {
  Put("sSAF", nNaziGermany, utBattleship, 10);
  Put("sMAD", nUK, utTransport, 1);

  Computer.NavalAttack(Z("sSAF"), Z("sMAD"));

  EXPECT_TRUE(Computer.Progress);
  // The battle is fought with random shots, so this outcome depends on the seed. It is asserted
  // first because the checks after it, the move into the zone and its price, hold only once the
  // transport is sunk.
  ASSERT_EQ(Z("sMAD").UnitCounts[nUK][utTransport], 0) << "the seed should sink the transport";
  // The line names the land zone nearest to the sea zone of the battle.
  ASSERT_EQ(Computer.LogLines.size(), 1u);
  EXPECT_EQ(Computer.LogLines[0], "German fleet engages enemy fleet near Madagascar!");
  // The survivors are counted instead of assumed to be ten, since the transport may hit a
  // battleship before it goes down.
  const int afloat = Count("sMAD", utBattleship);
  EXPECT_EQ(Count("sSAF", utBattleship), 0);
  EXPECT_EQ(Z("sMAD").ReserveUnits[utBattleship], afloat);
  // One round of ten battleships (15 / 200 each), then the move of the survivors (15 / 100).
  EXPECT_NEAR(Resources(), 100.0 - 10 * 15 / 200.0 - afloat * 15 / 100.0, 1e-6);
}

TEST_F(TFleetTest, NavalAttackFightsOneRoundAndStaysWhileEnemiesAreLeft) {
  Put("sSAF", nNaziGermany, utBattleship, 20);
  Put("sMAD", nUK, utTransport, 30);  // twenty shots cannot sink thirty ships

  Computer.NavalAttack(Z("sSAF"), Z("sMAD"));

  // Each shot sinks one ship at most, so twenty battleships leave at least ten of the thirty
  // transports, whatever the seed.
  EXPECT_GT(Z("sMAD").UnitCounts[nUK][utTransport], 9);
  EXPECT_LT(Z("sMAD").UnitCounts[nUK][utTransport], 30);
  EXPECT_EQ(Count("sMAD", utBattleship), 0);
  EXPECT_GT(Z("sSAF").ActiveUnits[utBattleship], 0);
  ExpectStacksMatchCounts("sSAF");
  // Only the round is paid, 20 * 15 / 200 = 1.50, leaving 98.50. A move charge would show here,
  // and so would a second round.
  EXPECT_NEAR(Resources(), 100.0 - 20 * 15 / 200.0, 1e-6);
  ASSERT_EQ(Computer.LogLines.size(), 1u);
  EXPECT_EQ(Computer.LogLines[0], FleetLine("MADA"));
}

// --- ApproachZone ------------------------------------------------------------------------

TEST_F(TFleetTest, ApproachNextToTheTargetAttacksIt) {
  SetOdds(0.9);
  Put("sSAF", nNaziGermany, utBattleship, 20);
  Put("sMAD", nUK, utTransport, 30);
  // The two zones are neighbours, so the approach becomes an attack on the target itself instead
  // of a step toward it.
  Computer.ApproachZone(Z("sSAF"), Z("sMAD"));
  EXPECT_LT(Z("sMAD").UnitCounts[nUK][utTransport], 30);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{FleetLine("MADA")});
}

TEST_F(TFleetTest, ApproachFarFromTheTargetTakesOneStep) {
  Put("sENG", nNaziGermany, utBattleship, 2);
  Put("sMD", nUK, utDestroyer, 1);
  Computer.ApproachZone(Z("sENG"), Z("sMD"));
  // The target lies two steps away by way of sSPA. One call covers only the first, and the
  // destroyer in sMD is not yet engaged.
  EXPECT_EQ(Count("sSPA", utBattleship), 2);
  EXPECT_EQ(Z("sMD").UnitCounts[nUK][utDestroyer], 1);
  EXPECT_TRUE(Computer.LogLines.empty());
}

// A fleet one step away from its target fleet, with enemy ships on the way: it forces the
// way only with odds above 0.6, and otherwise stops for the turn.
TEST_F(TFleetTest, ApproachThroughEnemyShipsDependsOnTheOdds) {
  // The two values sit on either side of the limit, which itself does not count as enough.
  for (double odds : {0.6, 0.61}) {
    SCOPED_TRACE(odds);
    StartTurn(nNaziGermany);
    SetOdds(odds);
    Put("sENG", nNaziGermany, utBattleship, 12);
    Put("sSPA", nUK, utTransport, 1);
    Put("sMD", nUK, utDestroyer, 1);

    Computer.ApproachZone(Z("sENG"), Z("sMD"));

    if (odds > 0.6) {
      EXPECT_EQ(Computer.LogLines, std::vector<std::string>{FleetLine("SPA")});
      EXPECT_EQ(Z("sSPA").UnitCounts[nUK][utTransport], 0);
    } else {
      EXPECT_TRUE(Computer.LogLines.empty());
      EXPECT_EQ(Count("sENG", utBattleship), 12);
      EXPECT_EQ(Z("sSPA").UnitCounts[nUK][utTransport], 1);
      // FleetStep alone would leave these moves at 2. ApproachZone takes them away after the
      // refused step, so the fleet stops instead of trying the same blocked way again.
      EXPECT_EQ(MovesLeft("sENG"), 0);
    }
    // Whether the way is forced or not, one call never reaches the target behind the blocking
    // ships.
    EXPECT_EQ(Z("sMD").UnitCounts[nUK][utDestroyer], 1);
  }
}

// --- PlanSeaZone and PlanFleet --------------------------------------------------------------

TEST_F(TFleetTest, FleetWithNothingWorthAttackingStaysAndIsNotMarkedDone) {
  // A half is not enough for an enemy fleet to be worth a score, so the destroyer next door is no
  // target either.
  SetOdds(0.5);
  Put("sMAD", nNaziGermany, utBattleship, 2);
  Put("sSAF", nUK, utDestroyer, 1);
  Waiting("MADA", "sMAD", "SAF");  // no transports: never scored

  Computer.PlanSeaZone(P("sMAD"));

  EXPECT_EQ(Z("sMAD").ActiveUnits[utBattleship], 2);
  // Having no target is not the same as being finished: the moves are kept, so the fleet can still
  // act if a target turns up later in the turn.
  EXPECT_EQ(MovesLeft("sMAD"), 2);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_TRUE(PlanOf("MADA").AwaitingTransport);
}

TEST_F(TFleetTest, FleetSailsAgainstTheEnemyFleetItIsLikelyToBeat) {
  SetOdds(0.8);
  Put("sENG", nNaziGermany, utBattleship, 2);
  Put("sMD", nUK, utCarrier, 1);

  Computer.PlanSeaZone(P("sENG"));

  // PlanSeaZone scores the zones, picks the carrier in sMD and takes one step toward it, all in
  // one call.
  EXPECT_EQ(Count("sSPA", utBattleship), 2);
  EXPECT_TRUE(Computer.Progress);
}

TEST_F(TFleetTest, FleetWithTransportsHeadsForTheWaitingTroopsMeetingPoint) {
  Put("sN", nNaziGermany, utTransport, 2);
  Put("GER", nNaziGermany, utInfantry, 2, true);
  Waiting("GER", "sSCA", "ENG");

  Computer.PlanSeaZone(P("sN"));

  // The ships make for the sea zone given as the meeting point, since they cannot enter GER, where
  // the troops stand.
  EXPECT_EQ(Count("sSCA", utTransport), 2);
  EXPECT_EQ(Count("GER", utInfantry), 2);  // not adjacent before the step: nothing loaded
  // The plan has to go on waiting while nothing is loaded, or the transports would lose their
  // reason to come.
  EXPECT_TRUE(PlanOf("GER").AwaitingTransport);
}

TEST_F(TFleetTest, PlanSeaZoneWithShipsInReserveOnlyMovesNothing) {
  Put("sENG", nNaziGermany, utBattleship, 2, true);
  Put("sMD", nUK, utCarrier, 1);
  // These odds would make the carrier a wanted target, so it is only the lack of active ships that
  // keeps the fleet in place.
  SetOdds(0.9);
  Computer.PlanSeaZone(P("sENG"));
  EXPECT_EQ(Count("sENG", utBattleship), 2);
  EXPECT_EQ(Z("sENG").ReserveUnits[utBattleship], 2);
  EXPECT_TRUE(Computer.LogLines.empty());
}

}  // namespace
}  // namespace vexor::test
