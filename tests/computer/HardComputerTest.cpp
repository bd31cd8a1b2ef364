// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer: its judgement of attacks (the simulation, neutral defenders counted,
// the threshold, joined stacks), aircraft kept home without room to land, and whole games
// that are sound and the same for a seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/HardComputer.h"
#include "computer/LandFixture.h"
#include "computer/Odds.h"
#include "drivers/AutoPlay.h"
#include "model/TileQueries.h"

namespace vexor::test {

namespace {

class HardComputer : public TLandFixture {
 protected:
  THardComputer Hard{Game, ""};

  int H(const std::string& code) { return Hard.PlanIndex(Z(code)); }
  int Units(const std::string& code, TNation n, TUnitType t) { return Z(code).UnitCounts[n][t]; }
};

}  // namespace

TEST_F(HardComputer, AttacksOnlyAboveTheThresholdAndFightsToTheEnd) {
  struct TCase {
    const char* Name;
    int Defenders;  // French infantry in France
    bool Taken;
  };
  // Ten German armor against a growing French garrison: the nets say 0.9 throughout.
  const TCase cases[] = {
      {"two defenders", 2, true},
      {"six defenders", 6, true},
      {"thirty defenders", 30, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    SetOdds(0.9);
    THardComputer hard(Game, "");
    Put("GER", nNaziGermany, utArmor, 10);
    Put("FRA", nFrance, utInfantry, c.Defenders);
    const double odds = hard.AttackOdds(Z("GER"), Z("FRA"));
    hard.ScoreLandTarget(hard.PlanIndex(Z("GER")), hard.PlanIndex(Z("FRA")), false);
    const double score = hard.Plans[hard.PlanIndex(Z("FRA"))].Score;
    hard.ActOn(Z("GER"), Z("FRA"));
    EXPECT_EQ(L("FRA").Nation == nNaziGermany, c.Taken) << "simulated odds " << odds;
    if (c.Taken) {
      EXPECT_GE(odds, THardStyle{}.AttackThreshold);
      EXPECT_GT(score, 0);
      EXPECT_EQ(Units("FRA", nFrance, utInfantry), 0);  // one call, one battle, to its end
    } else {
      EXPECT_LT(odds, THardStyle{}.AttackThreshold);
      EXPECT_DOUBLE_EQ(score, -10000.0);                          // never chosen
      EXPECT_EQ(Units("FRA", nFrance, utInfantry), c.Defenders);  // never attacked
      EXPECT_EQ(Units("GER", nNaziGermany, utArmor), 10);
      EXPECT_TRUE(hard.LogLines.empty());
    }
  }
}

TEST_F(HardComputer, TroopsAboardLandOnlyWhereTheOddsHold) {
  struct TCase {
    const char* Name;
    int Defenders;  // French infantry in France
    bool Landed;
  };
  const TCase cases[] = {{"an empty coast", 0, true}, {"one defender", 1, true}, {"twelve defenders", 12, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    SetOdds(0.9);
    THardComputer hard(Game, "");
    Put("sENG", nNaziGermany, utTransport, 3);
    Put("sENG", nNaziGermany, utInfantry, 6);
    if (c.Defenders > 0) Put("FRA", nFrance, utInfantry, c.Defenders);
    hard.PrepareStack(hard.PlanIndex(Z("sENG")), cmLand | cmAir);  // as a landing does
    hard.ActOn(Z("sENG"), Z("FRA"));
    EXPECT_EQ(L("FRA").Nation == nNaziGermany, c.Landed);
    if (!c.Landed) {
      EXPECT_EQ(Units("FRA", nFrance, utInfantry), c.Defenders);
      EXPECT_EQ(Z("sENG").ReserveUnits[utInfantry], 6);  // still aboard, done for now
      EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], 0);
    }
  }
}

TEST_F(HardComputer, CountsNeutralDefenders) {
  // Poland's forty neutral infantry: the nets never see them, the simulation does.
  SetOdds(0.95);
  Put("GER", nNaziGermany, utArmor, 6);
  Put("POL", nCanada, utInfantry, 40);
  EXPECT_GT(Odds(Game, Z("GER"), Z("POL")), 0.9);
  EXPECT_LT(Hard.AttackOdds(Z("GER"), Z("POL")), 0.1);
  Hard.ScoreLandTarget(H("GER"), H("POL"), false);
  EXPECT_DOUBLE_EQ(Hard.Plans[H("POL")].Score, -10000.0);
  Hard.ActOn(Z("GER"), Z("POL"));
  EXPECT_EQ(Units("POL", nCanada, utInfantry), 40);
  EXPECT_EQ(Units("GER", nNaziGermany, utArmor), 6);
}

TEST_F(HardComputer, JoinsTheStacksOfNeighbouringZones) {
  // Neither Germany nor Italy takes France alone; together they do, and each keeps what
  // the threats around it ask for.
  Put("GER", nNaziGermany, utInfantry, 10);
  Put("ITLY", nNaziGermany, utInfantry, 10);
  Put("FRA", nFrance, utInfantry, 9);
  std::vector<TUnitArray> alone{Z("GER").ActiveUnits};
  std::vector<TUnitArray> joined{Z("GER").ActiveUnits, Z("ITLY").ActiveUnits};
  EXPECT_LT(Hard.CombinedOdds(alone, true, Z("FRA")), THardStyle{}.AttackThreshold);
  EXPECT_GE(Hard.CombinedOdds(joined, true, Z("FRA")), THardStyle{}.AttackThreshold);
  EXPECT_EQ(Hard.ConcentratedAttacks(), 1);
  EXPECT_EQ(L("FRA").Nation, nNaziGermany);
  EXPECT_EQ(Units("FRA", nFrance, utInfantry), 0);
}

TEST_F(HardComputer, AZoneEmptiedByAircraftIsTakenByTheStackAfterThem) {
  Put("FRA", nFrance, utInfantry, 1);
  TUnitArray bombers{}, infantry{};
  bombers[utBomber] = 10;
  infantry[utInfantry] = 1;
  EXPECT_DOUBLE_EQ(Hard.CombinedOdds({bombers}, true, Z("FRA")), 0.0);  // nobody to move in
  EXPECT_GT(Hard.CombinedOdds({bombers, infantry}, true, Z("FRA")), 0.9);
  EXPECT_EQ(Units("FRA", nFrance, utInfantry), 1);  // the estimate changes nothing
}

// Full stacks are judged on a cut-down battle, and the judgement still goes the right way.
TEST_F(HardComputer, FullStacksAreJudgedOnACutDownBattle) {
  struct TCase {
    const char* Name;
    int Armor, Defenders;
    bool Good;
  };
  const TCase cases[] = {{"many against few", MaxUnitCount, 3000, true},
                         {"few against many", 3000, MaxUnitCount, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    THardComputer hard(Game, "");
    Put("GER", nNaziGermany, utArmor, c.Armor);
    Put("GER", nNaziGermany, utInfantry, c.Armor);
    Put("FRA", nFrance, utInfantry, c.Defenders);
    Put("FRA", nFrance, utArmor, c.Defenders);
    const double odds = hard.AttackOdds(Z("GER"), Z("FRA"));
    if (c.Good)
      EXPECT_GE(odds, THardStyle{}.AttackThreshold);
    else
      EXPECT_LT(odds, THardStyle{}.HoldOnOdds);
    // Each battle of the estimate was fought with at most the cut-down number of units.
    EXPECT_LE(hard.Simulator.Work, int64_t{THardComputer::Trials} * THardComputer::MaxSimulatedUnits * 10);
    EXPECT_EQ(Units("GER", nNaziGermany, utArmor), c.Armor);  // the estimate changes nothing
  }
}

// Once the turn's estimates have fought their fill, the networks judge, no stacks join,
// and once its rounds are spent no battle is begun.
TEST_F(HardComputer, ASpentBudgetFallsBackToTheNetworksAndBeginsNoBattle) {
  SetOdds(0.9);
  Put("GER", nNaziGermany, utArmor, 10);
  Put("FRA", nFrance, utInfantry, 30);
  ASSERT_LT(Hard.AttackOdds(Z("GER"), Z("FRA")), THardStyle{}.AttackThreshold);
  Z("FRA").UnitCounts[nFrance][utInfantry] = 29;  // a position not estimated yet
  Hard.Simulator.Work = THardComputer::MaxSimulatedWork;
  EXPECT_NEAR(Hard.AttackOdds(Z("GER"), Z("FRA")), 0.9, 1e-6);  // the nets work in single precision
  EXPECT_DOUBLE_EQ(Hard.CombinedOdds({Z("GER").ActiveUnits}, true, Z("FRA")), 0.0);

  Hard.Simulator.Work = 0;
  Z("FRA").UnitCounts[nFrance][utInfantry] = 2;  // taken with rounds to spare
  Hard.Rounds.Refill(0);
  Hard.ActOn(Z("GER"), Z("FRA"));
  EXPECT_EQ(Units("FRA", nFrance, utInfantry), 2);
  EXPECT_EQ(Units("GER", nNaziGermany, utArmor), 10);
  EXPECT_EQ(L("FRA").Nation, nFrance);
}

TEST_F(HardComputer, KeepsAGarrisonAgainstTheThreatNextDoor) {
  struct TCase {
    const char* Name;
    int Threat;  // British infantry next door, in France
    int Kept;
  };
  // Germany is a capital: it keeps 1.6 times the attack strength next door in defence
  // (infantry attack at 20, defend at 30).
  const TCase cases[] = {{"no threat", 0, 0}, {"five infantry", 5, 6}, {"twenty infantry", 20, 22}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    THardComputer hard(Game, "");
    Put("GER", nNaziGermany, utInfantry, 30);
    if (c.Threat > 0) Put("FRA", nUK, utInfantry, c.Threat);
    EXPECT_EQ(hard.GarrisonFor(Z("GER"), nullptr)[utInfantry], c.Kept);
    EXPECT_EQ(hard.GarrisonFor(Z("GER"), &Z("FRA"))[utInfantry], 0);  // the zone under attack
  }
}

TEST_F(HardComputer, AircraftStayHomeWithoutRoomToLand) {
  struct TCase {
    const char* Name;
    int AirStrips;  // in Germany and France, the only land of the German side
    bool Flown;
  };
  const TCase cases[] = {{"room for all", 8, true}, {"room for none", 0, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    SetOdds(0.9);
    Game.World.ForEachLand([](TVexorTile& zone) {
      zone.Nation = nCanada;
      zone.AirStrips = 0;
    });
    L("GER").Nation = nNaziGermany;
    L("GER").AirStrips = static_cast<uint8_t>(c.AirStrips);
    L("FRA").Nation = nNaziGermany;
    L("FRA").AirStrips = static_cast<uint8_t>(c.AirStrips);
    THardComputer hard(Game, "");
    Put("GER", nNaziGermany, utFighter, 4);
    Put("sENG", nUK, utTransport, 1);
    const bool room = hard.RoomToLand(Z("sENG"), 50, 4, 0);
    EXPECT_EQ(room, c.Flown);
    hard.PlanAirUnits(hard.PlanIndex(Z("GER")));
    // A strike on the adjacent fleet is flown from home and logged.
    EXPECT_EQ(!hard.LogLines.empty(), c.Flown);
    EXPECT_EQ(Units("sENG", nUK, utTransport) == 1, !c.Flown);
  }
}

TEST(HardComputerGames, AreSoundAndTheSameForASeed) {
  struct TCase {
    const char* Name;
    std::vector<TNation> Hard;
  };
  const TCase cases[] = {
      {"hard Axis", {nNaziGermany, nJapanOld, nItaly}},
      {"hard Allies", {nUSA, nUK, nFrance, nUSSR}},
      {"all hard", {nUSA, nUK, nFrance, nUSSR, nNaziGermany, nJapanOld, nItaly}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto play = [&] {
      TAutoPlayOptions options;
      options.Seed = 7;
      options.Turns = 12;
      options.CheckSoundness = true;  // the stacks, the history and the turn step after every turn
      for (TNation n : c.Hard) options.Levels[n] = TComputerLevel::Hard;
      std::vector<std::string> lines;
      TAutoPlayHooks hooks;
      hooks.GameTurnStarted = [&](const TGame& g) {
        std::string line = std::to_string(g.State.Turn);
        for (int n = 0; n < NationCount; ++n) line += " " + std::to_string(g.State.ValueHistory.back()[n]);
        lines.push_back(line);
      };
      const TAutoPlayResult result = PlayComputerGame(options, hooks);
      EXPECT_NE(result.End, TAutoPlayEnd::Failed) << result.Error;
      return lines;
    };
    const std::vector<std::string> first = play();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(), first);
  }
}

}  // namespace vexor::test
