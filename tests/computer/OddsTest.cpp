// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

// Checks how a battle on the board becomes net inputs and how Odds turns those into a number. Each
// test places units in two land and two sea zones that SetUp has emptied, then compares the inputs
// with hand-counted stacks, or the odds with a separate stepwise pass over the same net. Germany
// is the nation on turn throughout, so the other nations' part as enemy, ally or neutral is judged
// from its side. Nets get hand-made weights where the exact output matters, and a net without an
// output slab where none may run.
struct TOddsFixture : ::testing::Test {
  THeadlessView View;
  TGame Game{View, 1};
  TVexorTileBase* Land1 = Game.World.Find("GER");
  TVexorTileBase* Land2 = Game.World.Find("FRA");
  TVexorTileBase* Sea1 = Game.World.Find("sENG");
  TVexorTileBase* Sea2 = Game.World.Find("sMD");

  void SetUp() override {
    ASSERT_TRUE(Land1 && Land2 && Sea1 && Sea2);
    Game.State.CurrentNation = nNaziGermany;
    for (auto* z : {Land1, Land2, Sea1, Sea2}) {
      z->UnitCounts = {};
      z->ActiveUnits = {};
      z->ReserveUnits = {};
    }
  }
  // Active units of the current nation in a zone.
  static void Activate(TVexorTileBase& z, TUnitType t, int n) {
    // Raises the active stack and the nation's total together, so that active plus reserve still
    // equal the total. Units are booked to the nation SetUp puts on turn.
    z.ActiveUnits[t] = static_cast<int16_t>(z.ActiveUnits[t] + n);
    z.UnitCounts[nNaziGermany][t] = static_cast<int16_t>(z.UnitCounts[nNaziGermany][t] + n);
  }
};

// Turns hand-counted units into net inputs, one 35th per unit: 7 becomes 0.2. Callers must name N,
// as it cannot be deduced from a braced list, and counts left out at the end become 0.
template <size_t N>
std::array<float, N> Over35(std::array<int, N> counts) {
  std::array<float, N> a{};
  for (size_t i = 0; i < N; ++i) a[i] = static_cast<float>(counts[i] / 35.0);
  return a;
}

// Hand-made weights: the output then depends on every input, so any input read wrong
// shows in the result.
void PutHandWeights(TNeuralNet& net, int inputs, int hidden) {
  // Hidden rows alternate in sign, and the output weights run -0.5, 0, 0.5 and upwards. Hidden
  // neuron 1 therefore adds nothing to the output, but the other rows still carry each input.
  std::vector<float> w;
  for (int j = 0; j < hidden; ++j) {
    for (int i = 0; i < inputs; ++i) w.push_back(0.3f * static_cast<float>(i + 1) * (j % 2 ? -1.0f : 1.0f));
    w.push_back(0.1f * static_cast<float>(j));
  }
  for (int j = 0; j < hidden; ++j) w.push_back(0.5f * static_cast<float>(j + 1) - 1.0f);
  w.push_back(-0.2f);
  ASSERT_TRUE(net.PutWeights(w));
}

// Runs the pass step by step outside Odds, giving the tests a figure to hold Odds against.
float Forward(TNeuralNet& net, std::span<const float> inputs) {
  float out[1];
  net.PutSlab(0, inputs);
  net.Propagate(1);
  net.Propagate(2);
  net.GetSlab(2, out);
  return out[0];
}

