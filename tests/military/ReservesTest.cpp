// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "military/AttackFixture.h"
#include "military/Reserves.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

// These tests send the activate, reserve and swap commands through Game.Execute and compare the
// selected zone with its state before. A shift moves whole unit classes between the active and the
// reserve stack and merges their moves used; a swap exchanges both without merging. The nation's
// totals must stay the same throughout, since no unit enters or leaves the zone.
class ReserveCommands : public TAttackFixture {
 protected:
  // Eastern US with both stacks of every class, moves-used differing between them.
  TVexorTileBase& Mixed() {
    TVexorTileBase& z = Z("EUSA");
    Put("EUSA", nUSA, utInfantry, 2);
    Put("EUSA", nUSA, utInfantry, 3, true);
    z.ActiveMovesUsed[utInfantry] = 0;
    z.ReserveMovesUsed[utInfantry] = 1;
    Put("EUSA", nUSA, utArmor, 1);
    Put("EUSA", nUSA, utArmor, 1, true);
    z.ActiveMovesUsed[utArmor] = 1;
    z.ReserveMovesUsed[utArmor] = 2;
    // Fighters are only active and bombers only in reserve, so the shifts also meet a receiving
    // stack that is empty and has no value of its own to merge.
    Put("EUSA", nUSA, utFighter, 2);
    z.ActiveMovesUsed[utFighter] = 3;
    Put("EUSA", nUSA, utBomber, 2, true);
    z.ReserveMovesUsed[utBomber] = 4;
    Put("EUSA", nUSA, utTransport, 1);
    Put("EUSA", nUSA, utTransport, 1, true);
    z.ActiveMovesUsed[utTransport] = 2;
    z.ReserveMovesUsed[utTransport] = 0;
    Put("EUSA", nUK, utInfantry, 4);  // an ally's units are not the current nation's stacks
    // The commands take no zone; they work on the selected one, so without this call they would
    // leave the stacks as they are.
    Select("EUSA");
    return z;
  }
};

// Mask names the unit classes the command may touch, and ToActive tells which of the two stacks
// receives them. Wrapping each command in a function lets commands of different types share one
// table.
struct TShiftCase {
  const char* Name;
  std::function<void(TGame&)> Command;
  int Mask;
  bool ToActive;
};

TEST_F(ReserveCommands, EveryShiftMovesItsClassesAndKeepsTheStacksAddingUp) {
  const TShiftCase cases[] = {
      {"ActivateAll", [](TGame& g) { g.Execute(cmd::ActivateAll{}); }, cmAll, true},
      {"ReserveAll", [](TGame& g) { g.Execute(cmd::ReserveAll{}); }, cmAll, false},
      {"ActivateLand", [](TGame& g) { g.Execute(cmd::Activate{ucLand}); }, cmLand, true},
      {"ReserveLand", [](TGame& g) { g.Execute(cmd::Reserve{ucLand}); }, cmLand, false},
      {"ActivateAir", [](TGame& g) { g.Execute(cmd::Activate{ucAir}); }, cmAir, true},
      {"ReserveAir", [](TGame& g) { g.Execute(cmd::Reserve{ucAir}); }, cmAir, false},
      {"ActivateSea", [](TGame& g) { g.Execute(cmd::Activate{ucSea}); }, cmSea, true},
      {"ReserveSea", [](TGame& g) { g.Execute(cmd::Reserve{ucSea}); }, cmSea, false},
  };
  for (const TShiftCase& c : cases) {
    StartTurn(nUSA);
    TVexorTileBase& z = Mixed();
    // This must be a copy. A reference like the one above would change along with the zone and
    // make each comparison true.
    const TVexorTileBase before = z;
    // Set by hand so that its clearing by the command can be seen; the notices are likewise
    // counted first, because only the increase matters.
    Game.State.MovePending = true;
    const int notices = View.CommandNotices;
    c.Command(Game);

    ExpectStacksAddUp(z);
    EXPECT_EQ(z.UnitCounts, before.UnitCounts) << c.Name;
    EXPECT_FALSE(Game.State.MovePending) << c.Name;
    EXPECT_GT(View.CommandNotices, notices) << c.Name;
    for (int t = 0; t < UnitTypeCount; ++t) {
      // Classes outside the mask keep their active units and both moves-used values. With totals
      // unchanged and the stacks adding up, their reserve units are fixed as well.
      if (!InMask(t, c.Mask)) {
        EXPECT_EQ(z.ActiveUnits[t], before.ActiveUnits[t]) << c.Name << " type " << t;
        EXPECT_EQ(z.ActiveMovesUsed[t], before.ActiveMovesUsed[t]) << c.Name << " type " << t;
        EXPECT_EQ(z.ReserveMovesUsed[t], before.ReserveMovesUsed[t]) << c.Name << " type " << t;
        continue;
      }
      // The stack that gives must be empty afterwards: after ActivateLand no infantry or armor is
      // left in reserve, after ReserveLand none is active.
      EXPECT_EQ((c.ToActive ? z.ReserveUnits : z.ActiveUnits)[t], 0) << c.Name << " type " << t;
    }
  }
}

