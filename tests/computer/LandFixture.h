// Shared set-up of the land-operation tests: an empty board in a computer nation's turn, no
// random factor, unit helpers, and a land net whose odds are a chosen constant.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "computer/BattleNets.h"
#include "computer/ComputerPlayer.h"
#include "flow/HeadlessView.h"
#include "model/Messages.h"

namespace vexor::test {

class TLandFixture : public ::testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 4711};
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
    Game.State.SovietsAttacked = false;
    for (auto& n : Game.State.Nations) {
      n.Randomness = 0.0;
      n.Commitment = 0;
    }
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

  // Every forward pass of the land (and sea) net gives r, whatever the inputs.
  void SetOdds(double r) {
    OddsChanged = true;
    for (TNeuralNet* net : {&ProgramNets(View).netLand, &ProgramNets(View).netSea}) {
      std::vector<float> weights(static_cast<size_t>(net->WeightCount()), 0.0f);
      weights.back() = static_cast<float>(std::log(r / (1.0 - r)));  // the output's bias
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

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count,
           bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }

  double Resources() { return Game.Current().Resources; }
  double Score(const std::string& code) { return Computer.Plans[P(code)].Score; }

  std::string AttackLine(const std::string& zone) {
    return NationAdjective(Game.State.CurrentNation) + Message(54) + L(zone).TileName + "!";
  }
  std::string ConquestLine(const std::string& zone) {
    return NationAdjective(Game.State.CurrentNation) + Message(62) + L(zone).TileName + "!";
  }

 private:
  bool OddsChanged = false;
};

}  // namespace vexor::test