TEST_F(TOddsFixture, LandInputsCountTheActiveStackAgainstTheEnemyNations) {
  Activate(*Land1, utInfantry, 3);
  Activate(*Land1, utArmor, 1);
  Activate(*Land1, utBomber, 2);
  Land1->ReserveUnits[utInfantry] = 2;  // in reserve: not part of the attack
  // The total is now 5 with only 3 active, so inputs taken from the totals would show 5 in the
  // first place.
  Land1->UnitCounts[nNaziGermany][utInfantry] += 2;
  Land1->UnitCounts[nItaly][utFighter] = 4;  // allied units in the source do not attack
  Land2->UnitCounts[nUK][utInfantry] = 2;
  Land2->UnitCounts[nUSSR][utArmor] = 1;
  Land2->UnitCounts[nUSSR][utFighter] = 1;
  Land2->UnitCounts[nUSA][utInfantry] = 5;
  Land2->UnitCounts[nUSA][utBomber] = 1;
  Land2->UnitCounts[nCanada][utInfantry] = 7;  // neutral: never an input
  Land2->UnitCounts[nJapanOld][utArmor] = 3;   // allied to the attacker
  // Order is infantry, armor, fighter, bomber, first for the attacker and then for the enemies
  // added together: infantry is 2 British plus 5 American, 7.
  EXPECT_EQ(LandOddsInputs(Game.State, *Land1, *Land2), Over35<8>({3, 1, 0, 2, 7, 1, 1, 1}));
}

TEST_F(TOddsFixture, SeaInputsCountSevenAirAndSeaTypes) {
  Activate(*Sea1, utFighter, 2);
  Activate(*Sea1, utTransport, 1);
  Activate(*Sea1, utCarrier, 1);
  Activate(*Sea1, utDestroyer, 3);
  Activate(*Sea1, utSubmarine, 4);
  Activate(*Sea1, utBattleship, 1);
  Activate(*Sea1, utInfantry, 2);  // aboard: not an input
  Sea2->UnitCounts[nUK][utBomber] = 1;
  Sea2->UnitCounts[nUK][utDestroyer] = 2;
  Sea2->UnitCounts[nFrance][utDestroyer] = 1;
  Sea2->UnitCounts[nUSA][utTransport] = 2;
  Sea2->UnitCounts[nUSA][utInfantry] = 4;
  Sea2->UnitCounts[nUSA][utBattleship] = 2;
  Sea2->UnitCounts[nCanada][utCarrier] = 1;
  // Each side's seven places run fighter, bomber, transport, carrier, destroyer, submarine,
  // battleship. Enemy destroyers are 2 British plus 1 French, 3; the neutral Canadian carrier
  // leaves its place at 0.
  EXPECT_EQ(SeaOddsInputs(Game.State, *Sea1, *Sea2), Over35<14>({2, 0, 1, 1, 3, 4, 1, 0, 1, 2, 0, 3, 0, 2}));
}

// Italian units, left out as allies in the normal game, count here: the 2 infantry appear as enemy
// input beside the British armor.
TEST_F(TOddsFixture, FreeForAllMakesEveryOtherNationAnEnemy) {
  Game.State.FreeForAll = true;
  Activate(*Land1, utInfantry, 1);
  Land2->UnitCounts[nItaly][utInfantry] = 2;
  Land2->UnitCounts[nUK][utArmor] = 1;
  EXPECT_EQ(LandOddsInputs(Game.State, *Land1, *Land2), Over35<8>({1, 0, 0, 0, 2, 1, 0, 0}));
}

TEST_F(TOddsFixture, OddsIsTheChosenNetsOutputForTheInputs) {
  TBattleNets nets(View);
  nets.netLand.SetActive(true);
  nets.netSea.SetActive(true);
  // Weights go in after activation, when the slabs and links they belong to exist.
  PutHandWeights(nets.netLand, 8, 6);
  PutHandWeights(nets.netSea, 14, 8);

  Activate(*Land1, utInfantry, 6);
  Activate(*Land1, utFighter, 2);
  Land2->UnitCounts[nUK][utInfantry] = 4;
  Land2->UnitCounts[nUK][utBomber] = 1;
  const double land = Odds(Game, nets, *Land1, *Land2);
  EXPECT_FLOAT_EQ(static_cast<float>(land), Forward(nets.netLand, LandOddsInputs(Game.State, *Land1, *Land2)));
  EXPECT_GT(land, 0.0);
  EXPECT_LT(land, 1.0);

  Activate(*Sea1, utDestroyer, 3);
  Sea2->UnitCounts[nUK][utSubmarine] = 2;
  const double sea = Odds(Game, nets, *Sea1, *Sea2);
  EXPECT_FLOAT_EQ(static_cast<float>(sea), Forward(nets.netSea, SeaOddsInputs(Game.State, *Sea1, *Sea2)));
  EXPECT_NE(sea, land);
  EXPECT_TRUE(View.Messages.empty());
}