TEST_F(ReserveCommands, ShiftsMergeTheReceivingStacksMovesUsed) {
  TVexorTileBase& z = Mixed();
  Game.Execute(cmd::ActivateAll{});
  EXPECT_EQ(z.ActiveMovesUsed[utArmor], 2);      // 1 active + reserve that used 2
  EXPECT_EQ(z.ActiveMovesUsed[utInfantry], 1);   // 0 and 1
  EXPECT_EQ(z.ActiveMovesUsed[utTransport], 2);  // 2 and 0: the larger stays
  EXPECT_EQ(z.ActiveMovesUsed[utBomber], 4);     // no active bombers: the reserve's value
  // The 2 active and 3 reserve infantry make 5; the four British infantry in the zone are not
  // drawn in.
  EXPECT_EQ(z.ActiveUnits[utInfantry], 5);
  EXPECT_EQ(z.ActiveUnits[utBomber], 2);

  StartTurn(nUSA);
  TVexorTileBase& again = Mixed();
  Game.Execute(cmd::ReserveAll{});
  EXPECT_EQ(again.ReserveMovesUsed[utFighter], 3);  // no reserve fighters: the active's value
  // The armor already in reserve had used 2 moves and the one that joins it 1, so the larger value
  // stays, in this direction too.
  EXPECT_EQ(again.ReserveMovesUsed[utArmor], 2);
  EXPECT_EQ(again.ReserveUnits[utFighter], 2);
}

TEST_F(ReserveCommands, SwapExchangesStacksAndTwiceRestoresThem) {
  TVexorTileBase& z = Mixed();
  const TVexorTileBase before = z;
  Game.Execute(cmd::Swap{});
  EXPECT_EQ(z.ActiveUnits, before.ReserveUnits);
  EXPECT_EQ(z.ReserveUnits, before.ActiveUnits);
  // Moves used travel with their units and are not merged, which is why a second swap can restore
  // the first state. After a merge the smaller value would be lost.
  EXPECT_EQ(z.ActiveMovesUsed, before.ReserveMovesUsed);
  EXPECT_EQ(z.ReserveMovesUsed, before.ActiveMovesUsed);
  ExpectStacksAddUp(z);
  Game.Execute(cmd::Swap{});
  EXPECT_EQ(z.ActiveUnits, before.ActiveUnits);
  EXPECT_EQ(z.ReserveUnits, before.ReserveUnits);
  EXPECT_EQ(z.ActiveMovesUsed, before.ActiveMovesUsed);
  EXPECT_EQ(z.ReserveMovesUsed, before.ReserveMovesUsed);
}

TEST_F(ReserveCommands, WithoutASelectedZoneOnlyTheCommandBarIsRefreshed) {
  // One command of each kind is enough here. No zone has been selected, so they have nothing to
  // shift, yet must still end a pending move and refresh the command bar without a message.
  const std::function<void(TGame&)> commands[] = {[](TGame& g) { g.Execute(cmd::ActivateAll{}); },
                                                  [](TGame& g) { g.Execute(cmd::Reserve{ucSea}); },
                                                  [](TGame& g) { g.Execute(cmd::Swap{}); }};
  for (const auto& command : commands) {
    Game.State.MovePending = true;
    const int notices = View.CommandNotices;
    command(Game);
    EXPECT_FALSE(Game.State.MovePending);
    EXPECT_GT(View.CommandNotices, notices);
  }
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(ReserveCommands, AutoReserveToggles) {
  EXPECT_FALSE(Game.State.AutoReserve);
  Game.Execute(cmd::ToggleAutoReserve{});
  EXPECT_TRUE(Game.State.AutoReserve);
  Game.Execute(cmd::ToggleAutoReserve{});
  EXPECT_FALSE(Game.State.AutoReserve);
}

}  // namespace
}  // namespace vexor::test
