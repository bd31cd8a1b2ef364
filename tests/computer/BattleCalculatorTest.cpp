// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator: a figure only for an armed move onto a zone it would attack, the
// networks' Odds and the simulator's rate, and the game left exactly as it was.
#include <gtest/gtest.h>

#include "computer/BattleCalculator.h"
#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

// Checks when the calculator offers a figure and what that figure consists of. SetUp empties the
// board, gives France a small garrison and Germany an active stack, and arms a move from Germany;
// each test then changes one condition and asks WouldAttack or EstimateAttack about a target.
// WouldAttack gives the plain yes or no, and EstimateAttack returns an empty optional where there
// is no attack to judge. The view records messages, sounds and beeps, which lets the tests demand
// that asking stays silent.
class BattleCalculatorTest : public ::testing::Test {
 protected:
  // The order of these members matters: Game is built on View, and the zone indices are looked up
  // in Game.World, so none may move above what it uses.
  THeadlessView View;
  TGame Game{View, 3};
  int Germany = Game.World.IndexOf("GER");
  int France = Game.World.IndexOf("FRA");
  int Channel = Game.World.IndexOf("sENG");
  int Spain = Game.World.IndexOf("SPA");

  void SetUp() override {
    ASSERT_NE(Germany, NoZone);
    ASSERT_NE(France, NoZone);
    ASSERT_NE(Channel, NoZone);
    Game.State.CurrentNation = nNaziGermany;
    // Nations played by the computer get no figure, so the tests need a human to be on the move.
    for (auto& n : Game.State.Nations) n.Computer = false;
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& zone = Game.Tile(i);
      zone.UnitCounts = {};
      zone.ActiveUnits = {};
      zone.ReserveUnits = {};
    }
    Put(France, nFrance, utInfantry, 3);
    Put(France, nFrance, utArmor, 1);
    Activate(Germany, utInfantry, 6);
    Activate(Germany, utArmor, 2);
    Game.Current().Resources = 100;
    Arm(Germany);
  }

  // Overwrites the count and leaves the active units alone, so a count of 0 removes a garrison.
  void Put(int zone, TNation nation, TUnitType type, int n) {
    Game.Tile(zone).UnitCounts[nation][type] = static_cast<int16_t>(n);
  }
  // Active units of the current nation.
  void Activate(int zone, TUnitType type, int n) {
    TVexorTileBase& z = Game.Tile(zone);
    const TNation own = Game.State.CurrentNation;
    // Adds to the total and to the active units alike, so the active ones never outnumber the
    // units standing in the zone.
    z.UnitCounts[own][type] = static_cast<int16_t>(z.UnitCounts[own][type] + n);
    z.ActiveUnits[type] = static_cast<int16_t>(z.ActiveUnits[type] + n);
  }
  void Arm(int zone) {
    Game.State.SelectedZone = zone;
    Game.State.MovePending = true;
  }
};

TEST_F(BattleCalculatorTest, AnArmedMoveOntoAnEnemyZoneGetsTheNetsFigureAndTheSimulatedRate) {
  ASSERT_TRUE(Game.Tile(Germany).IsAdjacent(Game.Tile(France)));
  TBattleSimulator simulator(99);
  const std::optional<TBattleEstimate> estimate = EstimateAttack(Game, France, &simulator, 500);
  ASSERT_TRUE(estimate.has_value());
  EXPECT_DOUBLE_EQ(estimate->Odds, Odds(Game, Game.Tile(Germany), Game.Tile(France)));
  EXPECT_GT(estimate->Odds, 0.0);
  EXPECT_EQ(estimate->Simulated.Trials, 500);
  // The simulator's own fights: the same seed gives the same rate.
  TBattleSimulator again(99);
  EXPECT_EQ(estimate->Simulated.Wins, again.SimulateAttack(Game, Game.Tile(Germany), Game.Tile(France), 500).Wins);
  // Without a simulator, the networks' figure alone.
  const std::optional<TBattleEstimate> quick = EstimateAttack(Game, France);
  ASSERT_TRUE(quick.has_value());
  EXPECT_EQ(quick->Simulated.Trials, 0);
  EXPECT_DOUBLE_EQ(quick->Odds, estimate->Odds);
}

TEST_F(BattleCalculatorTest, NothingWithoutAnArmedMove) {
  Game.State.MovePending = false;
  EXPECT_FALSE(WouldAttack(Game, France));
  EXPECT_FALSE(EstimateAttack(Game, France).has_value());
  Arm(Germany);
  // The move is pending again here, so the missing source zone alone must be enough to refuse.
  Game.State.SelectedZone = NoZone;
  EXPECT_FALSE(WouldAttack(Game, France));
}

