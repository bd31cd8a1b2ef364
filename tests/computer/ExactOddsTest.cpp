// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "computer/BattleSimulator.h"
#include "computer/ExactOdds.h"
#include "drivers/HeadlessView.h"
#include "model/GameEvents.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

TUnitArray Units(std::initializer_list<std::pair<TUnitType, int>> counts) {
  TUnitArray a{};
  for (auto [t, n] : counts) a[t] = static_cast<int16_t>(n);
  return a;
}

TBattleSides Land(TUnitArray attackers, TUnitArray defenders) { return {true, attackers, defenders}; }
TBattleSides Sea(TUnitArray attackers, TUnitArray defenders) { return {false, attackers, defenders}; }

double Exact(const TBattleSides& sides) {
  const auto odds = ExactOdds(sides, TBattleConditions::Standard());
  EXPECT_TRUE(odds.has_value());
  return odds ? odds->Won : -1;
}

// One unit against one: the round's four outcomes have fixed chances, and the battle is won
// with the chance of the winning outcome over that of any outcome that ends it.
TEST(ExactOdds, OneAgainstOneIsTheWorkedOutChance) {
  struct TCase {
    const char* Name;
    TBattleSides Sides;
    double Rate;
  };
  const TCase cases[] = {
      // 20 against 30; both falling leaves no one to move in.
      {"infantry against infantry", Land(Units({{utInfantry, 1}}), Units({{utInfantry, 1}})), 0.14 / 0.44},
      // Armor's 30 halved to 15 against a fighter, which defends with 60.
      {"armor against a fighter", Land(Units({{utArmor, 1}}), Units({{utFighter, 1}})),
       (0.15 * 0.4) / (1 - 0.85 * 0.4)},
      // At sea the defender gone is enough: 45 against a transport's 10.
      {"fighter against a transport", Sea(Units({{utFighter, 1}}), Units({{utTransport, 1}})), 0.45 / (1 - 0.55 * 0.9)},
      // A fighter alone can never take a land zone.
      {"fighter against infantry", Land(Units({{utFighter, 1}}), Units({{utInfantry, 1}})), 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Exact(c.Sides), c.Rate, 1e-12) << c.Name;
}

// The exact figure against a million battles fought by the game's own rounds, for stacks
// that bring in each rule: ground fire at aircraft, the air's choice of air targets, a
// submarine's first strike and the halving against it, troops going down with their ships.
struct TMillionCase {
  const char* Name;
  TBattleSides Sides;
};

class ExactAgainstSimulated : public testing::TestWithParam<TMillionCase> {};

TEST_P(ExactAgainstSimulated, AgreesWithAMillionBattles) {
  constexpr int Trials = 1'000'000;
  const auto& c = GetParam();
  const double exact = Exact(c.Sides);
  TBattleSimulator sim(11);
  const TSimulatedOdds simulated = sim.Simulate(c.Sides, Trials);
  const double error = std::sqrt(exact * (1 - exact) / Trials);
  EXPECT_NEAR(simulated.Rate(), exact, 5 * error + 1e-9) << "simulated " << simulated.Rate();
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, ExactAgainstSimulated,
    testing::Values(
        TMillionCase{"InfantryAndArmorAgainstInfantry",
                     Land(Units({{utInfantry, 3}, {utArmor, 2}}), Units({{utInfantry, 3}}))},
        TMillionCase{"ACombinedAttackOnAMixedDefence", Land(Units({{utInfantry, 2}, {utArmor, 1}, {utFighter, 1}}),
                                                            Units({{utInfantry, 2}, {utFighter, 1}}))},
        TMillionCase{"BombersAgainstGroundAndAir",
                     Land(Units({{utInfantry, 1}, {utBomber, 2}}), Units({{utArmor, 1}, {utFighter, 1}}))},
        TMillionCase{"SubmarinesAndDestroyers", Sea(Units({{utSubmarine, 2}, {utDestroyer, 1}}),
                                                    Units({{utDestroyer, 1}, {utSubmarine, 1}, {utCarrier, 1}}))},
        TMillionCase{"AFleetAgainstLoadedTransports",
                     Sea(Units({{utBattleship, 1}, {utFighter, 1}}),
                         Units({{utTransport, 2}, {utInfantry, 3}, {utDestroyer, 1}}))}),
    [](const testing::TestParamInfo<TMillionCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST(ExactOdds, OutcomesAddUpAndNameWhatIsLeft) {
  const auto odds = ExactOdds(Land(Units({{utInfantry, 4}, {utArmor, 1}}), Units({{utInfantry, 2}, {utFighter, 1}})),
                              TBattleConditions::Standard());
  ASSERT_TRUE(odds.has_value());
  double total = 0, won = 0;
  for (const auto& o : odds->Outcomes) {
    total += o.Probability;
    if (o.Won) won += o.Probability;
    EXPECT_LE(o.Attackers[utInfantry], 4);
    EXPECT_LE(o.Defenders[utFighter], 1);
    // Over once one side has nothing that can hit the other.
    const bool attackersLeft = o.Attackers[utInfantry] + o.Attackers[utArmor] > 0;
    const bool defendersLeft = o.Defenders[utInfantry] + o.Defenders[utFighter] > 0;
    EXPECT_FALSE(attackersLeft && defendersLeft);
  }
  EXPECT_NEAR(total, 1.0, 1e-9);
  EXPECT_NEAR(won, odds->Won, 1e-12);
}

// The Russian winter halves every shot, which lengthens the battle but, on even terms, tips it
// toward whichever side has the more units.
TEST(ExactOdds, TheWinterHalvesEveryShot) {
  TBattleConditions winter = TBattleConditions::Standard();
  winter.Winter = true;
  const auto sides = Land(Units({{utInfantry, 1}}), Units({{utInfantry, 1}}));
  const auto odds = ExactOdds(sides, winter);
  ASSERT_TRUE(odds.has_value());
  // 10 against 15.
  EXPECT_NEAR(odds->Won, (0.10 * 0.85) / (1 - 0.9 * 0.85), 1e-12);
}

// A real attack under its game's conditions: the attacker's unit values, the defenders of
// every enemy nation and the neutral powers, the Russian winter in a Soviet zone.
class ExactAttackTest : public testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 5};

  void SetUp() override {
    Game.State.CurrentNation = nNaziGermany;
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& zone = Game.Tile(i);
      zone.UnitCounts = {};
      zone.ActiveUnits = {};
      zone.ReserveUnits = {};
    }
  }
  TVexorTileBase& Zone(const char* code) { return Game.Tile(Game.World.IndexOf(code)); }
  void Attackers(TVexorTileBase& zone, TUnitArray units) {
    zone.UnitCounts[nNaziGermany] = units;
    zone.ActiveUnits = units;
  }
  void Expect(TVexorTileBase& from, TVexorTileBase& to) {
    const TAttackCopy attack(Game, from, to);
    const auto exact = ExactAttackOdds(attack);
    ASSERT_TRUE(exact.has_value());
    TBattleSimulator sim(17);
    constexpr int Trials = 200'000;
    const TSimulatedOdds simulated = sim.SimulateAttack(attack, TSimulationBudget{Trials});
    const double error = std::sqrt(exact->Won * (1 - exact->Won) / Trials);
    EXPECT_NEAR(simulated.Rate(), exact->Won, 5 * error + 1e-9) << "simulated " << simulated.Rate();
  }
};

