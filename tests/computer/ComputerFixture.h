// Shared set-up of the driver, measure and rule tests: the starting owners without units,
// a computer nation's turn, and unit helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "computer/ComputerPlayer.h"
#include "flow/HeadlessView.h"
#include "model/Messages.h"

namespace vexor::test {

class TComputerFixture : public ::testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 2718};
  TComputer Computer{Game, ""};

  void SetUp() override { StartTurn(nNaziGermany); }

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
  }

  TVexorTileBase& Z(const std::string& code) {
    TVexorTileBase* zone = Game.World.Find(code);
    EXPECT_NE(zone, nullptr) << code;
    return *zone;
  }
  int P(const std::string& code) { return Computer.PlanIndex(Z(code)); }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count, bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }
};

}  // namespace vexor::test
