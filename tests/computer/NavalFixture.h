// Shared set-up of the naval-operation tests: an empty board in a computer nation's turn, no
// random factor, unit helpers, and nets whose odds are either a chosen constant or grow
// with the attacker's lead in units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "computer/BattleNets.h"
#include "computer/ComputerPlayer.h"
#include "flow/HeadlessView.h"
#include "model/Messages.h"
#include "model/TileQueries.h"

namespace vexor::test {

class TNavalFixture : public ::testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 2718};
  TComputer Computer{Game, ""};

  void SetUp() override { StartTurn(nNaziGermany); }
  void TearDown() override {
    // The nets belong to the program: later tests get their own weights back.
    if (OddsChanged) {
      ProgramNets(View).netLand.LoadWeights("LANDUNIT.NET");
      ProgramNets(View).netSea.LoadWeights("SEAUNIT.NET");
    }
  }

  // An empty board with the starting owners, in the nation's turn, every plan cleared.
  void StartTurn(TNation nation) {
    Game.State.CurrentNation = nation;
    for (auto& n : Game.State.Nations) n.Randomness = 0.0;
    Game.State.Nations[nation].Computer = true;
    Game.World.ResetLandFromWorldData();
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& zone = Game.World.Tile(i);
      zone.UnitCounts = {};
      zone.ResetForTurn(nation);
    }
    Game.Current().Resources = 100.0;
    for (TZonePlan& plan : Computer.Plans) {
      plan.Score = 0;
      plan.AwaitingTransport = false;
      plan.Target = nullptr;
      plan.Staging = nullptr;
      plan.Hold = false;
      plan.Keep = {};
    }
    Computer.Progress = false;
    Computer.LogLines.clear();
  }

  // Every forward pass of both nets gives r, whatever the inputs.
  void SetOdds(double r) {
    OddsChanged = true;
    for (TNeuralNet* net : {&ProgramNets(View).netLand, &ProgramNets(View).netSea}) {
      std::vector<float> weights(static_cast<size_t>(net->WeightCount()), 0.0f);
      weights.back() = static_cast<float>(std::log(r / (1.0 - r)));  // the output's bias
      ASSERT_TRUE(net->PutWeights(weights));
    }
  }

  // Odds of exactly 0.5 for equal numbers of units, rising with every unit the attacker has
  // more than the enemy (about 0.62 for one more, 0.81 for three), falling below 0.5 with
  // fewer. Inputs are the attacker's types first, then the enemy's.
  void SetBalanceOdds() {
    OddsChanged = true;
    for (TNeuralNet* net : {&ProgramNets(View).netLand, &ProgramNets(View).netSea}) {
      const int inputs = net->Slabs()[0].Size;
      const int hidden = net->Slabs()[1].Size;
      std::vector<float> weights(static_cast<size_t>(net->WeightCount()), 0.0f);
      // Hidden neuron 0 sums the lead (its block comes first); the output reads only it.
      for (int i = 0; i < inputs; ++i) weights[i] = i < inputs / 2 ? 8.75f : -8.75f;
      const size_t output = static_cast<size_t>((inputs + 1) * hidden);
      weights[output] = 8.0f;
      weights[output + hidden] = -4.0f;
      ASSERT_TRUE(net->PutWeights(weights));
    }
  }

  TVexorTileBase& Z(const std::string& code) {
    TVexorTileBase* zone = Game.World.Find(code);
    EXPECT_NE(zone, nullptr) << code;
    return *zone;
  }
  TVexorTile& L(const std::string& code) { return *Z(code).AsLand(); }
  int P(const std::string& code) { return Computer.PlanIndex(Z(code)); }
  TZonePlan& PlanOf(const std::string& code) { return Computer.Plans[P(code)]; }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count,
           bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }
  int16_t Count(const std::string& code, TUnitType type) {
    return Z(code).UnitCounts[Game.State.CurrentNation][type];
  }
  int MovesLeft(const std::string& code) { return ActiveMovesLeft(Game.State, Z(code)); }

  // Troops waiting in a land zone for ships at a sea zone, bound for a target.
  void Waiting(const std::string& land, const std::string& staging, const std::string& target) {
    TZonePlan& plan = PlanOf(land);
    plan.AwaitingTransport = true;
    plan.Staging = &Z(staging);
    plan.Target = &Z(target);
  }

  // Every land zone in the hands of one nation.
  void HandAllLandTo(TNation nation) {
    Game.World.ForEachLand([&](TVexorTile& land) { land.Nation = nation; });
  }

  double Resources() { return Game.Current().Resources; }
  double Score(const std::string& code) { return PlanOf(code).Score; }
  double Dist(const std::string& a, const std::string& b) {
    return Computer.Distance(Z(a), Z(b));
  }

  std::string Adjective() { return NationAdjective(Game.State.CurrentNation); }
  std::string FleetLine(const std::string& land) {
    return Adjective() + Message(64) + L(land).TileName + "!";
  }
  std::string AttackLine(const std::string& land) {
    return Adjective() + Message(54) + L(land).TileName + "!";
  }
  std::string ConquestLine(const std::string& land) {
    return Adjective() + Message(62) + L(land).TileName + "!";
  }

  // Active plus reserve equal the current nation's counts for every type.
  void ExpectStacksMatchCounts(const std::string& code) {
    const TVexorTileBase& zone = Z(code);
    for (int t = 0; t < UnitTypeCount; ++t)
      EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t],
                zone.UnitCounts[Game.State.CurrentNation][t])
          << code << " type " << t;
  }

 private:
  bool OddsChanged = false;
};

}  // namespace vexor::test
