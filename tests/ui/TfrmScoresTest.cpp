// SPDX-License-Identifier: GPL-3.0-or-later
// The Current Score dialog: captions, the three charts, the history choice, closing.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QValueAxis>

#include "DialogShots.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/windows/TfrmScores.h"

namespace vexor::test {
namespace {

// Fills the value history, shows the form and reads its charts back: a line per nation, a line per
// alliance and the bars of the current ranking. A history record lists the nations in the order
// USA, UK, France, USSR, Germany, Japan, Italy, so the first four add up to the Allies and the
// last three to the Axis. The form builds its charts when shown, which is why tests change the
// state first and call show() again after a change. Legends and UpperBound read names and limits
// from a chart.
class TfrmScoresTest : public ::testing::Test {
 protected:
  TDialogGame G;
  TGame& Game = G.Game;
  TfrmScores Frm{Game};

  // Game turn 2: the Axis holds 60 at its start.
  void KnownHistory() {
    Game.State.Turn = 2;
    // The Allies add up to 80 and then 77 (22 + 24 + 10 + 21), the Axis to 60 both times (30 + 20
    // + 10, then 34 + 18 + 8).
    Game.State.ValueHistory = {THistoryRecord{20, 25, 15, 20, 30, 20, 10}, THistoryRecord{22, 24, 10, 21, 34, 18, 8}};
  }

  // Keeps the order of the series, so comparing the list also checks that a nation's number can
  // serve as its index in the chart.
  static QStringList Legends(QChartView* view) {
    QStringList names;
    for (QAbstractSeries* series : view->chart()->series()) names << series->name();
    return names;
  }
  // Relies on the chart having a vertical value axis; it is not checked here.
  static qreal UpperBound(QChartView* view) {
    return qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).first())->max();
  }
};

TEST_F(TfrmScoresTest, ItShowsTheRankingTheHistoriesAndTheWayToVictory) {
  KnownHistory();
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "Current Score");
  EXPECT_EQ(Frm.panelTitle->text(), "Historical Scores");
  EXPECT_EQ(Frm.Panel1->text(), "Ranking on Turn 2");
  EXPECT_EQ(Frm.panelAllies->text(), "Allied Victory: 66.7%");
  // The Axis share is measured against a mark of 120: 60 / 120 = 50.0%. The later test with an
  // Axis of 150 reaches 125.0% by the same mark.
  EXPECT_EQ(Frm.panelAxis->text(), "Axis Victory: 50.0%");

  EXPECT_EQ(Legends(Frm.chartHistory),
            QStringList({"United States", "United Kingdom", "France", "USSR", "Germany", "Japan", "Italy"}));
  for (QAbstractSeries* series : Frm.chartHistory->chart()->series())
    EXPECT_EQ(qobject_cast<QLineSeries*>(series)->count(), 2);
  auto* germany = qobject_cast<QLineSeries*>(Frm.chartHistory->chart()->series().at(nNaziGermany));
  // The horizontal value is the game turn, counted from 1, so the point at index 1 belongs to turn
  // 2.
  EXPECT_EQ(germany->at(1), QPointF(2, 34));
  // Fits eight percent of head-room, rounded up: 34 * 1.08 = 36.72 gives 37. For the alliances, 80
  // * 1.08 = 86.4 gives 87.
  EXPECT_EQ(UpperBound(Frm.chartHistory), 37);  // 34 and head-room

  EXPECT_EQ(Legends(Frm.chartAlliance), QStringList({"Allies", "Axis"}));
  auto* allies = qobject_cast<QLineSeries*>(Frm.chartAlliance->chart()->series().at(0));
  auto* axis = qobject_cast<QLineSeries*>(Frm.chartAlliance->chart()->series().at(1));
  ASSERT_EQ(allies->count(), 2);
  EXPECT_EQ(allies->at(0).y(), 80);
  EXPECT_EQ(axis->at(1).y(), 60);
  EXPECT_EQ(UpperBound(Frm.chartAlliance), 87);  // 80 and head-room

  const auto current = Frm.chartCurrent->chart()->series();
  ASSERT_EQ(current.size(), 1);
  auto* bars = qobject_cast<QAbstractBarSeries*>(current.first());
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 1);
  QBarSet* set = bars->barSets().first();
  ASSERT_EQ(set->count(), 7);
  // The ranking shows the latest record only: 22 for the USA, not the 20 of turn 1.
  EXPECT_EQ(set->at(nUSA), 22);
  EXPECT_EQ(set->at(nItaly), 8);
  SaveShot(Frm, "frmScores");
}

TEST_F(TfrmScoresTest, TheAllianceChoiceSwapsTheHistoryChartsAndIsKept) {
  KnownHistory();
  Frm.show();
  // At first the nation chart is chosen and lies in front.
  EXPECT_TRUE(Frm.rbNation->isChecked());
  EXPECT_TRUE(Frm.chartHistory->isVisible());
  // Both history charts occupy the same place, so the choice has to hide one to reveal the other.
  EXPECT_EQ(Frm.chartHistory->geometry(), Frm.chartAlliance->geometry());
  QTest::mouseClick(Frm.rbAlliance, Qt::LeftButton);
  EXPECT_TRUE(Frm.rbAlliance->isChecked());
  EXPECT_FALSE(Frm.chartHistory->isVisible());
  EXPECT_TRUE(Frm.chartAlliance->isVisible());
  SaveShot(Frm, "frmScores-alliances");
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);

  // The same form is shown again after closing. Rebuilding the charts must not set the choice back
  // to nations.
  Frm.show();
  EXPECT_TRUE(Frm.rbAlliance->isChecked());
  EXPECT_FALSE(Frm.chartHistory->isVisible());
  EXPECT_TRUE(Frm.chartAlliance->isVisible());
  QTest::mouseClick(Frm.rbNation, Qt::LeftButton);
  EXPECT_TRUE(Frm.chartHistory->isVisible());
  EXPECT_FALSE(Frm.chartAlliance->isVisible());
}