TEST_F(ExactAttackTest, TwoDefendingNationsAgreeWithTheSimulator) {
  Attackers(Zone("GER"), Units({{utInfantry, 4}, {utArmor, 2}, {utFighter, 1}}));
  Zone("FRA").UnitCounts[nFrance] = Units({{utInfantry, 2}, {utArmor, 1}});
  Zone("FRA").UnitCounts[nUK] = Units({{utFighter, 1}});
  Expect(Zone("GER"), Zone("FRA"));
}

TEST_F(ExactAttackTest, TheRussianWinterAgreesWithTheSimulator) {
  Game.State.CurrentEvent = evRussianWinter;
  Attackers(Zone("POL"), Units({{utInfantry, 3}, {utArmor, 2}}));
  Zone("UKRA").UnitCounts[nUSSR] = Units({{utInfantry, 3}});
  Expect(Zone("POL"), Zone("UKRA"));
  // The winter halves every shot: the same attack outside it is another figure.
  const auto winter = ExactAttackOdds(TAttackCopy(Game, Zone("POL"), Zone("UKRA")));
  Game.State.CurrentEvent = 0;
  const auto summer = ExactAttackOdds(TAttackCopy(Game, Zone("POL"), Zone("UKRA")));
  ASSERT_TRUE(winter && summer);
  EXPECT_GT(std::fabs(winter->Won - summer->Won), 0.01);
}

TEST_F(ExactAttackTest, TroopsAtSeaGoDownWithTheirTransports) {
  Attackers(Zone("sENG"), Units({{utDestroyer, 2}, {utFighter, 1}}));
  Zone("sSCA").UnitCounts[nUK] = Units({{utTransport, 1}, {utInfantry, 2}, {utDestroyer, 1}});
  Expect(Zone("sENG"), Zone("sSCA"));
}

TEST_F(ExactAttackTest, AirStrikesAndLandingsAreLeftToSimulation) {
  Attackers(Zone("sENG"), Units({{utTransport, 1}, {utInfantry, 2}, {utBattleship, 1}}));
  Zone("FRA").UnitCounts[nFrance] = Units({{utInfantry, 1}});
  EXPECT_FALSE(ExactAttackOdds(TAttackCopy(Game, Zone("sENG"), Zone("FRA"))).has_value());
  Attackers(Zone("FRA"), Units({{utFighter, 2}}));
  EXPECT_FALSE(ExactAttackOdds(TAttackCopy(Game, Zone("FRA"), Zone("FRA"))).has_value());
}

TEST(ExactOdds, LeavesToSimulationWhatItCannotFollow) {
  struct TCase {
    const char* Name;
    TBattleSides Sides;
    long Budget;
  };
  const TCase cases[] = {
      {"ships in a land battle", Land(Units({{utInfantry, 2}, {utTransport, 1}}), Units({{utInfantry, 1}})),
       ExactStateBudget},
      {"troops at sea without room aboard", Sea(Units({{utDestroyer, 1}}), Units({{utTransport, 1}, {utInfantry, 3}})),
       ExactStateBudget},
      {"more of a type than a state holds", Land(Units({{utInfantry, 16}}), Units({{utInfantry, 1}})),
       ExactStateBudget},
      {"more work than the budget", Land(Units({{utInfantry, 6}, {utArmor, 4}}), Units({{utInfantry, 6}})), 100},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(ExactOdds(c.Sides, TBattleConditions::Standard(), c.Budget).has_value()) << c.Name;
}

}  // namespace
}  // namespace vexor
