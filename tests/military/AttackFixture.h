// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the special-attack and reserve tests: an empty board in one nation's
// turn and a view that records the effects and notices the rules send.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/VexorTile.h"
#include "support/BoardFixture.h"

namespace vexor::test {

struct TBombardmentEvent {
  std::string Zone;
  int InfantryLost, ArmorLost;
};

class TAttackView : public THeadlessView {
 public:
  std::vector<std::string> Bombings;  // the zones of the bombing runs told, in order
  std::vector<TBombardmentEvent> Bombardments;
  std::vector<TRgb> Flashes;
  int AtomicBlasts = 0;
  int Selections = 0;
  int CommandNotices = 0;
  int ResourceNotices = 0;

  void ZoneBombed(const TVexorTileBase& zone) override { Bombings.push_back(zone.Code); }
  void ZoneBombarded(const TVexorTileBase& zone, int infantryLost, int armorLost) override {
    Bombardments.push_back({zone.Code, infantryLost, armorLost});
  }
  void FlashZone(const TVexorTileBase&, TRgb color) override { Flashes.push_back(color); }
  void ShowAtomicBlast(const TVexorTileBase&) override { ++AtomicBlasts; }
  void SelectionChanged(const TGame&) override { ++Selections; }
  void CommandsChanged(const TGame&) override { ++CommandNotices; }
  void ResourcesChanged(const TGame&) override { ++ResourceNotices; }

  int CountSound(const std::string& name) const {
    int n = 0;
    for (const auto& s : Sounds) n += s == name;
    return n;
  }
  std::string LastMessage() const { return Messages.empty() ? "" : Messages.back().Text; }
};

class TAttackFixture : public TBoardFixture<TAttackView> {
 public:
  TAttackFixture() : TBoardFixture(4711) {}

 protected:
  void SetUp() override { StartTurn(nUSA); }

  // An empty board in the nation's turn; a computer nation plays quietly.
  void StartTurn(TNation nation, bool computer = false) {
    Game.State.CurrentNation = nation;
    Game.State.Nations[nation].Computer = computer;
    EmptyBoard(nation);
  }

  void Select(const std::string& code) { Game.State.SelectedZone = Game.World.IndexOf(code); }

  // Active plus reserve equal the current nation's count for every type.
  void ExpectStacksAddUp(const TVexorTileBase& zone) {
    const TNation current = Game.State.CurrentNation;
    for (int t = 0; t < UnitTypeCount; ++t)
      EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t], zone.UnitCounts[current][t]) << zone.Code << " type " << t;
  }
};

}  // namespace vexor::test
