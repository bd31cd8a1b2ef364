// SPDX-License-Identifier: GPL-3.0-or-later
// The soundness check of a game between nation turns: stacks, history and turn step.
#include <gtest/gtest.h>

#include <functional>

#include "drivers/HeadlessView.h"
#include "flow/Invariants.h"
#include "model/VexorTile.h"

namespace vexor::test {
namespace {

// Builds a small sound game, breaks one rule at a time and compares the text CheckInvariants
// returns, which is empty for a sound game. The rules tried are: no negative count or stack,
// active plus reserve equal to the current nation's count, a production and a value record for
// each game turn, and a turn step that names the nation to move.
class Invariants : public ::testing::Test {
 protected:
  THeadlessView View;
  TGame Game{View, 5};

  // Germany's turn of game turn 2, no units but its infantry at home in both stacks.
  void SetUp() override {
    Game.State.Turn = 2;
    Game.State.TurnStep = 1;
    Game.State.CurrentNation = nNaziGermany;
    Game.State.ProductionHistory.assign(2, THistoryRecord{});
    Game.State.ValueHistory.assign(2, THistoryRecord{});
    for (int i = 0; i < Game.World.Count(); ++i) {
      Game.World.Tile(i).UnitCounts = {};
      Game.World.Tile(i).ResetForTurn(nNaziGermany);
    }
    TVexorTileBase& ger = *Game.World.Find("GER");
    ger.UnitCounts[nNaziGermany][utInfantry] = 5;
    // 3 active and 2 in reserve make up the count of 5; the cases below upset this sum.
    ger.ActiveUnits[utInfantry] = 3;
    ger.ReserveUnits[utInfantry] = 2;
  }
  TVexorTileBase& Ger() { return *Game.World.Find("GER"); }
};

TEST_F(Invariants, ASoundGamePasses) { EXPECT_EQ(CheckInvariants(Game), ""); }

TEST_F(Invariants, EachFaultIsNamed) {
  struct TCase {
    const char* Name;
    std::function<void()> Break;
    const char* Error;
  };
  const TCase cases[] = {
      {"stacks short of the count", [this] { Ger().ReserveUnits[utInfantry] = 1; },
       "zone GER, INF: active 3 + reserve 1 != count 5"},
      {"stacks of another nation's count",
       [this] {
         // Step 2 is France's, so nation and step still agree. The stacks of 3 and 2 are now held
         // against France's count in GER, which is 0.
         Game.State.CurrentNation = nFrance;
         Game.State.TurnStep = 2;
       },
       "zone GER, INF: active 3 + reserve 2 != count 0"},
      {"a negative count", [this] { Game.World.Find("FRA")->UnitCounts[nFrance][utArmor] = -1; },
       "zone FRA, ARM: negative count -1 in row 2"},
      {"a negative stack",
       [this] {
         // 6 and -1 still add up to the count of 5, so the sum alone would not show this fault.
         Ger().ActiveUnits[utInfantry] = 6;
         Ger().ReserveUnits[utInfantry] = -1;
       },
       "zone GER, INF: negative stack (active 6, reserve -1)"},
      {"history short of the turn", [this] { Game.State.ValueHistory.pop_back(); },
       "game turn 2 with 2 production and 1 value records"},
      {"a turn step of another nation", [this] { Game.State.TurnStep = 3; }, "turn step 3 does not name nation 4"},
      {"a turn step out of range", [this] { Game.State.TurnStep = 0; }, "turn step 0 does not name nation 4"},
  };
  for (const TCase& c : cases) {
    // The cases share one Game, so each starts from the sound state again; a record popped by one
    // would otherwise be lacking in the next.
    SetUp();
    c.Break();
    EXPECT_EQ(CheckInvariants(Game), c.Error) << c.Name;
  }
}

}  // namespace
}  // namespace vexor::test
