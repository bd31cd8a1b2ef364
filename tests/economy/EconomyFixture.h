// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the economy tests: a board with no holders and no units, a view that
// counts the screen notices, and helpers that place zones, units and random draws.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/Random.h"
#include "model/VexorTile.h"
#include "support/BoardFixture.h"

namespace vexor::test {

class TEconomyView : public THeadlessView {
 public:
  int CommandNotices = 0;
  int ResourceNotices = 0;
  std::vector<std::string> Repainted;
  void CommandsChanged(const TGame&) override { ++CommandNotices; }
  void ResourcesChanged(const TGame&) override { ++ResourceNotices; }
  void TileChanged(const TVexorTileBase& zone) override { Repainted.push_back(zone.Code); }
};

// The first seed from 1 on whose generator passes the test; the tests then know what the
// rules will draw.
inline uint64_t SeedWhere(const std::function<bool(TRandom&)>& test) {
  for (uint64_t seed = 1;; ++seed) {
    TRandom r(seed);
    if (test(r)) return seed;
  }
}

class TEconomyFixture : public TBoardFixture<TEconomyView> {
 public:
  TEconomyFixture() : TBoardFixture(1) {}

 protected:
  void SetUp() override { Clear(); }

  // Game turn 1, no zone held by a playing nation, no units, factors 1.0.
  void Clear() {
    for (int i = 0; i < Game.World.Count(); ++i) {
      TVexorTileBase& zone = Game.World.Tile(i);
      zone.UnitCounts = {};
      zone.ResetForTurn(Game.State.CurrentNation);
      if (TVexorTile* land = zone.AsLand()) {
        land->Nation = nCanada;
        land->BombDamage = 0;
      }
    }
    for (auto& n : Game.State.Nations) {
      n.ProductionFactor = 1.0;
      n.Resources = 0.0;
      n.Received = 0;
    }
    Game.State.CurrentEvent = evNone;
    Game.State.Events = 0;
    Game.State.Turn = 1;
    Game.State.ProductionHistory.assign(1, THistoryRecord{});
    View.Repainted.clear();
  }

  void Turn(TNation nation) {
    Game.State.CurrentNation = nation;
    for (int i = 0; i < Game.World.Count(); ++i) Game.World.Tile(i).ResetForTurn(nation);
    View.Repainted.clear();
  }

  void Seed(uint64_t seed) { Game.Rng.Seed(seed); }

  // A land zone held by the nation with the given production value.
  TVexorTile& Hold(const std::string& code, TNation nation, int value, int bombDamage = 0) {
    TVexorTile& zone = L(code);
    zone.Nation = nation;
    zone.Value = static_cast<uint8_t>(value);
    zone.BombDamage = static_cast<int16_t>(bombDamage);
    return zone;
  }
  void Select(const std::string& code) { Game.State.SelectedZone = Game.World.IndexOf(code); }
};

}  // namespace vexor::test
