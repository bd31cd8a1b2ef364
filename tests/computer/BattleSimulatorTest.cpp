// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "computer/BattleSimulator.h"
#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

TUnitArray Units(std::initializer_list<std::pair<TUnitType, int>> counts) {
  TUnitArray a{};
  for (auto [t, n] : counts) a[t] = static_cast<int16_t>(n);
  return a;
}

int64_t TotalUnits(const TUnitArray& a) {
  int64_t n = 0;
  for (int16_t count : a) n += count;
  return n;
}

TBattleSides Land(TUnitArray attackers, TUnitArray defenders) { return {true, attackers, defenders}; }
TBattleSides Sea(TUnitArray attackers, TUnitArray defenders) { return {false, attackers, defenders}; }

struct TExactCase {
  const char* Name;
  TBattleSides Sides;
  double Rate;  // worked out by hand from one round's chances
};

// Every unit fires once a round whether or not it was hit first, so one round of one unit
// against one has four outcomes with fixed chances, and the battle is won with the chance
// of the winning outcome over that of any outcome that ends it.
TEST(BattleSimulator, OneAgainstOneMatchesTheWorkedOutChance) {
  const TExactCase cases[] = {
      // 20 against 30: the attacker wins alone .2 x .7; both fall .2 x .3, which on land
      // leaves no one to move in; the defender wins alone .3 x .8.
      {"infantry against infantry", Land(Units({{utInfantry, 1}}), Units({{utInfantry, 1}})), 0.14 / 0.44},
      // Armor's 30 halved to 15 against a fighter, which defends with 60.
      {"armor against a fighter", Land(Units({{utArmor, 1}}), Units({{utFighter, 1}})),
       (0.15 * 0.4) / (1 - 0.85 * 0.4)},
      // At sea the defender gone is enough: 45 against a transport's 10.
      {"fighter against a transport", Sea(Units({{utFighter, 1}}), Units({{utTransport, 1}})), 0.45 / (1 - 0.55 * 0.9)},
  };
  for (const auto& c : cases) {
    TBattleSimulator sim(7);
    const TSimulatedOdds odds = sim.Simulate(c.Sides, 20000);
    EXPECT_EQ(odds.Trials, 20000);
    EXPECT_NEAR(odds.Rate(), c.Rate, 0.015) << c.Name;  // 4.5 standard errors
  }
}

// With a target precision the battles stop once the estimate's standard error is 0.01: over
// many seeds the rates stray from the worked-out chance by about that much, never by far
// more, and no run goes beyond its budget.
TEST(BattleSimulator, APrecisionTargetStopsTheBattlesAtThatStandardError) {
  const TExactCase cases[] = {
      {"infantry against infantry", Land(Units({{utInfantry, 1}}), Units({{utInfantry, 1}})), 0.14 / 0.44},
      {"fighter against a transport", Sea(Units({{utFighter, 1}}), Units({{utTransport, 1}})), 0.45 / (1 - 0.55 * 0.9)},
  };
  constexpr int Seeds = 40;
  for (const auto& c : cases) {
    double squares = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
      TBattleSimulator sim(static_cast<uint64_t>(seed));
      const TSimulatedOdds odds = sim.Simulate(c.Sides, TSimulationBudget{10000, 0.01});
      EXPECT_LE(odds.Trials, 10000) << c.Name;
      EXPECT_EQ(odds.Trials % 100, 0) << c.Name;
      EXPECT_LE(odds.StandardError(), 0.01) << c.Name;
      EXPECT_NEAR(odds.Rate(), c.Rate, 0.045) << c.Name << ", seed " << seed;  // 4.5 standard errors
      squares += (odds.Rate() - c.Rate) * (odds.Rate() - c.Rate);
    }
    EXPECT_LT(std::sqrt(squares / Seeds), 0.013) << c.Name;
  }
}

