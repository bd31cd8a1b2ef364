// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "military/AssignReserves.h"
#include "military/AttackFixture.h"

namespace vexor::test {
namespace {

// Checks how the current nation splits a zone's units between its active and reserve stacks.
// OpenAssignReserves takes the split from the selected zone, SelectRow and Scroll change it in the
// dialog alone, and executing the dialog's command writes it into the tile. Apply, AssignUnits and
// a hand-made Assign command are also tried directly. All but the last test start from Zone(),
// whose moved fighters, reserve infantry and allied armor give the numbers expected below.
class AssignReserves : public TAttackFixture {
 protected:
  // Five active fighters that have flown 2 zones, and 2 infantry in reserve.
  TVexorTileBase& Zone() {
    Put("EUSA", nUSA, utFighter, 5);
    Z("EUSA").ActiveMovesUsed[utFighter] = 2;
    Put("EUSA", nUSA, utInfantry, 2, true);
    Z("EUSA").ReserveMovesUsed[utInfantry] = 1;
    // Allied units: they must give no row in the dialog, and the USA cannot assign them.
    Put("EUSA", nUK, utArmor, 3);
    Select("EUSA");
    return Z("EUSA");
  }
};

TEST_F(AssignReserves, DialogOffersOneRowPerTypeOfEitherStack) {
  Zone();
  Game.State.MovePending = true;
  auto dialog = Game.OpenAssignReserves();
  ASSERT_TRUE(dialog.has_value());
  EXPECT_FALSE(Game.State.MovePending);
  ASSERT_EQ(dialog->Rows().size(), 2u);
  // Items read type;count. Row 0 is infantry (type 0) with none active and 2 in reserve, row 1
  // fighters (type 2) with 5 active.
  EXPECT_EQ(dialog->ActiveItem(0), "0;0");
  EXPECT_EQ(dialog->ReserveItem(0), "0;2");
  EXPECT_EQ(dialog->ActiveItem(1), "2;5");
  EXPECT_EQ(dialog->ReserveItem(1), "2;0");
  EXPECT_EQ(dialog->CurrentRow(), 0);
  EXPECT_EQ(dialog->ScrollMin(), 0);
  EXPECT_EQ(dialog->ScrollMax(), 2);
  // The bar's position is the number in reserve out of the row's total: 2 of 2 infantry here, 0 of
  // 5 fighters after SelectRow(1).
  EXPECT_EQ(dialog->ScrollPosition(), 2);
  EXPECT_TRUE(dialog->SelectRow(1));
  EXPECT_EQ(dialog->ScrollMax(), 5);
  EXPECT_EQ(dialog->ScrollPosition(), 0);
  EXPECT_FALSE(dialog->SelectRow(2));
  EXPECT_EQ(dialog->CurrentRow(), 1);
}

TEST_F(AssignReserves, TwoOfFiveFightersIntoReserveTakeTheActiveMovesUsed) {
  TVexorTileBase& z = Zone();
  auto dialog = Game.OpenAssignReserves();
  ASSERT_TRUE(dialog.has_value());
  dialog->SelectRow(1);
  EXPECT_TRUE(dialog->Scroll(2));
  EXPECT_EQ(dialog->ActiveItem(1), "2;3");
  EXPECT_EQ(dialog->ReserveItem(1), "2;2");
  const int notices = View.CommandNotices;
  Game.Execute(dialog->Command());

  EXPECT_EQ(z.ActiveUnits[utFighter], 3);
  EXPECT_EQ(z.ReserveUnits[utFighter], 2);
  // The fighters had flown 2 zones while active and bring that along, so going into reserve does
  // not give moves back.
  EXPECT_EQ(z.ReserveMovesUsed[utFighter], 2);
  EXPECT_EQ(z.ReserveUnits[utInfantry], 2);  // untouched rows store what they held
  EXPECT_EQ(z.ReserveMovesUsed[utInfantry], 1);
  ExpectStacksAddUp(z);
  EXPECT_GT(View.CommandNotices, notices);
}

TEST_F(AssignReserves, ActivatingReservesMergesTheActiveMovesUsed) {
  TVexorTileBase& z = Zone();
  Put("EUSA", nUSA, utInfantry, 1);  // one active infantry that has not moved
  auto dialog = Game.OpenAssignReserves();
  ASSERT_TRUE(dialog.has_value());
  EXPECT_TRUE(dialog->Scroll(0));  // every infantry active
  Game.Execute(dialog->Command());
  EXPECT_EQ(z.ActiveUnits[utInfantry], 3);
  EXPECT_EQ(z.ReserveUnits[utInfantry], 0);
  // The unmoved infantry joins two that had used 1 move, and the merged stack counts as having
  // used 1.
  EXPECT_EQ(z.ActiveMovesUsed[utInfantry], 1);
}

TEST_F(AssignReserves, ScrollingOutsideTheBarAndCancelChangeNothing) {
  TVexorTileBase& z = Zone();
  const TVexorTileBase before = z;
  auto dialog = Game.OpenAssignReserves();
  ASSERT_TRUE(dialog.has_value());
  // The current row holds 2 infantry, so positions run from 0 to 2.
  EXPECT_FALSE(dialog->Scroll(3));
  EXPECT_FALSE(dialog->Scroll(-1));
  EXPECT_EQ(dialog->ReserveItem(0), "0;2");
  dialog->Scroll(1);
  EXPECT_EQ(z.ActiveUnits, before.ActiveUnits);
  EXPECT_EQ(z.ReserveUnits, before.ReserveUnits);
}

TEST_F(AssignReserves, OkIsRefusedWhenTheZoneChangedMeanwhile) {
  TVexorTileBase& z = Zone();
  auto dialog = Game.OpenAssignReserves();
  ASSERT_TRUE(dialog.has_value());
  dialog->SelectRow(1);
  dialog->Scroll(5);
  --z.ActiveUnits[utFighter];  // a fighter lost while the dialog was open
  --z.UnitCounts[nUSA][utFighter];
  // The dialog was opened on five fighters and its row still adds up to 5, while the zone now
  // holds 4. Storing it would bring the lost fighter back.
  EXPECT_FALSE(dialog->Apply(z));
  EXPECT_EQ(z.ActiveUnits[utFighter], 4);
  EXPECT_EQ(z.ReserveUnits[utFighter], 0);
  EXPECT_FALSE(dialog->Apply(Z("WUSA")));  // nor does it go into another zone
}

TEST_F(AssignReserves, AssignUnitsRefusesSplitsThatDoNotAddUp) {
  struct TCase {
    int Type, Active, Reserve;
  };
  // Active and reserve must add up to the 5 fighters with neither below zero: 6/0 and 2/2 miss the
  // sum, -1/6 and 6/-1 reach it with a negative part. The armor here belongs to the UK, and type 9
  // is refused although 0/0 would add up for a type without units.
  for (const TCase c : {TCase{utFighter, 6, 0}, TCase{utFighter, 2, 2}, TCase{utFighter, -1, 6},
                        TCase{utFighter, 6, -1}, TCase{utArmor, 1, 0}, TCase{9, 0, 0}}) {
    StartTurn(nUSA);
    TVexorTileBase& z = Zone();
    const TVexorTileBase before = z;
    EXPECT_FALSE(AssignUnits(z, static_cast<TUnitType>(c.Type), c.Active, c.Reserve))
        << c.Type << " " << c.Active << "/" << c.Reserve;
    EXPECT_EQ(z.ActiveUnits, before.ActiveUnits);
    EXPECT_EQ(z.ReserveUnits, before.ReserveUnits);
    EXPECT_EQ(z.ReserveMovesUsed, before.ReserveMovesUsed);
  }
}

TEST_F(AssignReserves, GameAssignStoresOneTypeOfTheSelectedZone) {
  TVexorTileBase& z = Zone();
  EXPECT_TRUE(Game.Execute(cmd::Assign{{{utFighter, 1, 4}}}));
  EXPECT_EQ(z.ActiveUnits[utFighter], 1);
  EXPECT_EQ(z.ReserveUnits[utFighter], 4);
  EXPECT_EQ(z.ReserveMovesUsed[utFighter], 2);
  // 1 + 1 is not 5, so the split stored before stays. A wrong sum is refused without a message.
  EXPECT_FALSE(Game.Execute(cmd::Assign{{{utFighter, 1, 1}}}));
  EXPECT_EQ(z.ReserveUnits[utFighter], 4);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(AssignReserves, WithoutOwnUnitsMessage12IsShown) {
  Put("GER", nNaziGermany, utInfantry, 3);
  for (const int zone : {NoZone, Game.World.IndexOf("GER")}) {
    View.Messages.clear();
    Game.State.SelectedZone = zone;
    EXPECT_FALSE(Game.OpenAssignReserves().has_value());
    EXPECT_FALSE(Game.Execute(cmd::Assign{{{utInfantry, 0, 0}}}));
    // One message comes from the refused dialog and one from the refused command, even though 0/0
    // asks for nothing.
    ASSERT_EQ(View.Messages.size(), 2u);
    for (const auto& m : View.Messages) {
      EXPECT_EQ(m.Text, "Please select a Zone that contains Units that you own.");
      EXPECT_EQ(m.Kind, TMsgKind::Information);
      EXPECT_EQ(m.Buttons, TMsgButtons::Ok);
    }
  }
}

}  // namespace
}  // namespace vexor::test
