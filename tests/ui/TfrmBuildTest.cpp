// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "DialogFixture.h"
#include "model/VexorTile.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/TfrmBuild.h"

namespace vexor::test {
namespace {

// Drives the window that buys units for a zone, from the rows it offers to the units, used
// factories and resources left in the game. England sets up the turn and has to come before Open,
// because the window takes its figures from the game when it opens. A test then picks a row in
// either list, sets that type's quantity with the scroll bar and presses a button; the choice
// reaches the game with a build button and is dropped by Cancel. Land units go to ENG, ships to
// its port sENG.
class TfrmBuildTest : public TEconomyFixture {
 protected:
  // The UK's turn with England selected: the given factories, one of them used.
  TVexorTile& England(double resources, int factories = 3) {
    Turn(nUK);
    TVexorTile& eng = Hold("ENG", nUK, 12);
    eng.Factories = static_cast<uint8_t>(factories);
    eng.FactoriesUsed = 1;
    Game.Current().Resources = resources;
    Select("ENG");
    // A reference to the game's own zone, so that a test can read from it what the build changed.
    return eng;
  }
  void Open() {
    Frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frm));
  }
  // Types that are not offered have no row, so a row number need not equal the type number. The
  // semicolon belongs to the search: "1;" finds type 1 and no longer number that starts with 1.
  // Gives -1 for a type without a row.
  int RowOf(TUnitType type) {
    for (int row = 0; row < Frm.lbUnits->count(); ++row)
      if (Frm.lbUnits->item(row)->text().startsWith(QString("%1;").arg(int(type)))) return row;
    return -1;
  }

  TfrmBuild Frm{Game, Game};
};

