// SPDX-License-Identifier: GPL-3.0-or-later
// The Production dialog: the last accounting, the history chart, the commitment panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QValueAxis>

#include "DialogShots.h"
#include "economy/Production.h"
#include "ui/Translations.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/controls/TFlag.h"
#include "ui/windows/TfrmProduction.h"

namespace vexor::test {
namespace {

// Sets up a production report, a history and a commitment in the game state, then shows the form
// and compares its fields, chart and commitment panel with them. The form takes its values when it
// is shown, so state is changed while it is hidden and show() follows. The history holds one
// record per game turn with one value per nation, and the chart draws the current nation's value
// from each. Series and ValueAxis dig the bars and the vertical axis out of the chart for the
// tests, giving null when the chart is not built as expected.
class TfrmProductionTest : public ::testing::Test {
 protected:
  TDialogGame G;
  TGame& Game = G.Game;
  TfrmProduction Frm{Game};

  // The USA in game turn 3 with a known last accounting and history.
  void KnownUsaTurn() {
    // The turn must match the length of the history set below: turn 3, three records.
    Game.State.Turn = 3;
    Game.State.CurrentNation = nUSA;
    Game.State.Nations[nUSA].Commitment = 40;
    Game.State.ProductionHistory = {THistoryRecord{10}, THistoryRecord{12}, THistoryRecord{15}};
    // The numbers follow the dialog's fields: gross 25, bombed 2, blockaded 3, granted 5, net 20,
    // left over 7, total 32. They add up as a real accounting would: 25 - 2 - 3 = 20, and 20 + 5 +
    // 7 = 32.
    Game.ProductionReport = TProductionReport{true, nUSA, 25, 2, 3, 5, 20, 7, 32};
  }

