// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's battle calculator in the main window: a figure only while a move is
// armed and the pointer rests on a zone it would attack, gone with the move, and the game
// untouched by it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWindow>

#include "DialogShots.h"
#include "MainWindowFixture.h"
#include "persistence/SavedGame.h"
#include "ui/TBattleCalculator.h"
#include "ui/controls/TMapBoard.h"

namespace vexor::test {
namespace {

class TBattleCalculatorTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Frm->show();
    StartNewGame();
    Germany = Game().World.IndexOf("GER");
    France = Game().World.IndexOf("FRA");
    Italy = Game().World.IndexOf("ITLY");
  }

  QPoint Middle(int zone) const {
    const TRect& r = Frm->Game().Tile(zone).Bounds;
    return {r.Left + r.Width / 2, r.Top + r.Height / 2};
  }
  // The pointer moves onto the zone, through the window system as a real pointer does, so
  // the board sees it only while it tracks the mouse.
  void MoveTo(int zone) {
    QWindow* window = Frm->windowHandle();
    QTest::mouseMove(window, window->mapFromGlobal(Frm->Panel2->mapToGlobal(Middle(zone))));
  }
  // The pointer moves onto the zone and stays there past the rest time.
  void RestOn(int zone) {
    MoveTo(zone);
    QTest::qWait(TBattleCalculator::RestMs + 100);
  }
  // A click where the pointer rests, as a person arms a move or carries it out.
  void ClickOn(int zone) {
    RestOn(zone);
    Frm->tileWesternUSAClick(zone);
  }

  int Germany = NoZone, France = NoZone, Italy = NoZone;
};

TEST_F(TBattleCalculatorTest, TheFigureShowsOnlyForTheZoneAnArmedMoveWouldAttack) {
  ASSERT_EQ(Game().State.CurrentNation, nNaziGermany);
  ASSERT_NE(Frm->lblOdds, nullptr);
  EXPECT_EQ(Frm->lblOdds->objectName(), "lblOdds");
  EXPECT_FALSE(Frm->lblOdds->isVisible());
  RestOn(France);
  EXPECT_FALSE(Frm->lblOdds->isVisible()) << "no move armed";

  ClickOn(Germany);
  ASSERT_TRUE(Game().State.MovePending);
  EXPECT_FALSE(Frm->lblOdds->isVisible()) << "the stack's own zone";
  RestOn(France);
  EXPECT_TRUE(Frm->lblOdds->isVisible());
  EXPECT_TRUE(Frm->lblOdds->text().startsWith("Odds on France: ")) << Frm->lblOdds->text().toStdString();
  // The exact chance of an opening-size battle comes from the calculator's thread.
  QTRY_VERIFY(Frm->lblOdds->text().contains(", exactly "));
  EXPECT_FALSE(Frm->lblOdds->toolTip().isEmpty());
  SaveShot(*Frm->panelStatus, "status-bar-odds");

  // Italy is a neighbour too, but an ally: no battle there.
  RestOn(Italy);
  EXPECT_FALSE(Frm->lblOdds->isVisible());
  RestOn(France);
  EXPECT_TRUE(Frm->lblOdds->isVisible());

  // The move is given up: the figure goes with it.
  Game().CancelPendingMove();
  EXPECT_FALSE(Frm->lblOdds->isVisible());
}

TEST_F(TBattleCalculatorTest, TheFigureNeverStaysOverAnotherZone) {
  ClickOn(Germany);
  RestOn(France);
  ASSERT_TRUE(Frm->lblOdds->isVisible());
  MoveTo(Italy);
  EXPECT_FALSE(Frm->lblOdds->isVisible()) << "hidden as soon as the pointer leaves the zone";
}

TEST_F(TBattleCalculatorTest, WorkingOutTheFigureChangesNothingInTheGame) {
  ClickOn(Germany);
  const std::vector<uint8_t> before = EncodeSavedGame(Game().State, Game().World);
  const TRandom rngBefore = Game().Rng;
  const int messages = Answers.Seen();
  for (int i = 0; i < 3; ++i) {
    RestOn(France);
    ASSERT_TRUE(Frm->lblOdds->isVisible());
    RestOn(Italy);
  }
  EXPECT_EQ(EncodeSavedGame(Game().State, Game().World), before);
  TRandom drawsNow = Game().Rng;
  TRandom drawsThen = rngBefore;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(drawsNow.Random(1 << 30), drawsThen.Random(1 << 30));
  EXPECT_EQ(Answers.Seen(), messages);
  EXPECT_TRUE(Game().State.MovePending);
}

