// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's air operations: fleet strikes, bombing runs and their one-step flights,
// and the troops aboard ships that stay aboard when the air units over them fly.
#include <gtest/gtest.h>

#include <functional>

#include "computer/AirFixture.h"

namespace vexor::test {
namespace {

// Checks how the computer picks targets for its aircraft and flies toward them, by placing a few
// units, calling one planning step and reading back unit counts, moves used, resources and the
// log. Target choice is tested alone first, then the single step of FlyToward, then PlanAirUnits,
// which decides between strike, bombing and flight, and last whole phases. Units that flew wait in
// the reserve, so a test that plans pass by pass selects the classes again before each one. The
// table tests call StartTurn for each case and rely on it to undo the case before.
class AirOperations : public TAirFixture {
 protected:
  // The line names a land zone although the fleet lies at sea: a strike on sENG is reported with
  // the tile name of ENG, so callers pass the code of the land nearby.
  std::string StrikeLine(const std::string& nearZone) {
    return Adjective() + Message(TMsg::AirEngagesFleet) + L(nearZone).TileName + "!";
  }
  std::string BombingLine(const std::string& zone) {
    return Adjective() + Message(TMsg::BombersBombed) + L(zone).TileName + "!";
  }
  std::string CodeOf(const TVexorTileBase* zone) { return zone ? zone->Code : "none"; }
};

TEST_F(AirOperations, NavalAirTargetIsTheStrongestBeatableFleetInReach) {
  struct TCase {
    const char* Name;
    double Odds;
    std::function<void()> Setup;
    const char* Expected;
  };
  // German fighters over Germany: sENG, sSPA and sMD lie within 50, sSCA is a neighbour
  // 56 away, sA is neither.
  const TCase cases[] = {
      {"no enemy ships anywhere", 0.9, [] {}, "none"},
      {"a destroyer next door", 0.9, [this] { Put("sENG", nUK, utDestroyer, 1); }, "sENG"},
      {"the battleship is stronger than the destroyer", 0.9,
       [this] {
         Put("sENG", nUK, utDestroyer, 1);
         Put("sMD", nUK, utBattleship, 1);
       },
       "sMD"},
      {"a neighbour further than 50 is in reach", 0.9, [this] { Put("sSCA", nUK, utBattleship, 1); }, "sSCA"},
      {"a fleet out of reach", 0.9, [this] { Put("sA", nUK, utBattleship, 1); }, "none"},
      {"odds of one half are not enough", 0.5, [this] { Put("sENG", nUK, utDestroyer, 1); }, "none"},
      {"equal strength: the lower index", 0.9,
       [this] {
         // Placed in the opposite order to the answer, sSPA first and sENG second, so a choice
         // that went by the order of placing would fail here.
         Put("sSPA", nUK, utDestroyer, 1);
         Put("sENG", nUK, utDestroyer, 1);
       },
       "sENG"},
      {"enemy aircraft over the sea count", 0.9,
       [this] {
         Put("sENG", nUK, utDestroyer, 1);
         Put("sMD", nFrance, utFighter, 1);
       },
       "sMD"},
      {"neutral ships are worth nothing", 0.9, [this] { Put("sENG", nCanada, utBattleship, 3); }, "none"},
      {"allied ships are no target", 0.9, [this] { Put("sENG", nItaly, utBattleship, 3); }, "none"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // This has to clear the board: the battleship put in sMD by the third case could otherwise
    // still be chosen in the fourth, which expects sSCA.
    StartTurn(nNaziGermany);
    SetOdds(c.Odds);
    Put("GER", nNaziGermany, utFighter, 2);
    c.Setup();
    EXPECT_EQ(CodeOf(Computer.NavalAirTarget(Z("GER"))), c.Expected);
  }
}

TEST_F(AirOperations, BombingTargetIsTheMostValuableEnemyZoneWithin35) {
  struct TCase {
    const char* Name;
    TNation Nation;
    const char* Source;
    std::function<void()> Setup;
    const char* Expected;
  };
  // Within 35 of Germany: France (8), England (12, 34.7 away), Ukraine (3), neutral Poland.
  const TCase cases[] = {
      {"England before France and the Ukraine", nNaziGermany, "GER", [] {}, "ENG"},
      {"England worth nothing: France", nNaziGermany, "GER", [this] { L("ENG").Value = 0; }, "FRA"},
      {"France as valuable as England: the lower index", nNaziGermany, "GER", [this] { L("FRA").Value = 12; }, "FRA"},
      {"neutral zones never, whatever they are worth", nNaziGermany, "GER", [this] { L("POL").Value = 50; }, "ENG"},
      {"zones of the own side never", nNaziGermany, "GER", [this] { L("ITLY").Value = 50; }, "ENG"},
      {"nothing of value in reach", nNaziGermany, "GER",
       [this] {
         L("ENG").Value = 0;
         L("FRA").Value = 0;
         L("UKRA").Value = 0;
       },
       "none"},
      {"a zone 35.7 away is out of reach", nUK, "ENG",
       [this] {
         // Iceland is made an enemy zone of high value, so that only its distance, 35.7 against
         // the limit of 35, can keep it from being chosen.
         L("ICE").Nation = nNaziGermany;
         L("ICE").Value = 50;
       },
       "GER"},
      {"British bombers in Hong Kong: Japan", nUK, "HK", [] {}, "JAP"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Values changed by one case must be back before the next: England is set to 0 in the second
    // case, and the third needs it at 12 again to tie with France.
    StartTurn(c.Nation);
    c.Setup();
    EXPECT_EQ(CodeOf(Computer.BombingTarget(Z(c.Source))), c.Expected);
  }
}

TEST_F(AirOperations, FlyTowardTakesOneStepToTheNeighbourNearestTheTarget) {
  Put("GER", nNaziGermany, utFighter, 2);
  Computer.FlyToward(Z("GER"), Z("sMD"), true);
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Own("GER", utFighter), 0);
  EXPECT_EQ(Own("ITLY", utFighter), 2);
  EXPECT_EQ(Z("ITLY").ReserveUnits[utFighter], 2);  // moved again only in the next pass
  EXPECT_EQ(Z("ITLY").ReserveMovesUsed[utFighter], 1);
  EXPECT_NEAR(Resources(), 100.0 - 2 * 5 / 100.0, 1e-9);  // German fighters cost 5
  EXPECT_TRUE(Computer.LogLines.empty());
}

TEST_F(AirOperations, FlyTowardAnAdjacentFleetStrikesOnceAndStays) {
  Put("GER", nNaziGermany, utFighter, 3);
  Put("sENG", nUK, utDestroyer, 3);
  Computer.FlyToward(Z("GER"), Z("sENG"), true);
  EXPECT_TRUE(Computer.Progress);
  ASSERT_EQ(Computer.LogLines.size(), 1u);
  EXPECT_EQ(Computer.LogLines[0], StrikeLine("ENG"));
  // The strike is flown out of Germany and back: the fighters that survive are not left over the
  // sea zone they attacked.
  EXPECT_EQ(Own("sENG", utFighter), 0);
  EXPECT_LT(Resources(), 100.0);  // the round's cost is paid
  // Six units stood here at the start, 3 fighters and 3 destroyers, so a sum below 6 means that at
  // least one fell, without fixing on which side.
  EXPECT_LT(Own("GER", utFighter) + Z("sENG").UnitCounts[nUK][utDestroyer], 6);
  ExpectStacksMatchCounts();
}

TEST_F(AirOperations, FlyTowardEntersTheTargetWithoutFightingWhenNotAttacking) {
  struct TCase {
    const char* Name;
    bool Attack;
    bool Enemy;
  };
  const TCase cases[] = {
      {"attack, but nothing to fight there", true, false},
      {"bombers on their way pass the defenders", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    L("FRA").AAGuns = 0;
    Put("GER", nNaziGermany, utBomber, 2);
    // The first case leaves France empty, so the attack flag finds no one to fight; in the second
    // the flag is off, and the four defenders must come through untouched.
    if (c.Enemy) Put("FRA", nFrance, utInfantry, 4);
    Computer.FlyToward(Z("GER"), Z("FRA"), c.Attack);
    EXPECT_TRUE(Computer.Progress);
    EXPECT_EQ(Z("FRA").ReserveUnits[utBomber], 2);
    EXPECT_EQ(Z("FRA").UnitCounts[nFrance][utInfantry], c.Enemy ? 4 : 0);
    EXPECT_TRUE(Computer.LogLines.empty());
  }
}

TEST_F(AirOperations, FlyTowardWithoutANeighbourDoesNothing) {
  // The walk of sAL stops at its first code, which names no zone.
  Put("sAL", nNaziGermany, utFighter, 2);
  Computer.FlyToward(Z("sAL"), Z("ALAS"), false);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_EQ(Z("sAL").ActiveUnits[utFighter], 2);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

TEST_F(AirOperations, PlanAirUnitsDecidesBetweenStrikeBombingAndFlight) {
  struct TCase {
    const char* Name;
    const char* Zone;
    int MovesUsed;
    bool Bombed;
    bool Fleet;
    // What happened: where the bombers are, whether England was bombed, the log.
    const char* BombersIn;
    bool EnglandBombed;
    std::string Log;
  };
  SetOdds(0.9);
  // The expected log lines are built once with the table, before the loop's first StartTurn, so
  // they hold the adjective that applies at that moment.
  const TCase cases[] = {
      {"bombers over England bomb it", "ENG", 0, false, false, "ENG", true, BombingLine("ENG")},
      {"one move left: no operation", "ENG", 5, false, false, "ENG", false, ""},
      {"England bombed already: no second run", "ENG", 0, true, false, "ENG", true, ""},
      {"bombed already, but a fleet in reach is struck", "ENG", 0, true, true, "ENG", true, StrikeLine("ENG")},
      {"bombers in Germany fly toward England", "GER", 0, false, false, "sENG", false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartTurn(nNaziGermany);
    Put(c.Zone, nNaziGermany, utBomber, 2);
    Z(c.Zone).ActiveMovesUsed[utBomber] = static_cast<int16_t>(c.MovesUsed);
    Z("ENG").BombedThisTurn = c.Bombed;
    if (c.Fleet) Put("sENG", nUK, utDestroyer, 1);
    const int16_t englandBombing = Game.State.EnglandBombing;
    Computer.PlanAirUnits(P(c.Zone));
    // Only a positive count is asked for, since the case with a fleet fights a round and may lose
    // a bomber.
    EXPECT_GT(Own(c.BombersIn, utBomber), 0);
    EXPECT_EQ(Z("ENG").BombedThisTurn, c.EnglandBombed);
    EXPECT_EQ(Computer.LogLines, c.Log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Log});
    // Progress tells whether anything was done. It stays false in the second and third cases,
    // where the moves are nearly used up or England is bombed already with no fleet to strike, and
    // is true in the others, the mere flight toward England included.
    EXPECT_EQ(Computer.Progress, !(c.MovesUsed == 5 || (c.Bombed && !c.Fleet)));
    // The computer's runs never count as bombing of England.
    EXPECT_EQ(Game.State.EnglandBombing, englandBombing);
  }
}

TEST_F(AirOperations, FightersWithoutAFleetDoNotLookForBombingTargets) {
  Put("GER", nNaziGermany, utFighter, 2);
  // Bombers in Germany would set out for England, as the table above shows, so it is the type of
  // unit that leaves these fighters idle and still active.
  Computer.PlanAirUnits(P("GER"));
  EXPECT_FALSE(Computer.Progress);
  EXPECT_EQ(Z("GER").ActiveUnits[utFighter], 2);
}

TEST_F(AirOperations, BombersThreeStepsAwayFlyOneStepPerPassAndBombOnArrival) {
  StartTurn(nUK);
  L("KOR").AAGuns = 0;
  L("JAP").AAGuns = 0;
  Put("HK", nUK, utBomber, 3);
  const char* path[] = {"HK", "KOR", "sJAP", "JAP"};
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    Computer.SelectClasses(cmAir);
    Computer.PlanAirUnits(P(path[pass]));
    EXPECT_EQ(Own(path[pass], utBomber), 0);
    EXPECT_EQ(Own(path[pass + 1], utBomber), 3);
    // This holds after the third pass too, when the bombers have just reached Japan: arriving and
    // bombing take separate passes.
    EXPECT_FALSE(Z("JAP").BombedThisTurn);
  }
  EXPECT_TRUE(Computer.LogLines.empty());
  Computer.SelectClasses(cmAir);
  Computer.PlanAirUnits(P("JAP"));
  EXPECT_TRUE(Z("JAP").BombedThisTurn);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{BombingLine("JAP")});
}

TEST_F(AirOperations, TheAirPhaseBringsBombersToTheirTargetAndEnds) {
  StartTurn(nUK);
  L("KOR").AAGuns = 0;
  L("JAP").AAGuns = 0;
  Put("HK", nUK, utBomber, 3);
  Computer.OperationsPhase(cmAir);
  EXPECT_EQ(Own("JAP", utBomber), 3);
  EXPECT_TRUE(Z("JAP").BombedThisTurn);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{BombingLine("JAP")});
  // Three bombers fly three steps at 10 hundredths each, 3 * 3 * 10 / 100 = 0.90, which leaves
  // 99.10; the bombing run itself adds no charge.
  EXPECT_NEAR(Resources(), 100.0 - 3 * 3 * 10 / 100.0, 1e-9);
}

// Troops aboard ships are active in the land-and-air phase while their ships are not; the
// air units over them fly alone.
TEST_F(AirOperations, TroopsAboardStayAboardWhenTheAirUnitsOverThemFly) {
  for (TUnitType troops : {utArmor, utInfantry}) {
    SCOPED_TRACE(troops);
    StartTurn(nNaziGermany);
    L("SCA").Nation = nUK;
    L("SCA").AAGuns = 0;
    Put("sSCA", nNaziGermany, utTransport, 1, true);
    Put("sSCA", nNaziGermany, troops, 1);
    Put("sSCA", nNaziGermany, utBomber, 2);
    Computer.PlanAirUnits(P("sSCA"));
    EXPECT_TRUE(Computer.Progress);
    EXPECT_EQ(Own("SCA", utBomber), 2);
    EXPECT_EQ(Own("sSCA", troops), 1);
    // The troops end in the reserve with no moves used: the plan set them aside without flying
    // them or charging them a step.
    EXPECT_EQ(Z("sSCA").ReserveUnits[troops], 1);
    EXPECT_EQ(Z("sSCA").ReserveMovesUsed[troops], 0);
    EXPECT_EQ(Own("SCA", troops), 0);
    // The owner is unchanged, because bombers flying in do not take the land and no troops went
    // with them.
    EXPECT_EQ(L("SCA").Nation, nUK);
    ExpectStacksMatchCounts();
  }
}

TEST_F(AirOperations, TroopsAboardStayAboardThroughTheLandAndAirPhase) {
  L("SCA").Nation = nUK;
  L("SCA").Value = 20;  // over Scandinavia it stays the target, not England
  L("SCA").AAGuns = 0;
  Put("sSCA", nNaziGermany, utTransport, 1);
  Put("sSCA", nNaziGermany, utArmor, 1);
  Put("sSCA", nNaziGermany, utBomber, 2);
  // Both classes are planned in one call, so the armor is up for orders together with the bombers,
  // and this is where it could be carried along by mistake.
  Computer.OperationsPhase(cmLand | cmAir);
  EXPECT_EQ(Own("sSCA", utArmor), 1);
  EXPECT_EQ(Own("sSCA", utTransport), 1);
  EXPECT_EQ(L("SCA").Nation, nUK);
  EXPECT_EQ(Own("SCA", utBomber), 2);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{BombingLine("SCA")});
}

}  // namespace
}  // namespace vexor::test
