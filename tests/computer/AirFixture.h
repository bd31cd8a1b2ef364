// Shared set-up of the air-operation and purchase tests: the starting owners without units,
// a computer nation's turn, unit helpers, and nets whose odds are a chosen constant.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "computer/BattleNets.h"
#include "computer/ComputerPlayer.h"
#include "flow/HeadlessView.h"
#include "model/Messages.h"
#include "model/UnitTable.h"

namespace vexor::test {

class TAirFixture : public ::testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 1941};
  TComputer Computer{Game, ""};

  void SetUp() override { StartTurn(nNaziGermany); }
  void TearDown() override {
    // The nets belong to the program: later tests get their own weights back.
    if (OddsChanged) {
      ProgramNets(View).netLand.LoadWeights("LANDUNIT.NET");
      ProgramNets(View).netSea.LoadWeights("SEAUNIT.NET");
    }
  }

  // The starting owners, values and installations, no units, the nation's turn.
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
    Computer.Tag = {};
    for (TZonePlan& plan : Computer.Plans) plan.AwaitingTransport = false;
    Computer.Progress = false;
    Computer.LogLines.clear();
  }

  // Every land zone neutral, without factories and airfields.
  void ClearLand() {
    Game.World.ForEachLand([](TVexorTile& zone) {
      zone.Nation = nCanada;
      zone.Factories = 0;
      zone.FactoriesUsed = 0;
      zone.AirStrips = 0;
    });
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

  TVexorTileBase& Z(const std::string& code) {
    TVexorTileBase* zone = Game.World.Find(code);
    EXPECT_NE(zone, nullptr) << code;
    return *zone;
  }
  TVexorTile& L(const std::string& code) { return *Z(code).AsLand(); }
  int P(const std::string& code) { return Computer.PlanIndex(Z(code)); }
  int TagOf(const std::string& code) { return Computer.Tag[P(code)]; }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count,
           bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }
  int Own(const std::string& code, TUnitType type) {
    return Z(code).UnitCounts[Game.State.CurrentNation][type];
  }
  // Every zone's stacks of the current nation add up to its counts.
  void ExpectStacksMatchCounts() {
    for (int i = 0; i < Game.World.Count(); ++i) {
      const TVexorTileBase& zone = Game.World.Tile(i);
      for (int t = 0; t < UnitTypeCount; ++t) {
        EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t],
                  zone.UnitCounts[Game.State.CurrentNation][t])
            << zone.Code << " type " << t;
      }
    }
  }

  double Resources() { return Game.Current().Resources; }
  std::string Adjective() { return NationAdjective(Game.State.CurrentNation); }

 private:
  bool OddsChanged = false;
};

}  // namespace vexor::test
