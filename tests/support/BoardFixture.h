// SPDX-License-Identifier: GPL-3.0-or-later
// A test's game on the built-in board, seen through a view of the test's kind, with
// helpers that empty the board, find zones and put units into them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "flow/Game.h"
#include "model/VexorTile.h"

namespace vexor::test {

template <typename TTestView>
class TBoardFixture : public ::testing::Test {
 public:
  explicit TBoardFixture(uint64_t seed) : Game(View, seed) {}

 protected:
  TTestView View;
  TGame Game;

  // No units anywhere, every zone made ready for the nation's turn.
  void EmptyBoard(TNation nation) {
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& zone = Game.World.Tile(i);
      zone.UnitCounts = {};
      zone.ResetForTurn(nation);
    }
  }

  TVexorTileBase& Z(const std::string& code) {
    TVexorTileBase* zone = Game.World.Find(code);
    EXPECT_NE(zone, nullptr) << code;
    return *zone;
  }
  TVexorTile& L(const std::string& code) {
    TVexorTile* land = Z(code).AsLand();
    EXPECT_NE(land, nullptr) << code;
    return *land;
  }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count, bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }

  double Resources() { return Game.Current().Resources; }
};

}  // namespace vexor::test