  // The chart's one series: its one set of bars, one bar per game turn.
  QBarSet* Series() {
    const auto series = Frm.chartProdHistory->chart()->series();
    EXPECT_EQ(series.size(), 1);
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QBarSeries*>(series.first());
    if (!bars || bars->barSets().size() != 1) return nullptr;
    return bars->barSets().first();
  }
  QValueAxis* ValueAxis() {
    const auto axes = Frm.chartProdHistory->chart()->axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
  }
};

// The commitment is a percentage as the language writes one, for either nation that has it.
TEST_F(TfrmProductionTest, TheCommitmentReadsAsThePlayersLanguageWritesAPercentage) {
  const struct {
    const char* Language;
    TNation Nation;
    QString Label, Value;
  } cases[] = {
      {"en", nUSA, "US Commitment:", "40%"},
      {"fr", nUSA, "Engagement des États-Unis\u00a0:", "40\u00a0%"},
      {"fr", nUSSR, "Engagement de l'URSS\u00a0:", "40\u00a0%"},
      {"de", nUSSR, "Kriegseinsatz UdSSR:", "40 %"},
  };
  // Translators apply to the whole application. The guard puts English back however the test ends,
  // so later tests still find their English captions.
  const auto english = qScopeGuard([] { InstallTranslators("en"); });
  KnownUsaTurn();
  for (const auto& c : cases) {
    InstallTranslators(c.Language);
    Game.State.CurrentNation = c.Nation;
    Game.State.Nations[c.Nation].Commitment = 40;
    // Each round shows the form afresh, because the texts are set on showing. That also proves a
    // form built under English takes up a language installed later.
    Frm.show();
    EXPECT_EQ(Frm.lblCommitment->text(), c.Label) << c.Language;
    EXPECT_EQ(Frm.dfUSA->text(), c.Value) << c.Language;
    Frm.hide();
  }
}

TEST_F(TfrmProductionTest, ItShowsTheLastAccountingTheHistoryAndTheCommitment) {
  KnownUsaTurn();
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "Production");
  EXPECT_EQ(Frm.lblNation->text(), "United States");
  EXPECT_EQ(Frm.flagNation->Nation(), nUSA);
  EXPECT_FALSE(Frm.flagNation->pixmap().isNull());
  EXPECT_EQ(Frm.dfGross->text(), "25");
  EXPECT_EQ(Frm.dfBombed->text(), "2");
  EXPECT_EQ(Frm.dfBlockaded->text(), "3");
  EXPECT_EQ(Frm.dfGranted->text(), "5");
  EXPECT_EQ(Frm.dfNet->text(), "20");
  EXPECT_EQ(Frm.dfLeftOver->text(), "7");
  EXPECT_EQ(Frm.dfTotal->text(), "32");
  for (QLineEdit* field :
       {Frm.dfGross, Frm.dfBombed, Frm.dfBlockaded, Frm.dfNet, Frm.dfGranted, Frm.dfLeftOver, Frm.dfTotal})
    EXPECT_TRUE(field->isReadOnly());
  // Dark red marks what was lost to bombing and navy the net result. The colour is read from the
  // palette, so it has to be set there.
  EXPECT_EQ(Frm.dfBombed->palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_EQ(Frm.dfNet->palette().color(QPalette::Text), QColor(0, 0, 128));

  EXPECT_TRUE(Frm.panelUSA->isVisible());
  EXPECT_EQ(Frm.lblCommitment->text(), "US Commitment:");
  EXPECT_EQ(Frm.dfUSA->text(), "40%");

  QBarSet* series = Series();
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 3);
  // Bar 0 is game turn 1 and bar 2 is turn 3, each taken from the first value of its record, the
  // USA's.
  EXPECT_EQ(series->at(0), 10);
  EXPECT_EQ(series->at(2), 15);
  ASSERT_NE(ValueAxis(), nullptr);
  // The limit fits eight percent above the highest bar, rounded up: 15 * 1.08 = 16.2, giving 17.
  // The limits of 33 for 30 and 44 for 40 further down follow the same rule.
  EXPECT_EQ(ValueAxis()->max(), 17);  // head-room above the highest bar, 15
  EXPECT_EQ(ValueAxis()->min(), 0);
  SaveShot(Frm, "frmProduction");
}

TEST_F(TfrmProductionTest, ItShowsWhatTheAccountingWroteForAnyNation) {
  Game.State.Turn = 1;
  Game.State.CurrentNation = nNaziGermany;
  // The current turn needs its record before the accounting runs, because AccountProduction writes
  // the net production into it. The chart check at the end reads it back.
  Game.State.ProductionHistory = {THistoryRecord{}};
  // The fraction is dropped and not rounded: 12.6 left over must read "12", where rounding would
  // give "13".
  Game.State.Nations[nNaziGermany].Resources = 12.6;
  Game.State.Nations[nNaziGermany].ProductionFactor = 1.0;
  AccountProduction(Game);
  const TProductionReport& report = Game.ProductionReport;
  // A gross of zero would make the comparisons below weak, so the test goes on only if the
  // accounting really produced something.
  ASSERT_GT(report.Gross, 0);
  Frm.show();
  EXPECT_EQ(Frm.lblNation->text(), "Germany");
  EXPECT_EQ(Frm.flagNation->Nation(), nNaziGermany);
  EXPECT_EQ(Frm.dfGross->text(), QString::number(report.Gross));
  EXPECT_EQ(Frm.dfNet->text(), QString::number(report.Net));
  EXPECT_EQ(Frm.dfLeftOver->text(), "12");
  EXPECT_EQ(Frm.dfTotal->text(), QString::number(report.Total));
  // Only the USA and the USSR have a commitment.
  EXPECT_FALSE(Frm.panelUSA->isVisible());
  QBarSet* series = Series();
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 1);
  EXPECT_EQ(series->at(0), report.Net);
  SaveShot(Frm, "frmProduction-germany");
}

TEST_F(TfrmProductionTest, ReopeningForAnotherNationRebuildsEverything) {
  KnownUsaTurn();
  Frm.show();
  Frm.hide();
  Game.State.CurrentNation = nUSSR;
  Game.State.Nations[nUSSR].Commitment = 55;
  // The USSR's value is the fourth in a record. The zeros before it would show up as bars if the
  // chart still read the USA's column.
  Game.State.ProductionHistory = {THistoryRecord{0, 0, 0, 30}, THistoryRecord{0, 0, 0, -4}, THistoryRecord{0, 0, 0, 8}};
  Frm.show();
  EXPECT_EQ(Frm.lblNation->text(), "USSR");
  EXPECT_EQ(Frm.flagNation->Nation(), nUSSR);
  EXPECT_EQ(Frm.lblCommitment->text(), "Soviet Commitment:");
  EXPECT_EQ(Frm.dfUSA->text(), "55%");
  QBarSet* series = Series();
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 3);
  // A loss shows as a loss, below the zero line.
  EXPECT_EQ(series->at(1), -4);
  // The axis starts at the lowest bar when that is negative, with no extra room below it, and at
  // zero otherwise, as in the USA's chart.
  EXPECT_EQ(ValueAxis()->min(), -4);
  EXPECT_EQ(ValueAxis()->max(), 33);  // 30 and head-room
}