TEST(BattleSimulator, APrecisionTargetSpendsWhatEachBattleNeedsWithinItsBudget) {
  const TBattleSides even = Land(Units({{utInfantry, 4}, {utArmor, 1}}), Units({{utInfantry, 4}}));
  const TBattleSides hopeless = Land(Units({{utInfantry, 1}}), Units({{utInfantry, 30}}));
  const std::atomic<bool> stopped{true};
  const struct {
    const char* Name;
    TBattleSides Sides;
    TSimulationBudget Budget;
    int MinTrials, MaxTrials;
  } cases[] = {
      // Near one half takes p(1 - p) / 0.01^2, about 2 500.
      {"an even battle", even, {10000, 0.01}, 2300, 2600},
      {"an even battle on a small budget", even, {700, 0.01}, 700, 700},
      {"a budget not a hundred", even, {150, 0.01}, 150, 150},
      // Every battle lost: believed only after a few hundred.
      {"a hopeless attack", hopeless, {10000, 0.01}, MinOneSidedTrials, MinOneSidedTrials},
      {"no target: the whole budget", hopeless, {1000, 0}, 1000, 1000},
      {"stopped before it starts", even, {10000, 0.01, &stopped}, 0, 0},
  };
  for (const auto& c : cases) {
    TBattleSimulator sim(3);
    const TSimulatedOdds odds = sim.Simulate(c.Sides, c.Budget);
    EXPECT_GE(odds.Trials, c.MinTrials) << c.Name;
    EXPECT_LE(odds.Trials, c.MaxTrials) << c.Name;
  }
}

// A battle won about 97 times in a hundred: its first hundred battles may all be won, and
// that must not stop the estimate at a certain win.
TEST(BattleSimulator, AllWonBattlesAreNoCertaintyBeforeAFewHundred) {
  const TBattleSides likely =
      Land(Units({{utInfantry, 5}, {utArmor, 2}, {utFighter, 2}}), Units({{utInfantry, 4}, {utArmor, 1}}));
  const TSimulatedOdds seen = TBattleSimulator(3).Simulate(likely, TSimulationBudget{10000, 0.01});
  EXPECT_GT(seen.Trials, 100);
  EXPECT_LT(seen.Rate(), 1.0);
  EXPECT_NEAR(seen.Rate(), TBattleSimulator(3).Simulate(likely, 20000).Rate(), 0.03);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const TSimulatedOdds odds = TBattleSimulator(seed).Simulate(likely, TSimulationBudget{10000, 0.01});
    EXPECT_LT(odds.Rate(), 1.0) << seed;
    EXPECT_GE(odds.Trials, odds.Wins == odds.Trials ? MinOneSidedTrials : 100) << seed;
  }
  // The interval stays wide while every battle has gone one way.
  EXPECT_GT((TSimulatedOdds{100, 100}).StandardError(), 0.004);
  EXPECT_NEAR((TSimulatedOdds{2500, 1250}).StandardError(), 0.01, 0.0001);
}

struct TSureCase {
  const char* Name;
  TBattleSides Sides;
  bool Succeeds;
};

TEST(BattleSimulator, OutcomesThatDoNotDependOnTheDraws) {
  const TSureCase cases[] = {
      {"nobody to fight on land", Land(Units({{utInfantry, 1}}), {}), true},
      {"nobody to fight at sea", Sea(Units({{utDestroyer, 1}}), {}), true},
      {"air alone never moves into a land zone", Land(Units({{utBomber, 30}}), Units({{utInfantry, 1}})), false},
      {"no attackers", Land({}, Units({{utInfantry, 1}})), false},
  };
  for (const auto& c : cases) {
    TBattleSimulator sim(3);
    const TSimulatedOdds odds = sim.Simulate(c.Sides, 200);
    EXPECT_EQ(odds.Wins, c.Succeeds ? 200 : 0) << c.Name;
  }
}

TEST(BattleSimulator, BattlesAreFoughtToTheEnd) {
  TBattleSimulator sim(11);
  for (int i = 0; i < 200; ++i) {
    sim.Place(Land(Units({{utInfantry, 8}, {utArmor, 3}, {utFighter, 2}}),
                   Units({{utInfantry, 7}, {utArmor, 2}, {utFighter, 1}})));
    const bool won = sim.FightOut();
    const auto& attackers = sim.Source().ActiveUnits;
    int defenders = 0;
    for (int t = 0; t < UnitTypeCount; ++t) defenders += sim.Target().UnitCounts[nUK][t];
    int left = 0;
    for (int t = 0; t < UnitTypeCount; ++t) left += attackers[t];
    EXPECT_TRUE(left == 0 || defenders == 0);  // one side has nobody left
    EXPECT_EQ(won, defenders == 0 && attackers[utInfantry] + attackers[utArmor] > 0);
  }
}

