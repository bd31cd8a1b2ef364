// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "DialogFixture.h"
#include "MainWindowFixture.h"
#include "military/AssignReserves.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/TfrmMain.h"
#include "ui/windows/TfrmReserves.h"

namespace vexor::test {
namespace {

// Moves units between the active and the reserve stack of a zone through the dialog. The form
// works on a TAssignReserves built from the zone, and its scroll bar sets how many units of the
// current type are in reserve. The zone itself stays as it was until the command from Assignment()
// is executed, so tests read the lists before that and the zone after it. The last test goes
// through the main window instead, which opens the dialog and stores the result itself.
class TfrmReservesTest : public TEconomyFixture {
 protected:
  // The UK's turn in England: 1 armor in reserve (2 moves used) and 5 active fighters
  // (1 move used).
  TVexorTileBase& England() {
    Turn(nUK);
    Hold("ENG", nUK, 12);
    TVexorTileBase& eng = Z("ENG");
    Put("ENG", nUK, utFighter, 5);
    eng.ActiveMovesUsed[utFighter] = 1;
    // UnitCounts covers both stacks together, so the one armor in reserve has to be counted here
    // too. The same holds in the test that raises armor to two.
    eng.UnitCounts[nUK][utArmor] = 1;
    eng.ReserveUnits[utArmor] = 1;
    eng.ReserveMovesUsed[utArmor] = 2;
    Select("ENG");
    return eng;
  }
};

TEST_F(TfrmReservesTest, OpensWithBothStacksOfEveryTypePresent) {
  TVexorTileBase& eng = England();
  TfrmReserves frm(Game, TAssignReserves(eng));
  frm.show();
  EXPECT_EQ(frm.windowTitle(), "Assign Active/Reserves");
  // The number after the semicolon is the size of the stack; the one before it goes with the type,
  // 1 for armor and 2 for fighters. Both lists have a row for each type present, even when that
  // stack is empty, so the same row means the same type in both.
  EXPECT_EQ(Items(frm.lbActive), QStringList({"1;0", "2;5"}));
  EXPECT_EQ(Items(frm.lbReserves), QStringList({"1;1", "2;0"}));
  EXPECT_EQ(frm.lbActive->currentRow(), 0);
  EXPECT_EQ(frm.lbReserves->currentRow(), 0);
  EXPECT_EQ(frm.scroll->minimum(), 0);
  // The range is all units of the type, here one armor, and the value is the number in reserve.
  EXPECT_EQ(frm.scroll->maximum(), 1);
  EXPECT_EQ(frm.scroll->value(), 1);
  EXPECT_EQ(frm.scroll->pageStep(), 5);
  EXPECT_EQ(frm.lbActive->SelectColor(), QColor(192, 192, 192));
  EXPECT_EQ(frm.lbReserves->SelectColor(), QColor(192, 192, 192));
  EXPECT_EQ(frm.pbOK->text(), "&OK");
  EXPECT_TRUE(frm.pbOK->isDefault());
  EXPECT_EQ(frm.pbCancel->text(), "&Cancel");
  QStringList labels;
  for (const QLabel* label : frm.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, QStringList({"Active Units:", "Reserves:"}));
}

TEST_F(TfrmReservesTest, ARowClickedInEitherListIsCurrentInBoth) {
  TVexorTileBase& eng = England();
  TfrmReserves frm(Game, TAssignReserves(eng));
  frm.show();
  // ClickRow needs rows that are laid out on screen, so the window must be exposed first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
  ClickRow(frm.lbReserves, 1);
  EXPECT_EQ(frm.lbActive->currentRow(), 1);
  // The fighters' row: five in all, none in reserve.
  EXPECT_EQ(frm.scroll->maximum(), 5);
  EXPECT_EQ(frm.scroll->value(), 0);
  ClickRow(frm.lbActive, 0);
  EXPECT_EQ(frm.lbReserves->currentRow(), 0);
  EXPECT_EQ(frm.scroll->maximum(), 1);
}

TEST_F(TfrmReservesTest, TwoOfFiveFightersGoIntoReserveWithTheActiveStacksMoves) {
  TVexorTileBase& eng = England();
  TfrmReserves frm(Game, TAssignReserves(eng));
  frm.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
  ClickRow(frm.lbActive, 1);
  frm.scroll->setValue(2);
  // Two of the five go to reserve and three remain active; both lists follow the scroll bar at
  // once.
  EXPECT_EQ(frm.lbActive->item(1)->text(), "2;3");
  EXPECT_EQ(frm.lbReserves->item(1)->text(), "2;2");
  // The zone changes only when the main window stores the result.
  EXPECT_EQ(eng.ActiveUnits[utFighter], 5);
  QTest::mouseClick(frm.pbOK, Qt::LeftButton);
  EXPECT_EQ(frm.result(), QDialog::Accepted);
  Game.Execute(frm.Assignment().Command());
  EXPECT_EQ(eng.ActiveUnits[utFighter], 3);
  EXPECT_EQ(eng.ReserveUnits[utFighter], 2);
  // The reserve stack was empty, so it takes over the one move the fighters had already used.
  // Without this, a trip through the reserve would give the moves back.
  EXPECT_EQ(eng.ReserveMovesUsed[utFighter], 1);
  EXPECT_EQ(eng.ReserveUnits[utArmor], 1);
}

TEST_F(TfrmReservesTest, ActivatedArmorBringsItsMovesUsed) {
  TVexorTileBase& eng = England();
  eng.UnitCounts[nUK][utArmor] = 2;
  eng.ActiveUnits[utArmor] = 1;
  eng.ActiveMovesUsed[utArmor] = 1;
  TfrmReserves frm(Game, TAssignReserves(eng));
  frm.show();
  EXPECT_EQ(frm.scroll->maximum(), 2);
  frm.scroll->setValue(0);
  EXPECT_EQ(frm.lbActive->item(0)->text(), "1;2");
  EXPECT_EQ(frm.lbReserves->item(0)->text(), "1;0");
  QTest::mouseClick(frm.pbOK, Qt::LeftButton);
  Game.Execute(frm.Assignment().Command());
  EXPECT_EQ(eng.ActiveUnits[utArmor], 2);
  EXPECT_EQ(eng.ReserveUnits[utArmor], 0);
  // The merged stack keeps the higher number of moves used: 1 in the active stack and 2 in the
  // reserve give 2, neither the sum nor the lower one.
  EXPECT_EQ(eng.ActiveMovesUsed[utArmor], 2);
}

TEST_F(TfrmReservesTest, CancelLeavesTheStacks) {
  TVexorTileBase& eng = England();
  TfrmReserves frm(Game, TAssignReserves(eng));
  frm.show();
  frm.scroll->setValue(0);
  QTest::mouseClick(frm.pbCancel, Qt::LeftButton);
  EXPECT_EQ(frm.result(), QDialog::Rejected);
  EXPECT_EQ(eng.ReserveUnits[utArmor], 1);
  EXPECT_EQ(eng.ActiveUnits[utArmor], 0);
}

// The command bar's button opens the dialog on the selected zone and stores its split.
using TfrmReservesMainTest = MainWindowTest;

TEST_F(TfrmReservesMainTest, TheManageButtonAppliesTheSplit) {
  Frm->show();
  StartNewGame();
  const int germany = Game().World.IndexOf("GER");
  TVexorTileBase& zone = Game().Tile(germany);
  Frm->tileWesternUSAClick(germany);
  // Drops any move the click on the zone left pending, before the stacks are read and the dialog
  // opens.
  Game().CancelPendingMove();
  // The loop below stops only at a type with active units, so there must be at least one.
  ASSERT_TRUE(zone.HasActive(cmAll));
  int type = 0;
  while (zone.ActiveUnits[type] == 0) ++type;
  // Counted before the dialog changes the split. Row 0 in the answer below is this type as long as
  // no lower type is present only in reserve.
  const int total = zone.ActiveUnits[type] + zone.ReserveUnits[type];
  // Registered before the button is used, because the dialog is answered while pbReservesClick is
  // still running.
  Answers.Then([](QWidget* w) {
    auto* frm = qobject_cast<TfrmReserves*>(w);
    ASSERT_NE(frm, nullptr);
    ClickRow(frm->lbActive, 0);
    frm->scroll->setValue(frm->scroll->maximum());
    frm->pbOK->click();
  });
  Frm->pbReservesClick();
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_EQ(Answers.Texts.back(), "Assign Active/Reserves");
  EXPECT_EQ(zone.ActiveUnits[type], 0);
  EXPECT_EQ(zone.ReserveUnits[type], total);
}

}  // namespace
}  // namespace vexor::test
