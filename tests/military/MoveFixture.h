// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the movement tests: an empty board, a view that records the screen
// notices, and helpers that put units into zones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/CommandChecks.h"
#include "flow/Game.h"
#include "model/VexorTile.h"
#include "support/BoardFixture.h"

namespace vexor::test {

class TMoveView : public THeadlessView {
 public:
  std::vector<bool> Cursor;  // every move-cursor notice, in order
  int Selections = 0;
  int CommandNotices = 0;
  int ResourceNotices = 0;
  std::vector<std::string> Scrolls;
  std::vector<std::string> Repaints;  // every zone-changed notice, by code
  struct TRefused {
    int Source, Target;
    TRefusal Refusal;
  };
  std::vector<TRefused> Refused;       // every refused click the view was told of
  std::vector<TCombatResult> Results;  // every fight's result, the box shown as before

  void MoveCursorChanged(bool moveCursor) override { Cursor.push_back(moveCursor); }
  void SelectionChanged(const TGame&) override { ++Selections; }
  void CommandsChanged(const TGame&) override { ++CommandNotices; }
  void ResourcesChanged(const TGame&) override { ++ResourceNotices; }
  void ScrollToZone(const TVexorTileBase& zone) override { Scrolls.push_back(zone.Code); }
  void TileChanged(const TVexorTileBase& zone) override { Repaints.push_back(zone.Code); }
  void CombatOver(const TGame& game, const TCombatResult& result) override {
    Results.push_back(result);
    THeadlessView::CombatOver(game, result);
  }
  void MoveRefused(const TGame&, int source, int target, TRefusal refusal) override {
    Refused.push_back({source, target, refusal});
  }

  int CountSound(const std::string& name) const {
    int n = 0;
    for (const auto& s : Sounds) n += s == name;
    return n;
  }
};

class TMoveFixture : public TBoardFixture<TMoveView> {
 public:
  TMoveFixture() : TBoardFixture(1234) {}

 protected:
  void SetUp() override { StartTurn(nUSA); }

  // An empty board in the nation's turn, with resources to spend.
  void StartTurn(TNation nation) {
    Game.State.CurrentNation = nation;
    EmptyBoard(nation);
    Game.Current().Resources = 100.0;
  }

  int I(const std::string& code) { return Game.World.IndexOf(code); }

  // The two clicks of a move.
  void ClickMove(const std::string& from, const std::string& to) {
    Game.Execute(cmd::ClickZone{I(from)});
    Game.Execute(cmd::ClickZone{I(to)});
  }
};

}  // namespace vexor::test
