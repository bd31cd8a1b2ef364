// Shared set-up of the movement tests: an empty board, a view that records the screen
// notices, and helpers that put units into zones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Game.h"
#include "flow/HeadlessView.h"

namespace vexor::test {

class TMoveView : public THeadlessView {
 public:
  std::vector<bool> Cursor;  // every move-cursor notice, in order
  int Selections = 0;
  int CommandNotices = 0;
  int ResourceNotices = 0;
  std::vector<std::string> Scrolls;

  void MoveCursorChanged(bool moveCursor) override { Cursor.push_back(moveCursor); }
  void SelectionChanged(TGame&) override { ++Selections; }
  void CommandsChanged(TGame&) override { ++CommandNotices; }
  void ResourcesChanged(TGame&) override { ++ResourceNotices; }
  void ScrollToZone(const TVexorTileBase& zone) override { Scrolls.push_back(zone.Code); }

  int CountSound(const std::string& name) const {
    int n = 0;
    for (const auto& s : Sounds) n += s == name;
    return n;
  }
};

class TMoveFixture : public ::testing::Test {
 protected:
  TMoveView View;
  TGame Game{View, 1234};

  void SetUp() override { StartTurn(nUSA); }

  // An empty board in the nation's turn, with resources to spend.
  void StartTurn(TNation nation) {
    Game.State.CurrentNation = nation;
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
  TVexorTile& L(const std::string& code) {
    TVexorTile* land = Z(code).AsLand();
    EXPECT_NE(land, nullptr) << code;
    return *land;
  }
  int I(const std::string& code) { return Game.World.IndexOf(code); }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(const std::string& code, TNation nation, TUnitType type, int count,
           bool reserve = false) {
    TVexorTileBase& zone = Z(code);
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }

  // The two clicks of a move.
  void ClickMove(const std::string& from, const std::string& to) {
    Game.ClickZone(I(from));
    Game.ClickZone(I(to));
  }

  double Resources() { return Game.Current().Resources; }
};

}  // namespace vexor::test
