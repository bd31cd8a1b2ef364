// SPDX-License-Identifier: GPL-3.0-or-later
// After a load the screen shows the loaded game, never what was there before: the board
// on the screen is what a fresh drawing of the game gives, the bars and the Production
// figures are the loaded game's.
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmProduction.h"

namespace vexor::test {
namespace {

class StaleBoardTest : public MainWindowTest {
 protected:
  // The top half of the map as the screen shows it now, and as the board draws it afresh.
  QRect Seen() const {
    const QWidget* view = Frm->ScrollBox1->viewport();
    return {Frm->ScrollBox1->horizontalScrollBar()->value(), Frm->ScrollBox1->verticalScrollBar()->value(),
            view->width(), view->height() / 2};
  }
  QImage OnScreen() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    const QWidget* view = Frm->ScrollBox1->viewport();
    const QPoint at = view->mapTo(Frm.get(), QPoint(0, 0));
    const QRect seen = Seen();
    return Frm->screen()
        ->grabWindow(Frm->winId(), at.x(), at.y(), seen.width(), seen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage Fresh() { return Frm->Panel2->grab(Seen()).toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(StaleBoardTest, AnOpenedGameIsDrawnWholeWithItsBarsAndNoOtherFigures) {
  StartNewGame();
  const TProductionReport germany = Game().ProductionReport;
  ASSERT_TRUE(germany.Accounted);
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  const QString saved = Folder.filePath("GERMANY.VXG");
  ASSERT_TRUE(Game().SaveGameTo(saved.toStdString()));

  // Another position on the screen: the next nation's turn, with every zone in view
  // holding units the saved game does not have (set as the rules set them, with notices).
  Game().Execute(cmd::EndTurn{});
  Pump();
  ASSERT_NE(Game().State.CurrentNation, nNaziGermany);
  ASSERT_TRUE(Game().ProductionReport.Accounted);
  for (int i = 0; i < Game().World.Count(); ++i) {
    TVexorTileBase& zone = Game().Tile(i);
    zone.UnitCounts[Game().State.CurrentNation][utInfantry] += 9;
    zone.ActiveUnits[utInfantry] += 9;
    zone.Changed();
  }
  const QImage before = OnScreen();
  EXPECT_EQ(before, Fresh());

  ASSERT_TRUE(Game().OpenGameFrom(saved.toStdString()));
  const QImage after = OnScreen();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, Fresh()) << "the board still shows the game before the load";
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  // The figures are those of the game read in, not of the accounting before the load.
  EXPECT_EQ(Game().ProductionReport, germany);
  Frm->frmProduction->show();
  EXPECT_EQ(Frm->frmProduction->dfGross->text(), QString::number(germany.Gross));
  EXPECT_EQ(Frm->frmProduction->dfTotal->text(), QString::number(germany.Total));
  Frm->frmProduction->hide();
}

}  // namespace
}  // namespace vexor::test