TEST_F(TBattleCalculatorTest, CarryingOutTheAttackTakesTheFigureAway) {
  ClickOn(Germany);
  RestOn(France);
  ASSERT_TRUE(Frm->lblOdds->isVisible());
  ClickOn(France);
  EXPECT_FALSE(Game().State.MovePending);
  EXPECT_FALSE(Frm->lblOdds->isVisible());
}

// Stacks of a thousand and more: the simulation is left to the worker, so the call that
// shows the figure returns with the networks' odds alone; the share follows from the event
// loop, and one for a zone the pointer has left never shows.
TEST_F(TBattleCalculatorTest, LargeStacksAreSimulatedAwayFromTheWindowsThread) {
  TVexorTileBase& germany = Game().Tile(Germany);
  TVexorTileBase& france = Game().Tile(France);
  germany.ActiveUnits[utInfantry] = germany.UnitCounts[nNaziGermany][utInfantry] = 1250;
  france.UnitCounts[nFrance][utInfantry] = 1300;
  ClickOn(Germany);
  ASSERT_TRUE(Game().State.MovePending);
  TBattleCalculator& calculator = Frm->BattleCalculator();

  calculator.PointerRestsOn(France);
  EXPECT_TRUE(Frm->lblOdds->isVisible());
  EXPECT_TRUE(calculator.Simulating());
  EXPECT_TRUE(Frm->lblOdds->text().startsWith("Odds on France: "));
  EXPECT_FALSE(Frm->lblOdds->text().contains("simulated")) << Frm->lblOdds->text().toStdString();
  QTRY_VERIFY_WITH_TIMEOUT(!calculator.Simulating(), 30000);
  EXPECT_TRUE(Frm->lblOdds->text().contains(", simulated ")) << Frm->lblOdds->text().toStdString();

  // Off to Italy, where there is nothing to attack, before the share for France is in.
  calculator.PointerRestsOn(France);
  calculator.PointerRestsOn(Italy);
  EXPECT_FALSE(calculator.Simulating());
  QTest::qWait(300);
  EXPECT_FALSE(Frm->lblOdds->isVisible());
  EXPECT_EQ(Frm->lblOdds->text(), "");
}

TEST(TBattleCalculatorCaption, NamesTheZoneWithBothFiguresInWholePercent) {
  EXPECT_EQ(TBattleCalculator::Caption("France", 0.734, 0.6815, 1000), "Odds on France: 73 %, simulated 68 %");
  // Estimates are never shown as certainties, however they round.
  EXPECT_EQ(TBattleCalculator::Caption("Poland", 1.2, 0, 0), "Odds on Poland: >99 %");
  EXPECT_EQ(TBattleCalculator::Caption("Poland", -0.1, 0, 0), "Odds on Poland: <1 %");
  EXPECT_EQ(TBattleCalculator::Caption("Poland", 0.996, 1.0, 300), "Odds on Poland: >99 %, simulated >99 %");
  EXPECT_EQ(TBattleCalculator::Caption("Poland", 0.004, 0.0, 300), "Odds on Poland: <1 %, simulated <1 %");
  EXPECT_EQ(TBattleCalculator::Caption("Poland", 0.994, 0.006, 1000), "Odds on Poland: 99 %, simulated 1 %");
}

TEST(TBattleCalculatorCaption, AnExactChanceIsACertaintyOnlyWhenItIsOne) {
  const struct {
    double Exact;
    const char* Shown;
  } cases[] = {
      {0.96875, "Odds on Poland: 80 %, exactly 97 %"}, {1.0, "Odds on Poland: 80 %, exactly 100 %"},
      {0.0, "Odds on Poland: 80 %, exactly 0 %"},      {0.9996, "Odds on Poland: 80 %, exactly >99 %"},
      {0.0004, "Odds on Poland: 80 %, exactly <1 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(TBattleCalculator::ExactCaption("Poland", 0.8, c.Exact), c.Shown) << c.Exact;
}

}  // namespace
}  // namespace vexor::test