// The land net of these nets has no output slab: running it would report a net error.
struct TBrokenNets {
  TBattleNets Nets;
  explicit TBrokenNets(TGameView& view) : Nets(view) {
    for (TNeuralNet* net : {&Nets.netLand, &Nets.netSea}) {
      net->SetSlabInfo({"0-14-I", "1-8-H"});
      net->SetLinkInfo({"0-0-1-0.3"});
      net->SetActive(true);
    }
  }
};

// Zero must come from the check for a battle, not from a net: these nets would leave a message in
// the view. Allies only, an empty zone and infantry facing ships are tried in turn.
TEST_F(TOddsFixture, NoBattleMeansZeroWithoutRunningANet) {
  TBrokenNets broken(View);
  Activate(*Land1, utInfantry, 5);
  Activate(*Land1, utFighter, 1);
  Land2->UnitCounts[nItaly][utInfantry] = 3;  // allied units only
  EXPECT_EQ(Odds(Game, broken.Nets, *Land1, *Land2), 0.0);
  Land2->UnitCounts = {};
  EXPECT_EQ(Odds(Game, broken.Nets, *Land1, *Land2), 0.0);
  // Land units cannot fight ships: the fleet in a sea zone is no battle for infantry.
  Sea2->UnitCounts[nUK][utDestroyer] = 1;
  // The fighter could attack the destroyer, so it is taken out, leaving five infantry as the
  // active stack.
  Land1->ActiveUnits[utFighter] = 0;
  EXPECT_EQ(Odds(Game, broken.Nets, *Land1, *Sea2), 0.0);
  EXPECT_TRUE(View.Messages.empty());
}

// All four enemy inputs are 0, as with an allied or empty zone, yet the net must run. Whether
// there is a battle therefore cannot be told from the inputs alone.
TEST_F(TOddsFixture, ANeutralLandZoneIsABattleWithNoEnemyInputs) {
  TBattleNets nets(View);
  nets.netLand.SetActive(true);
  PutHandWeights(nets.netLand, 8, 6);
  Activate(*Land1, utInfantry, 4);
  Activate(*Land1, utArmor, 2);
  Land2->UnitCounts[nCanada][utInfantry] = 6;
  const auto inputs = LandOddsInputs(Game.State, *Land1, *Land2);
  EXPECT_EQ(inputs, Over35<8>({4, 2, 0, 0, 0, 0, 0, 0}));
  const double odds = Odds(Game, nets, *Land1, *Land2);
  EXPECT_GT(odds, 0.0);
  EXPECT_FLOAT_EQ(static_cast<float>(odds), Forward(nets.netLand, inputs));
}

TEST_F(TOddsFixture, TheProgramsNetsAreTheShippedOnes) {
  TBattleNets shipped(View);
  shipped.Open();
  Activate(*Land1, utInfantry, 6);
  Activate(*Land1, utArmor, 2);
  Land2->UnitCounts[nUK][utInfantry] = 5;
  const double expected = Odds(Game, shipped, *Land1, *Land2);
  // Without a nets argument Odds must agree with ProgramNets(). This holds only while those nets
  // carry the shipped weights; TNavalFixture::SetBalanceOdds writes others into the same objects.
  EXPECT_DOUBLE_EQ(Odds(Game, *Land1, *Land2), expected);
  EXPECT_DOUBLE_EQ(Odds(Game, ProgramNets(), *Land1, *Land2), expected);
  EXPECT_TRUE(View.Messages.empty());
}

}  // namespace
}  // namespace vexor
