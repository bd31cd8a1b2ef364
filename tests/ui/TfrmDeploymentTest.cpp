// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "DialogFixture.h"
#include "MainWindowFixture.h"
#include "military/UnitLists.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmMain.h"

namespace vexor::test {
namespace {

// Checks the window that lists where the current nation's forces stand. Forces puts units on the
// board and Open shows the window, in that order, because the lists are filled when it is shown.
// Double-clicking a row selects its zone in the game state and hides the window, so a test must
// call Open again before using another row. The last test reaches the window through the main
// form's button.
class TfrmDeploymentTest : public TEconomyFixture {
 protected:
  // The UK's turn: infantry in England, a battleship off England, two fighters over
  // German-held France.
  void Forces() {
    Turn(nUK);
    Hold("ENG", nUK, 12);
    Hold("FRA", nNaziGermany, 10);
    Put("ENG", nUK, utInfantry, 2);
    Put("sENG", nUK, utBattleship, 1);
    Put("FRA", nUK, utFighter, 2);
  }
  void Open() {
    Frm.show();
    // A failed ASSERT leaves just this helper; the test that called it carries on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frm));
  }

  TfrmDeployment Frm{Game, Game};
};

TEST_F(TfrmDeploymentTest, OpensWithEveryZoneOfTheNationAndItsUnbasedAircraft) {
  Forces();
  Open();
  EXPECT_EQ(Frm.windowTitle(), "Troop Deployment");
  EXPECT_TRUE(Frm.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Frm.isModal());
  // The window must show the same rows as this function returns; the literal checks further down
  // pin the content itself.
  const TDeployment expected = FillDeployment(Game.State, Game.World);
  ASSERT_EQ(expected.Forces.size(), 3u);
  QStringList forces, aircraft;
  for (const TDeploymentRow& row : expected.Forces) forces << QString::fromStdString(row.Item);
  for (const TDeploymentRow& row : expected.Aircraft) aircraft << QString::fromStdString(row.Item);
  EXPECT_EQ(Items(Frm.lbForces), forces);
  EXPECT_EQ(Items(Frm.lbAircraft), aircraft);
  // Sea zones, whose labels begin with a blank, come first.
  EXPECT_TRUE(Frm.lbForces->item(0)->text().startsWith(" Sea;2;"));
  // A sea row reads as the sea's name.
  EXPECT_EQ(Frm.lbForces->item(0)->data(Qt::UserRole + 1).toString(), "Sea off England and France");
  // The two fighters over France share one row.
  EXPECT_EQ(Frm.lbAircraft->count(), 1);
  EXPECT_EQ(Frm.lbForces->visualItemRect(Frm.lbForces->item(0)).height(), 18);
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  QStringList labels;
  for (const QLabel* label : Frm.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, QStringList({"Forces Movement Allowance:", "Unbased Aircraft:"}));
}

TEST_F(TfrmDeploymentTest, EveryActivationRefillsTheLists) {
  Forces();
  Open();
  Frm.hide();
  // Changed while the window is hidden: a fourth zone now has British units, so the count goes
  // from 3 to 4 only if showing the window fills the lists afresh.
  Put("ITLY", nUK, utArmor, 1);
  Open();
  EXPECT_EQ(Frm.lbForces->count(), 4);
}

TEST_F(TfrmDeploymentTest, ADoubleClickGoesToTheZoneAndHidesTheWindow) {
  Forces();
  Open();
  const int france = Game.World.IndexOf("FRA");
  ASSERT_EQ(Frm.lbAircraft->count(), 1);
  DoubleClickRow(Frm.lbAircraft, 0);
  EXPECT_EQ(Game.State.SelectedZone, france);
  EXPECT_FALSE(Frm.isVisible());
  Open();
  const int sea = Game.World.IndexOf("sENG");
  // Row 0 is the sea zone, which sorts ahead of the land zones.
  DoubleClickRow(Frm.lbForces, 0);
  EXPECT_EQ(Game.State.SelectedZone, sea);
}

TEST_F(TfrmDeploymentTest, CloseHides) {
  Forces();
  Open();
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
}

using TfrmDeploymentMainTest = MainWindowTest;

TEST_F(TfrmDeploymentMainTest, TheButtonShowsTheWindowWithTheNationsZones) {
  Frm->show();
  StartNewGame();
  Frm->pbDeploymentClick();
  EXPECT_TRUE(Frm->frmDeployment->isVisible());
  EXPECT_EQ(static_cast<size_t>(Frm->frmDeployment->lbForces->count()),
            FillDeployment(Game().State, Game().World).Forces.size());
  // Without this, two empty lists would also count as equal.
  EXPECT_GT(Frm->frmDeployment->lbForces->count(), 0);
}

}  // namespace
}  // namespace vexor::test
