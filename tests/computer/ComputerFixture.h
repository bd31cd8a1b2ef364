// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the computer player's tests: the starting owners without units, a
// computer nation's turn, unit helpers, and nets whose odds are a chosen constant. The
// land, naval and air fixtures extend it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "computer/BattleNets.h"
#include "computer/ComputerPlayer.h"
#include "drivers/HeadlessView.h"
#include "model/Messages.h"
#include "support/BoardFixture.h"

namespace vexor::test {

class TComputerFixture : public TBoardFixture<THeadlessView> {
 public:
  explicit TComputerFixture(uint64_t seed = 2718) : TBoardFixture(seed) {}

 protected:
  TComputer Computer{Game, ""};

  void SetUp() override { StartTurn(nNaziGermany); }
  void TearDown() override {
    // The nets belong to the program: later tests get their own weights back.
    if (OddsChanged) {
      ProgramNets().netLand.LoadWeights("LANDUNIT.NET");
      ProgramNets().netSea.LoadWeights("SEAUNIT.NET");
    }
  }

  // The starting owners, values and installations, no units, the nation's turn.
  virtual void StartTurn(TNation nation) {
    Game.State.CurrentNation = nation;
    for (auto& n : Game.State.Nations) n.Randomness = 0.0;
    Game.State.Nations[nation].Computer = true;
    Game.World.ResetLandFromWorldData();
    EmptyBoard(nation);
    Game.Current().Resources = 100.0;
  }

  // Every plan cleared; nothing done and nothing logged in the turn yet.
  void ClearPlans() {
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
    for (TNeuralNet* net : {&ProgramNets().netLand, &ProgramNets().netSea}) {
      std::vector<float> weights(static_cast<size_t>(net->WeightCount()), 0.0f);
      weights.back() = static_cast<float>(std::log(r / (1.0 - r)));  // the output's bias
      ASSERT_TRUE(net->PutWeights(weights));
    }
  }

  int P(const std::string& code) { return Computer.PlanIndex(Z(code)); }
  TZonePlan& PlanOf(const std::string& code) { return Computer.Plans[P(code)]; }
  double Score(const std::string& code) { return PlanOf(code).Score; }

  std::string Adjective() { return NationAdjective(Game.State.CurrentNation); }
  std::string AttackLine(const std::string& land) {
    return Adjective() + Message(TMsg::ForcesAttack) + L(land).TileName + "!";
  }
  std::string ConquestLine(const std::string& land) {
    return Adjective() + Message(TMsg::ForcesConquered) + L(land).TileName + "!";
  }

  // Set when the nets' weights have been changed: the tear-down loads them again.
  bool OddsChanged = false;
};

}  // namespace vexor::test