TEST_F(TfrmScoresTest, EscapeClosesWithTheOkResult) {
  KnownHistory();
  Frm.show();
  EXPECT_TRUE(Frm.pbClose->isDefault());
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  // A plain QDialog answers Escape with Rejected, so the Accepted result below shows that this
  // form handles the key in its own way.
  QTest::keyClick(&Frm, Qt::Key_Escape);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
}

TEST_F(TfrmScoresTest, TheFirstGameTurnHasOnePointPerSeries) {
  Game.State.Turn = 1;
  Game.State.ValueHistory = {THistoryRecord{20, 25, 15, 20, 0, 0, 0}};
  Frm.show();
  EXPECT_EQ(Frm.Panel1->text(), "Ranking on Turn 1");
  for (QAbstractSeries* series : Frm.chartHistory->chart()->series())
    EXPECT_EQ(qobject_cast<QLineSeries*>(series)->count(), 1);
  for (QAbstractSeries* series : Frm.chartAlliance->chart()->series())
    EXPECT_EQ(qobject_cast<QLineSeries*>(series)->count(), 1);
  // An Axis holding nothing: no division by zero.
  EXPECT_EQ(Frm.panelAllies->text(), "Allied Victory: 100.0%");
  EXPECT_EQ(Frm.panelAxis->text(), "Axis Victory: 0.0%");
}

TEST_F(TfrmScoresTest, ReopeningAfterAnotherGameTurnRebuildsTheCharts) {
  KnownHistory();
  Frm.show();
  Frm.hide();
  Game.State.Turn = 3;
  // The third record gives the Allies 30 and the Axis 60 + 60 + 30 = 150.
  Game.State.ValueHistory.push_back(THistoryRecord{10, 10, 0, 10, 60, 60, 30});
  Frm.show();
  EXPECT_EQ(Frm.Panel1->text(), "Ranking on Turn 3");
  // The numbers of series stay at 7, 2 and 1 after a second showing. Charts that were added to and
  // not cleared would hold twice as many.
  EXPECT_EQ(Frm.chartHistory->chart()->series().size(), 7);
  EXPECT_EQ(Frm.chartAlliance->chart()->series().size(), 2);
  EXPECT_EQ(Frm.chartCurrent->chart()->series().size(), 1);
  EXPECT_EQ(qobject_cast<QLineSeries*>(Frm.chartHistory->chart()->series().at(0))->count(), 3);
  // Past its mark the Axis percentage goes beyond 100.
  EXPECT_EQ(Frm.panelAxis->text(), "Axis Victory: 125.0%");
  EXPECT_EQ(UpperBound(Frm.chartAlliance), 162);  // 150 and head-room
}

TEST_F(TfrmScoresTest, AtItsDesignSizeEveryControlLiesInsideTheDialog) {
  KnownHistory();
  // Works on the hidden form, which keeps the design size that the exact chart sizes below depend
  // on.
  Frm.FormActivate();
  EXPECT_EQ(Frm.size(), QSize(622, 423));
  const QRect client(QPoint(0, 0), Frm.size());
  for (QWidget* control : Frm.panelClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
  EXPECT_EQ(Frm.chartHistory->size(), QSize(609, 225));
  EXPECT_EQ(Frm.chartCurrent->width(), 361);
}

// The ranking's bars are named by every nation at the desktop's common font sizes: a
// category axis drops the names it finds no room for.
TEST_F(TfrmScoresTest, TheRankingKeepsEveryNationsNameAtLargerFonts) {
  KnownHistory();
  // The font belongs to the whole application, so it is kept here and put back after the loop for
  // the tests that follow.
  const QFont before = QApplication::font();
  for (qreal points : {9.0, 11.0, 13.0}) {
    SCOPED_TRACE(points);
    QFont font = before;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    // A new form for each size, built after the font is set, so that it is laid out with that font
    // from the start.
    TfrmScores frm{Game};
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    // Lets pending layout and paint events finish, because the axis decides only then which names
    // have room.
    QCoreApplication::processEvents();
    QStringList shown;
    // The axis names are text items in the chart's scene. Only visible ones with their full text
    // count, so a hidden or shortened name fails the check below.
    for (QGraphicsItem* item : frm.chartCurrent->scene()->items())
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) shown << text->toPlainText();
    for (const char* nation : {"United States", "United Kingdom", "France", "USSR", "Germany", "Japan", "Italy"})
      EXPECT_TRUE(shown.contains(nation)) << nation << " among " << shown.join(", ").toStdString();
  }
  QApplication::setFont(before);
}

}  // namespace
}  // namespace vexor::test