TEST(BattleSimulator, StrongerStacksWinMoreOften) {
  TBattleSimulator sim(5);
  const TUnitArray defenders = Units({{utInfantry, 6}, {utArmor, 1}});
  double last = -1;
  for (int infantry : {2, 6, 10, 16, 30}) {
    const double rate = sim.Simulate(Land(Units({{utInfantry, infantry}}), defenders), 2000).Rate();
    EXPECT_GT(rate, last) << infantry;
    last = rate;
  }
  EXPECT_GT(last, 0.99);
}

TEST(BattleSimulator, TheSameSeedGivesTheSameBattles) {
  const TBattleSides sides = Sea(Units({{utDestroyer, 4}, {utSubmarine, 2}, {utFighter, 2}}),
                                 Units({{utDestroyer, 3}, {utCarrier, 1}, {utFighter, 2}}));
  TBattleSimulator a(42), b(42), c(43);
  const int wins = a.Simulate(sides, 500).Wins;
  EXPECT_EQ(b.Simulate(sides, 500).Wins, wins);
  EXPECT_NE(c.Simulate(sides, 500).Wins, wins);  // a different seed draws differently
}

TEST(BattleSimulator, TheScratchGameIsQuiet) {
  TBattleSimulator sim(1);
  sim.Place(Land(Units({{utInfantry, 2}}), Units({{utInfantry, 1}})));
  EXPECT_TRUE(sim.Game().Quiet());
}

// A real game's conditions: the Russian winter halves every shot in old Soviet land.
TEST(BattleSimulator, ARealAttackIsSimulatedUnderTheGamesConditions) {
  THeadlessView view;
  TGame game(view, 1);
  game.State.CurrentNation = nNaziGermany;
  game.State.CurrentEvent = evRussianWinter;
  TVexorTileBase* source = game.World.Find("POL");
  TVexorTileBase* target = game.World.Find("UKRA");
  ASSERT_TRUE(source && target);
  ASSERT_EQ(target->AsLand()->NationOriginal, nUSSR);
  source->UnitCounts = {};
  target->UnitCounts = {};
  source->ActiveUnits = Units({{utInfantry, 1}});
  source->UnitCounts[nNaziGermany] = source->ActiveUnits;
  target->UnitCounts[nUSSR] = Units({{utInfantry, 1}});
  const auto sourceBefore = source->UnitCounts;
  const auto targetBefore = target->UnitCounts;

  TBattleSimulator sim(9);
  const TSimulatedOdds odds = sim.SimulateAttack(game, *source, *target, 20000);
  // 10 against 15.
  EXPECT_NEAR(odds.Rate(), (0.1 * 0.85) / (1 - 0.9 * 0.85), 0.015);
  EXPECT_EQ(source->UnitCounts, sourceBefore);
  EXPECT_EQ(target->UnitCounts, targetBefore);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_FALSE(game.State.Nations[nNaziGermany].Computer);

  // Back on the simulator's own conditions, no winter.
  const double plain = sim.Simulate(Land(Units({{utInfantry, 1}}), Units({{utInfantry, 1}})), 20000).Rate();
  EXPECT_NEAR(plain, 0.14 / 0.44, 0.015);
}

// A copy of an attack is all a simulation needs: the game may change or go meanwhile.
TEST(BattleSimulator, ACopiedAttackIsFoughtAsTheGameStoodWhenCopied) {
  THeadlessView view;
  TGame game(view, 1);
  game.State.CurrentNation = nNaziGermany;
  game.State.CurrentEvent = 25;  // the Russian winter
  TVexorTileBase* source = game.World.Find("POL");
  TVexorTileBase* target = game.World.Find("UKRA");
  ASSERT_TRUE(source && target);
  source->UnitCounts = {};
  target->UnitCounts = {};
  source->ActiveUnits = Units({{utInfantry, 3}, {utArmor, 2}});
  source->UnitCounts[nNaziGermany] = source->ActiveUnits;
  target->UnitCounts[nUSSR] = Units({{utInfantry, 4}});

  TBattleSimulator fromGame(5);
  const TSimulatedOdds expected = fromGame.SimulateAttack(game, *source, *target, 3000);
  const TAttackCopy copy(game, *source, *target);
  source->UnitCounts = {};
  source->ActiveUnits = {};
  target->UnitCounts = {};
  game.State.CurrentEvent = 0;
  TBattleSimulator fromCopy(5);
  const TSimulatedOdds odds = fromCopy.SimulateAttack(copy, TSimulationBudget{3000});
  EXPECT_EQ(odds.Trials, 3000);
  EXPECT_EQ(odds.Wins, expected.Wins);
  EXPECT_GT(odds.Wins, 0);
}