TEST_F(BattleCalculatorTest, NothingForZonesTheMoveWouldNotAttack) {
  EXPECT_TRUE(WouldAttack(Game, France));
  EXPECT_FALSE(WouldAttack(Game, Germany)) << "the stack's own zone";
  EXPECT_FALSE(WouldAttack(Game, NoZone));
  EXPECT_FALSE(WouldAttack(Game, Game.World.Count()));
  const int faraway = Game.World.IndexOf("JAP");
  // The zone gets enemy defenders, so that distance is the reason for the refusal and not an empty
  // target.
  Put(faraway, nUSA, utInfantry, 2);
  EXPECT_FALSE(WouldAttack(Game, faraway)) << "not a neighbour";
  // An empty enemy zone is taken without a battle.
  Put(France, nFrance, utInfantry, 0);
  Put(France, nFrance, utArmor, 0);
  EXPECT_FALSE(WouldAttack(Game, France));
}

TEST_F(BattleCalculatorTest, AircraftAloneFlyInWithoutABattle) {
  TVexorTileBase& germany = Game.Tile(Germany);
  germany.UnitCounts[nNaziGermany] = {};
  germany.ActiveUnits = {};
  Activate(Germany, utBomber, 3);
  EXPECT_FALSE(WouldAttack(Game, France));
  Activate(Germany, utInfantry, 1);
  EXPECT_TRUE(WouldAttack(Game, France));
}

TEST_F(BattleCalculatorTest, ShipsNeverAttackTheShore) {
  ASSERT_TRUE(Game.Tile(Channel).IsAdjacent(Game.Tile(France)));
  Activate(Channel, utBattleship, 2);
  Put(France, nUK, utFighter, 1);  // aircraft on the coast: still no sea battle there
  Arm(Channel);
  EXPECT_FALSE(WouldAttack(Game, France));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(BattleCalculatorTest, ARefusedNeutralIsNoAttackAndNothingIsSaid) {
  ASSERT_NE(Spain, NoZone);
  ASSERT_EQ(Game.Tile(Spain).AsLand()->Nation, nCanada);
  Put(Spain, nCanada, utInfantry, 4);
  Game.State.CurrentNation = nFrance;
  ASSERT_FALSE(CanAttackNeutrals(Game.State, nFrance));
  // France's garrison from SetUp belongs to the nation now moving; left in place, 3 idle infantry
  // would make 8 in the zone with only 5 active.
  Put(France, nFrance, utInfantry, 0);
  Put(France, nFrance, utArmor, 0);
  Activate(France, utInfantry, 5);
  Arm(France);
  EXPECT_FALSE(WouldAttack(Game, Spain));
  EXPECT_TRUE(View.Messages.empty());
  // Germany may attack the neutrals: the same stack of its own would.
  Game.Tile(France).UnitCounts[nFrance] = {};
  // The active units are not kept per nation: without this reset the next Activate would make 10
  // active infantry out of 5 German ones. The move armed from France stays armed.
  Game.Tile(France).ActiveUnits = {};
  Game.State.CurrentNation = nNaziGermany;
  Activate(France, utInfantry, 5);
  EXPECT_TRUE(WouldAttack(Game, Spain));
}

TEST_F(BattleCalculatorTest, EstimatingChangesNothingInTheGame) {
  const std::vector<uint8_t> before = EncodeSavedGame(Game.State, Game.World);
  // The generator is compared on its own, by drawing from copies, so that a simulation using up
  // the game's draws would show.
  const TRandom rngBefore = Game.Rng;
  TBattleSimulator simulator(5);
  for (int zone = 0; zone < Game.World.Count(); ++zone) EstimateAttack(Game, zone, &simulator, 200);
  // Shows that the loop did include a real estimate; otherwise an unchanged game would prove
  // nothing.
  ASSERT_TRUE(EstimateAttack(Game, France, &simulator, 200).has_value());
  EXPECT_EQ(EncodeSavedGame(Game.State, Game.World), before);
  TRandom drawsNow = Game.Rng;
  TRandom drawsThen = rngBefore;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(drawsNow.Random(1 << 30), drawsThen.Random(1 << 30));
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(View.Sounds.empty());
  EXPECT_EQ(View.Beeps, 0);
}

TEST_F(BattleCalculatorTest, NothingWhileTheComputerPlays) {
  Game.Current().Computer = true;
  EXPECT_FALSE(WouldAttack(Game, France));
}

}  // namespace
}  // namespace vexor