// No report has been written for the UK here, so the fields must stay blank. A "0" would claim an
// accounting that never took place.
TEST_F(TfrmProductionTest, BeforeAnyAccountingTheFieldsAreEmpty) {
  Game.State.Turn = 1;
  Game.State.CurrentNation = nUK;
  Game.State.ProductionHistory = {THistoryRecord{}};
  Frm.show();
  EXPECT_EQ(Frm.dfGross->text(), "");
  EXPECT_EQ(Frm.dfTotal->text(), "");
  // A history of zeros still gives the chart a range.
  ASSERT_NE(ValueAxis(), nullptr);
  // With every bar at zero the lowest and highest values are equal. An axis from 0 to 0 has no
  // length to draw on, so the upper limit must still lie above the lower.
  EXPECT_GT(ValueAxis()->max(), ValueAxis()->min());
}

TEST_F(TfrmProductionTest, CloseClosesWithTheOkResult) {
  KnownUsaTurn();
  Frm.show();
  EXPECT_TRUE(Frm.pbClose->isDefault());
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
}

TEST_F(TfrmProductionTest, ItOpensMaximisedTheFirstTimeAndItsLayoutGrowsWithIt) {
  KnownUsaTurn();
  Frm.show();
  QApplication::processEvents();
  EXPECT_TRUE(Frm.windowState() & Qt::WindowMaximized);
  const QSize panel = Frm.panelClient->size();
  // Stops if the panel kept its design size, since the scaled sizes below would then equal the
  // design numbers and show no growth.
  ASSERT_NE(panel, QSize(622, 423));
  EXPECT_NEAR(Frm.chartProdHistory->width(), 350.0 * panel.width() / 622, 2);
  EXPECT_NEAR(Frm.chartProdHistory->height(), 338.0 * panel.height() / 423, 2);
  SaveShot(Frm, "frmProduction-maximised");
}

TEST_F(TfrmProductionTest, ALongGameKeepsOneBarPerGameTurnAndFewLabels) {
  KnownUsaTurn();
  Game.State.Turn = 40;
  Game.State.ProductionHistory.clear();
  // Turn t gets the value t, so a bar that is missing or shifted shows at once: bar 39 must be 40.
  for (int t = 1; t <= 40; ++t) Game.State.ProductionHistory.push_back(THistoryRecord{static_cast<int16_t>(t)});
  Frm.show();
  QBarSet* series = Series();
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->count(), 40);
  EXPECT_EQ(series->at(39), 40);
  EXPECT_EQ(ValueAxis()->max(), 44);  // 40 and head-room
  const auto axes = Frm.chartProdHistory->chart()->axes(Qt::Horizontal);
  ASSERT_EQ(axes.size(), 1);
  auto* turns = qobject_cast<QCategoryAxis*>(axes.first());
  ASSERT_NE(turns, nullptr);
  // Forty labels would not fit under the chart, so the axis names only some turns. The first and
  // the last must be among them, which keeps the range readable.
  EXPECT_LE(turns->count(), 12);
  EXPECT_EQ(turns->categoriesLabels().first(), "1");
  EXPECT_EQ(turns->categoriesLabels().last(), "40");
  SaveShot(Frm, "frmProduction-long");
}

TEST_F(TfrmProductionTest, AtItsDesignSizeEveryControlLiesInsideTheDialog) {
  KnownUsaTurn();
  // Lays the form out without showing it, since the first show() would maximise it and the design
  // size could not be checked.
  Frm.FormActivate();
  EXPECT_EQ(Frm.size(), QSize(622, 423));
  const QRect client(QPoint(0, 0), Frm.size());
  for (QWidget* control : Frm.panelClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
  SaveShot(Frm, "frmProduction-design");
}

}  // namespace
}  // namespace vexor::test