TEST(BattleSimulator, TroopsAboardShipsCannotTakeALandZoneFromTheSea) {
  THeadlessView view;
  TGame game(view, 1);
  game.State.CurrentNation = nUK;
  TVexorTileBase* source = game.World.Find("sENG");
  TVexorTileBase* target = game.World.Find("FRA");
  ASSERT_TRUE(source && target);
  source->UnitCounts = {};
  target->UnitCounts = {};
  source->ActiveUnits = Units({{utInfantry, 2}, {utTransport, 1}, {utBattleship, 1}});
  source->UnitCounts[nUK] = source->ActiveUnits;
  target->UnitCounts[nNaziGermany] = Units({{utInfantry, 1}});
  TBattleSimulator sim(2);
  EXPECT_EQ(sim.SimulateAttack(game, *source, *target, 50).Wins, 0);
}

// Full stacks are fought cut down: the same proportions, no type dropped, at most the limit
// and one unit of rounding per stack.
TEST(BattleSimulator, ABattleBeyondTheLimitIsCutDownInProportion) {
  THeadlessView view;
  TGame game(view, 1);
  game.State.CurrentNation = nNaziGermany;
  TVexorTileBase* source = game.World.Find("POL");
  TVexorTileBase* target = game.World.Find("UKRA");
  ASSERT_TRUE(source && target);
  struct TCase {
    const char* Name;
    TUnitArray Attackers, Defenders;
    int Limit;
  };
  const TCase cases[] = {
      {"within the limit", Units({{utInfantry, 30}, {utArmor, 10}}), Units({{utInfantry, 60}}), 100},
      {"full stacks", Units({{utInfantry, 32767}, {utArmor, 32767}, {utBomber, 1}}),
       Units({{utInfantry, 32767}, {utFighter, 16000}}), 2000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    source->UnitCounts = {};
    target->UnitCounts = {};
    source->ActiveUnits = c.Attackers;
    source->UnitCounts[nNaziGermany] = c.Attackers;
    target->UnitCounts[nUSSR] = c.Defenders;
    target->UnitCounts[nNaziGermany] = Units({{utInfantry, 5000}});  // the mover's own: not fought
    TAttackCopy attack(game, *source, *target);
    const int64_t before = AttackUnits(attack);
    ASSERT_EQ(before, TotalUnits(c.Attackers) + TotalUnits(c.Defenders));
    CutDownToUnits(attack, c.Limit);
    if (before <= c.Limit) {
      EXPECT_EQ(attack.From.ActiveUnits, c.Attackers);
      EXPECT_EQ(attack.To.UnitCounts[nUSSR], c.Defenders);
      continue;
    }
    EXPECT_LE(AttackUnits(attack), c.Limit + 2 * UnitTypeCount);
    const double scale = static_cast<double>(c.Limit) / static_cast<double>(before);
    for (int t = 0; t < UnitTypeCount; ++t) {
      EXPECT_NEAR(attack.From.ActiveUnits[t], std::max(c.Attackers[t] * scale, c.Attackers[t] > 0 ? 1.0 : 0.0), 1.0);
      EXPECT_EQ(attack.From.ActiveUnits[t], attack.From.UnitCounts[nNaziGermany][t]);
      EXPECT_NEAR(attack.To.UnitCounts[nUSSR][t], c.Defenders[t] * scale, 1.0);
      EXPECT_EQ(attack.From.ActiveUnits[t] > 0, c.Attackers[t] > 0);
    }
  }
}

TEST(BattleSimulator, StacksAttackingInTurnAreCutDownTogether) {
  std::vector<TUnitArray> stacks = {Units({{utArmor, 32767}}), Units({{utInfantry, 32767}, {utFighter, 3}})};
  TZoneUnits target;
  target.UnitCounts[nUSSR] = Units({{utInfantry, 32767}, {utArmor, 32767}});
  target.UnitCounts[nNaziGermany] = Units({{utInfantry, 32767}});  // the mover's own
  CutDownToUnits(stacks, target, nNaziGermany, 1000);
  EXPECT_EQ(stacks[0][utArmor], 250);
  EXPECT_EQ(stacks[1][utInfantry], 250);
  EXPECT_EQ(stacks[1][utFighter], 1);
  EXPECT_EQ(target.UnitCounts[nUSSR][utInfantry], 250);
  EXPECT_EQ(target.UnitCounts[nUSSR][utArmor], 250);
}

}  // namespace
}  // namespace vexor
