// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the battle and AA tests: two zones of each kind outside the world, a view
// that records flashes and repaints, and helpers that put units in and repeat rounds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "military/Battle.h"
#include "model/VexorTile.h"

namespace vexor::test {

class TBattleView : public THeadlessView {
 public:
  std::vector<std::pair<const TVexorTileBase*, TRgb>> Flashes;
  std::vector<const TVexorTileBase*> Repaints;

  void FlashZone(const TVexorTileBase& zone, TRgb color) override { Flashes.push_back({&zone, color}); }
  void TileChanged(const TVexorTileBase& zone) override { Repaints.push_back(&zone); }

  int FlashesOf(const TVexorTileBase& zone) const {
    int n = 0;
    for (const auto& f : Flashes) n += f.first == &zone;
    return n;
  }
  int RepaintsOf(const TVexorTileBase& zone) const {
    int n = 0;
    for (const auto* z : Repaints) n += z == &zone;
    return n;
  }
};

// What a repeated round lost, summed over all repetitions.
struct TLossTally {
  int Rounds = 0;
  int AttackerRoundsWithLoss = 0;  // rounds in which the attackers lost any unit
  int DefenderRoundsWithLoss = 0;
  std::array<int, UnitTypeCount> AttackerLost{};  // current nation's units lost in the source
  std::array<int, UnitTypeCount> DefenderLost{};  // enemy and neutral units lost in the target

  double AttackerRate() const { return double(AttackerRoundsWithLoss) / Rounds; }
  double DefenderRate() const { return double(DefenderRoundsWithLoss) / Rounds; }
};

class TBattleFixture : public ::testing::Test {
 protected:
  TBattleView View;
  TGame Game{View, 20240601};
  TVexorTile LandS, LandT;
  TVexorSeaTile SeaS, SeaT;

  void SetUp() override {
    LandS.TileName = "Source";
    LandS.Code = "SRC";
    LandT.TileName = "Target";
    LandT.Code = "TGT";
    LandS.Nation = nUSA;
    LandT.Nation = nNaziGermany;
    SeaS.Code = "sSRC";
    SeaT.Code = "sTGT";
    Turn(nUSA, true);
  }

  // The nation's turn; a computer nation fights quietly.
  void Turn(TNation nation, bool computer) {
    Game.State.CurrentNation = nation;
    Game.State.Nations[nation].Computer = computer;
    for (TVexorTileBase* z : Zones()) z->ResetForTurn(nation);
  }

  std::vector<TVexorTileBase*> Zones() { return {&LandS, &LandT, &SeaS, &SeaT}; }

  void Listen() {
    for (TVexorTileBase* z : Zones()) z->Listener = &View;
  }

  // Units of a nation; the current nation's join the active stack (or the reserve).
  void Put(TVexorTileBase& zone, TNation nation, TUnitType type, int count, bool reserve = false) {
    zone.UnitCounts[nation][type] = static_cast<int16_t>(zone.UnitCounts[nation][type] + count);
    if (nation != Game.State.CurrentNation) return;
    auto& stack = reserve ? zone.ReserveUnits : zone.ActiveUnits;
    stack[type] = static_cast<int16_t>(stack[type] + count);
  }

  // Fights the same round again and again from the same start, tallying the losses.
  TLossTally Repeat(TVexorTileBase& source, TVexorTileBase& target, int rounds) {
    const TNation current = Game.State.CurrentNation;
    struct TStart {
      TUnitCounts Counts;
      TUnitArray Active;
    };
    const TStart startS{source.UnitCounts, source.ActiveUnits};
    const TStart startT{target.UnitCounts, target.ActiveUnits};
    TLossTally tally;
    for (int r = 0; r < rounds; ++r) {
      source.UnitCounts = startS.Counts;
      source.ActiveUnits = startS.Active;
      target.UnitCounts = startT.Counts;
      target.ActiveUnits = startT.Active;
      FightRound(Game, source, target);
      ++tally.Rounds;
      bool attackerLoss = false, defenderLoss = false;
      for (int t = 0; t < UnitTypeCount; ++t) {
        const int lostS = startS.Counts[current][t] - source.UnitCounts[current][t];
        int lostT = 0;
        for (int n = 0; n < NationRowCount; ++n)
          if (n != current) lostT += startT.Counts[n][t] - target.UnitCounts[n][t];
        tally.AttackerLost[t] += lostS;
        tally.DefenderLost[t] += lostT;
        attackerLoss |= lostS > 0;
        defenderLoss |= lostT > 0;
      }
      tally.AttackerRoundsWithLoss += attackerLoss;
      tally.DefenderRoundsWithLoss += defenderLoss;
    }
    return tally;
  }

  // Active plus reserve equal the current nation's counts, and nothing is negative.
  void ExpectConsistent(const TVexorTileBase& zone) {
    const TNation current = Game.State.CurrentNation;
    for (int t = 0; t < UnitTypeCount; ++t) {
      EXPECT_EQ(zone.ActiveUnits[t] + zone.ReserveUnits[t], zone.UnitCounts[current][t]) << zone.Code << " type " << t;
      for (int n = 0; n < NationRowCount; ++n) EXPECT_GE(zone.UnitCounts[n][t], 0) << zone.Code;
      EXPECT_GE(zone.ActiveUnits[t], 0) << zone.Code;
    }
  }
};

}  // namespace vexor::test
