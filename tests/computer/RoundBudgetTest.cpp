// SPDX-License-Identifier: GPL-3.0-or-later
// The battle work a computer's turn may spend: what a round costs, a budget that refuses a
// round it cannot pay for whole, and attacks of every kind left alone once it is spent.
#include <gtest/gtest.h>

#include <functional>

#include "computer/LandFixture.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

class RoundBudget : public TLandFixture {};

TEST_F(RoundBudget, ARoundCostsTheActiveAttackersAndEveryUnitInTheTargetNotOfTheMover) {
  Put("GER", nNaziGermany, utInfantry, 3);
  Put("GER", nNaziGermany, utArmor, 2);
  Put("GER", nNaziGermany, utFighter, 7, true);  // in reserve: not in the round
  Put("FRA", nFrance, utInfantry, 4);
  Put("FRA", nUK, utFighter, 5);
  Put("FRA", nNaziGermany, utInfantry, 6);  // the mover's own
  EXPECT_EQ(TRoundBudget::RoundSize(Game.State, Z("GER"), Z("FRA")), 3 + 2 + 4 + 5);
}

TEST_F(RoundBudget, ChargesWholeRoundsUntilSpentAndRefusesWithoutCharging) {
  // The largest round a file can hold: full stacks against full stacks of every nation.
  for (int t = 0; t < UnitTypeCount; ++t) {
    Put("GER", nNaziGermany, static_cast<TUnitType>(t), MaxUnitCount);
    for (TNation n : {nFrance, nUK, nUSSR, nUSA}) Put("FRA", n, static_cast<TUnitType>(t), MaxUnitCount);
  }
  const int64_t size = TRoundBudget::RoundSize(Game.State, Z("GER"), Z("FRA"));
  ASSERT_EQ(size, int64_t{5} * UnitTypeCount * MaxUnitCount);
  TRoundBudget budget;
  int64_t rounds = 0;
  while (budget.Charge(Game.State, Z("GER"), Z("FRA"))) ++rounds;
  EXPECT_EQ(rounds, TRoundBudget::PerTurn / size);
  EXPECT_EQ(budget.Remaining(), TRoundBudget::PerTurn % size);
  // A small round still fits in what is left.
  Z("GER").ActiveUnits = {};
  Z("GER").ActiveUnits[utInfantry] = 1;
  EXPECT_TRUE(budget.Charge(Game.State, Z("GER"), Z("GER")));
  budget.Refill();
  EXPECT_EQ(budget.Remaining(), TRoundBudget::PerTurn);
}

// Each attack the computer makes, with and without the work left to fight it.
TEST_F(RoundBudget, ASpentBudgetLeavesEveryKindOfAttackUnfoughtAndItsUnitsDone) {
  struct TCase {
    const char* Name;
    const char* Source;
    const char* Target;
    TNation Defender;
    TUnitType Attacking, Defending;
    std::function<void(TComputer&)> Attack;
  };
  const TCase cases[] = {
      {"land attack", "GER", "FRA", nFrance, utArmor, utInfantry,
       [this](TComputer& c) { c.ActOn(Z("GER"), Z("FRA")); }},
      {"naval attack", "sSAF", "sMAD", nUK, utBattleship, utTransport,
       [this](TComputer& c) { c.NavalAttack(Z("sSAF"), Z("sMAD")); }},
      {"air strike", "GER", "sENG", nUK, utFighter, utDestroyer,
       [this](TComputer& c) { c.FlyToward(Z("GER"), Z("sENG"), true); }},
  };
  for (const TCase& c : cases) {
    for (const bool spent : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (spent ? ", budget spent" : ", budget left"));
      StartTurn(nNaziGermany);
      Put(c.Source, nNaziGermany, c.Attacking, 20);
      Put(c.Target, c.Defender, c.Defending, 30);
      Computer.Rounds.Refill(spent ? 49 : TRoundBudget::PerTurn);  // the round costs 50
      c.Attack(Computer);
      if (spent) {
        EXPECT_EQ(Z(c.Target).UnitCounts[c.Defender][c.Defending], 30);
        EXPECT_EQ(Z(c.Source).UnitCounts[nNaziGermany][c.Attacking], 20);
        EXPECT_EQ(ActiveMovesLeft(Game.State, Z(c.Source)), 0);
        EXPECT_TRUE(Computer.LogLines.empty());
        EXPECT_DOUBLE_EQ(Resources(), 100.0);
        EXPECT_EQ(Computer.Rounds.Remaining(), 49);
      } else {
        EXPECT_LT(Z(c.Target).UnitCounts[c.Defender][c.Defending], 30);
        EXPECT_EQ(Computer.Rounds.Remaining(), TRoundBudget::PerTurn - 50);
      }
    }
  }
}

}  // namespace
}  // namespace vexor::test