TEST_F(TfrmBuildTest, OpensWithEveryAffordableTypeAndWhatIsAvailable) {
  England(20.0);
  Open();
  EXPECT_EQ(Frm.windowTitle(), "Build Forces");
  EXPECT_EQ(Frm.size(), QSize(622, 423));
  // Here the figure after the semicolon is the price, from 2 for infantry to 15 for a battleship,
  // all within 20. The other list has the same types in the same order with the quantity chosen.
  EXPECT_EQ(Items(Frm.lbUnits), QStringList({"0;2", "1;4", "2;6", "3;10", "4;4", "5;12", "6;3", "7;6", "8;15"}));
  EXPECT_EQ(Items(Frm.lbBuild), QStringList({"0;0", "1;0", "2;0", "3;0", "4;0", "5;0", "6;0", "7;0", "8;0"}));
  EXPECT_EQ(Frm.dfResources->text(), "20");
  EXPECT_EQ(Frm.dfFactories->text(), "2");
  EXPECT_EQ(Frm.lbUnits->currentRow(), 0);
  EXPECT_EQ(Frm.lbBuild->currentRow(), 0);
  EXPECT_EQ(Frm.lblName->text(), "Infantry");
  EXPECT_EQ(Frm.dfAttack->text(), "20");
  EXPECT_EQ(Frm.dfDefense->text(), "30");
  EXPECT_EQ(Frm.dfMove->text(), "1");
  EXPECT_EQ(Frm.dfCost->text(), "2");
  EXPECT_TRUE(Frm.memoNotes->toPlainText().startsWith(
      "The Attack/Defense strength of Land Units is halved when they strike Air Units."));
  EXPECT_FALSE(Frm.memoNotes->toPlainText().contains('\n'));
  EXPECT_FALSE(Frm.imUnit->pixmap().isNull());
  // The smaller of two limits: 20 resources would pay for ten infantry, but only 3 - 1 = 2
  // factories are free.
  EXPECT_EQ(Frm.scrollBuild->maximum(), 2);
  EXPECT_EQ(Frm.scrollBuild->pageStep(), 5);
  EXPECT_EQ(Frm.pbActive->text(), "Build into &Active");
  EXPECT_EQ(Frm.pbReserves->text(), "Build into &Reserves");
  EXPECT_EQ(Frm.pbCancel->text(), "&Cancel");
  EXPECT_TRUE(Frm.pbCancel->isDefault());
  EXPECT_EQ(Frm.palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(Frm.lbUnits->SelectColor(), QColor(192, 192, 192));
  EXPECT_EQ(Frm.lbUnits->visualItemRect(Frm.lbUnits->item(0)).height(), 18);
}

TEST_F(TfrmBuildTest, ClickingARowOfEitherListSelectsTheTypeInBoth) {
  England(20.0);
  Open();
  ClickRow(Frm.lbBuild, 3);
  EXPECT_EQ(Frm.lbUnits->currentRow(), 3);
  EXPECT_EQ(Frm.lblName->text(), "Bomber");
  EXPECT_EQ(Frm.dfMove->text(), "6");
  EXPECT_TRUE(Frm.memoNotes->toPlainText().startsWith("Bombers can attack Land, Air or Sea Units."));
  ClickRow(Frm.lbUnits, 6);
  EXPECT_EQ(Frm.lbBuild->currentRow(), 6);
  EXPECT_EQ(Frm.lblName->text(), "Destroyer");
}

TEST_F(TfrmBuildTest, BuildsTheChosenUnitsIntoActive) {
  TVexorTile& eng = England(20.0);
  Open();
  ClickRow(Frm.lbUnits, RowOf(utArmor));
  Frm.scrollBuild->setValue(2);
  EXPECT_EQ(Frm.lbBuild->item(RowOf(utArmor))->text(), "1;2");
  // Two armor at 4 each: 20 - 8 = 12, and each unit takes one of the two free factories.
  EXPECT_EQ(Frm.dfResources->text(), "12");
  EXPECT_EQ(Frm.dfFactories->text(), "0");
  QTest::mouseClick(Frm.pbActive, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(eng.ActiveUnits[utArmor], 2);
  EXPECT_EQ(eng.ReserveUnits[utArmor], 0);
  EXPECT_EQ(eng.UnitCounts[nUK][utArmor], 2);
  // New units arrive with moves already entered as used.
  EXPECT_EQ(eng.ActiveMovesUsed[utArmor], 2);
  EXPECT_EQ(eng.FactoriesUsed, 3);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 12.0);
}

TEST_F(TfrmBuildTest, BuildsShipsIntoThePortsReserve) {
  TVexorTile& eng = England(20.0);
  Open();
  ClickRow(Frm.lbUnits, RowOf(utDestroyer));
  Frm.scrollBuild->setValue(1);
  // The destroyer's quantity stays chosen while another row is selected, so one button builds both
  // types: 3 + 2 = 5 of the 20 resources and both free factories.
  ClickRow(Frm.lbUnits, RowOf(utInfantry));
  Frm.scrollBuild->setValue(1);
  QTest::mouseClick(Frm.pbReserves, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  TVexorTileBase& port = Z("sENG");
  EXPECT_EQ(port.ReserveUnits[utDestroyer], 1);
  EXPECT_EQ(port.ActiveUnits[utDestroyer], 0);
  EXPECT_EQ(port.ReserveMovesUsed[utDestroyer], 3);
  EXPECT_EQ(eng.ReserveUnits[utInfantry], 1);
  // The ship is counted in the port alone, not in the land zone whose factory built it.
  EXPECT_EQ(eng.UnitCounts[nUK][utDestroyer], 0);
  EXPECT_EQ(eng.FactoriesUsed, 3);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 15.0);
}

TEST_F(TfrmBuildTest, NeverChoosesMoreThanTheFactoriesAndResourcesOffer) {
  TVexorTile& eng = England(20.0);
  Open();
  // Three factories, one used: two units whatever their types.
  Frm.scrollBuild->setValue(7);
  // The scroll bar holds 7 down to its maximum of 2.
  EXPECT_EQ(Frm.scrollBuild->value(), 2);
  EXPECT_EQ(Frm.lbBuild->item(0)->text(), "0;2");
  ClickRow(Frm.lbUnits, RowOf(utBattleship));
  // The 16 resources left would pay for a battleship at 15; it is the factories, both taken by the
  // infantry, that allow none.
  EXPECT_EQ(Frm.scrollBuild->maximum(), 0);
  Frm.scrollBuild->setValue(1);
  EXPECT_EQ(Frm.lbBuild->item(RowOf(utBattleship))->text(), "8;0");
  // Back on the chosen type its own quantity may still be lowered and raised again.
  ClickRow(Frm.lbUnits, 0);
  // The type's own two units count as available to it; otherwise the limit would be 0 and the
  // choice would be lost on returning to the row.
  EXPECT_EQ(Frm.scrollBuild->maximum(), 2);
  EXPECT_EQ(Frm.scrollBuild->value(), 2);
  QTest::mouseClick(Frm.pbActive, Qt::LeftButton);
  EXPECT_EQ(eng.ActiveUnits[utInfantry], 2);
  EXPECT_EQ(eng.UnitCounts[nUK][utBattleship], 0);
  EXPECT_EQ(Z("sENG").UnitCounts[nUK][utBattleship], 0);
}

TEST_F(TfrmBuildTest, ResourcesLeftLimitTheNextType) {
  England(10.0, 4);
  Open();
  ClickRow(Frm.lbUnits, RowOf(utArmor));
  Frm.scrollBuild->setValue(2);
  EXPECT_EQ(Frm.dfResources->text(), "2");
  EXPECT_EQ(Frm.dfFactories->text(), "1");
  ClickRow(Frm.lbUnits, RowOf(utInfantry));
  // Two armor leave 10 - 8 = 2 resources and 3 - 2 = 1 factory, and each of the two allows just
  // one more infantry.
  EXPECT_EQ(Frm.scrollBuild->maximum(), 1);
  // Types dearer than the resources at opening are not offered at all.
  EXPECT_EQ(RowOf(utCarrier), -1);
  EXPECT_EQ(RowOf(utBattleship), -1);
}

TEST_F(TfrmBuildTest, AnEnemyInThePortOffersNoShips) {
  England(100.0);
  // One fighter is enough to close the port. With 100 resources price rules out no type, so the
  // missing rows 4 to 8 come from the enemy alone.
  Z("sENG").UnitCounts[nNaziGermany][utFighter] = 1;
  Open();
  EXPECT_EQ(Items(Frm.lbUnits), QStringList({"0;2", "1;4", "2;6", "3;10"}));
}

TEST_F(TfrmBuildTest, CancelBuildsNothingAndTheNextOpeningStartsAfresh) {
  TVexorTile& eng = England(20.0);
  Open();
  Frm.scrollBuild->setValue(2);
  QTest::mouseClick(Frm.pbCancel, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Rejected);
  EXPECT_EQ(eng.UnitCounts[nUK][utInfantry], 0);
  EXPECT_EQ(eng.FactoriesUsed, 1);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 20.0);
  // The same window object opens again, so the quantity of 2 chosen before must not be carried
  // over.
  Open();
  EXPECT_EQ(Frm.lbBuild->item(0)->text(), "0;0");
  EXPECT_EQ(Frm.scrollBuild->value(), 0);
  EXPECT_EQ(Frm.dfResources->text(), "20");
  EXPECT_EQ(Frm.dfFactories->text(), "2");
}

TEST_F(TfrmBuildTest, WithNothingAffordableTheListsStayEmptyAndNothingIsBuilt) {
  TVexorTile& eng = England(1.5);
  Open();
  EXPECT_EQ(Frm.lbUnits->count(), 0);
  EXPECT_EQ(Frm.lbBuild->count(), 0);
  EXPECT_EQ(Frm.scrollBuild->maximum(), 0);
  // The field shows whole resources, cut and not rounded: 1.5 reads as 1, while the game keeps
  // 1.5. The cheapest unit costs 2, so no row is offered.
  EXPECT_EQ(Frm.dfResources->text(), "1");
  // With no row to build from, the button still closes the window as accepted and leaves zone and
  // resources as they were.
  QTest::mouseClick(Frm.pbActive, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  EXPECT_EQ(eng.FactoriesUsed, 1);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 1.5);
}

}  // namespace
}  // namespace vexor::test
