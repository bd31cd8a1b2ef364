// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the air-operation and purchase tests: the starting owners without units,
// a computer nation's turn with no tags and no troops awaiting transport, unit helpers, and
// nets whose odds are a chosen constant.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "computer/ComputerFixture.h"
#include "model/UnitTable.h"

namespace vexor::test {

class TAirFixture : public TComputerFixture {
 public:
  TAirFixture() : TComputerFixture(1941) {}

 protected:
  // The starting owners, values and installations, no units, the nation's turn.
  void StartTurn(TNation nation) override {
    TComputerFixture::StartTurn(nation);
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

  int TagOf(const std::string& code) { return Computer.Tag[P(code)]; }

  int Own(const std::string& code, TUnitType type) { return Z(code).UnitCounts[Game.State.CurrentNation][type]; }
  // Every zone's stacks of the current nation add up to its counts.
  void ExpectStacksMatchCounts() {
    for (int i = 0; i < Game.World.Count(); ++i) {
      const TVexorTileBase& zone = Game.World.Tile(i);
      for (int t = 0; t < UnitTypeCount; ++t) {
        EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t], zone.UnitCounts[Game.State.CurrentNation][t])
            << zone.Code << " type " << t;
      }
    }
  }
};

}  // namespace vexor::test
