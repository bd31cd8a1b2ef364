// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the naval-operation tests: an empty board in a computer nation's turn, no
// random factor, every plan cleared, unit helpers, and nets whose odds are either a chosen
// constant or grow with the attacker's lead in units.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "computer/ComputerFixture.h"
#include "model/TileQueries.h"

namespace vexor::test {

class TNavalFixture : public TComputerFixture {
 protected:
  // An empty board with the starting owners, in the nation's turn, every plan cleared.
  void StartTurn(TNation nation) override {
    TComputerFixture::StartTurn(nation);
    ClearPlans();
  }

  // Odds of exactly 0.5 for equal numbers of units, rising with every unit the attacker has
  // more than the enemy (about 0.62 for one more, 0.81 for three), falling below 0.5 with
  // fewer. Inputs are the attacker's types first, then the enemy's.
  void SetBalanceOdds() {
    OddsChanged = true;
    for (TNeuralNet* net : {&ProgramNets().netLand, &ProgramNets().netSea}) {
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

  int16_t Count(const std::string& code, TUnitType type) { return Z(code).UnitCounts[Game.State.CurrentNation][type]; }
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

  double Dist(const std::string& a, const std::string& b) { return Computer.Distance(Z(a), Z(b)); }

  std::string FleetLine(const std::string& land) {
    return Adjective() + Message(TMsg::FleetEngages) + L(land).TileName + "!";
  }

  // Active plus reserve equal the current nation's counts for every type.
  void ExpectStacksMatchCounts(const std::string& code) {
    const TVexorTileBase& zone = Z(code);
    for (int t = 0; t < UnitTypeCount; ++t)
      EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t], zone.UnitCounts[Game.State.CurrentNation][t])
          << code << " type " << t;
  }
};

}  // namespace vexor::test
