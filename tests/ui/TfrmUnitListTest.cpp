// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPushButton>

#include "DialogFixture.h"
#include "MainWindowFixture.h"
#include "model/VexorTile.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmMain.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor::test {
namespace {

class TfrmUnitListTest : public TEconomyFixture {
 protected:
  // The UK's turn in England: 3 active and 2 reserve infantry of its own, 4 US infantry,
  // 1 German fighter and 2 neutral armor.
  void England() {
    Turn(nUK);
    Hold("ENG", nUK, 12);
    TVexorTileBase& eng = Z("ENG");
    Put("ENG", nUK, utInfantry, 3);
    eng.UnitCounts[nUK][utInfantry] = 5;
    eng.ReserveUnits[utInfantry] = 2;
    Put("ENG", nUSA, utInfantry, 4);
    Put("ENG", nNaziGermany, utFighter, 1);
    Put("ENG", nCanada, utArmor, 2);
    Select("ENG");
  }

  TfrmUnitList Frm{Game};
};

TEST_F(TfrmUnitListTest, ShowsTheSelectedZonesRowsSortedAsText) {
  England();
  Frm.FillUnitList();
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "Unit List");
  EXPECT_TRUE(Frm.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Frm.isModal());
  EXPECT_EQ(Items(Frm.lbUnits), QStringList({"0-0-4", "1-0-3/5", "4-2-1", "7-1-2"}));
  EXPECT_EQ(Frm.lbUnits->visualItemRect(Frm.lbUnits->item(0)).height(), 18);
  EXPECT_EQ(Frm.lbUnits->SelectColor(), QColor(0, 128, 64));
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
}

TEST_F(TfrmUnitListTest, FollowsTheSelectionAndIsEmptyWithoutOne) {
  England();
  Frm.FillUnitList();
  Put("sENG", nUK, utBattleship, 1);
  Select("sENG");
  Frm.FillUnitList();
  EXPECT_EQ(Items(Frm.lbUnits), QStringList({"1-8-1/1"}));
  Game.State.SelectedZone = NoZone;
  Frm.FillUnitList();
  EXPECT_EQ(Frm.lbUnits->count(), 0);
}

TEST_F(TfrmUnitListTest, ASelectedRowIsDrawnOnItsColourAndCloseHides) {
  England();
  Frm.FillUnitList();
  Frm.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frm));
  ClickRow(Frm.lbUnits, 1);
  const QRect row = Frm.lbUnits->visualItemRect(Frm.lbUnits->item(1));
  const QImage shot = Frm.lbUnits->viewport()->grab(row).toImage();
  const int ratio = shot.width() / row.width();
  const QColor select(0, 128, 64);
  // Between the icon and the name, and right of the count, the row shows its background.
  EXPECT_EQ(QColor(shot.pixel(shot.width() - 2, shot.height() / 2)), select);
  EXPECT_EQ(QColor(shot.pixel(54 * ratio, shot.height() / 2)), select);
  // The flag at the left is drawn over it.
  EXPECT_NE(QColor(shot.pixel(4 * ratio, shot.height() / 2)), select);
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
}

// The command bar's Unit List button shows and hides the window; a zone click refills it.
using TfrmUnitListMainTest = MainWindowTest;

TEST_F(TfrmUnitListMainTest, TheButtonTogglesTheWindowAndZoneClicksRefillIt) {
  Frm->show();
  StartNewGame();
  Frm->pbViewUnitsClick();
  EXPECT_TRUE(Frm->frmUnitList->isVisible());
  Frm->tileWesternUSAClick(Game().World.IndexOf("GER"));
  ASSERT_GT(Frm->frmUnitList->lbUnits->count(), 0);
  EXPECT_TRUE(Frm->frmUnitList->lbUnits->item(0)->text().startsWith("4-"));
  Frm->pbViewUnitsClick();
  EXPECT_FALSE(Frm->frmUnitList->isVisible());
}

}  // namespace
}  // namespace vexor::test
