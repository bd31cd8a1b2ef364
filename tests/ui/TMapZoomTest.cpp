// SPDX-License-Identifier: GPL-3.0-or-later
// The map's zoom: its steps, the board's hit test and drawing at other zooms, and the
// main window's keys and wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "MainWindowFixture.h"
#include "drivers/HeadlessView.h"
#include "model/WorldData.h"
#include "ui/TBattleCalculator.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TMapZoom.h"

namespace vexor::test {
namespace {

TEST(MapZoomSteps, StepAlongTheLadderWithinTheWholeWorldAndTwiceTheSize) {
  const double world = WholeMapZoom(1366, 640);  // the view of a 1366 x 768 screen
  struct TCase {
    double From;
    int Steps;
    double Smallest;
    double To;
  };
  const TCase cases[] = {
      {1.0, 1, world, 1.25},      {1.0, -1, world, 0.8},       {1.5, 1, world, 2.0},
      {2.0, 1, world, 2.0},       {1.0, 9, world, 2.0},        {1.0, -9, world, world},
      {0.8, -1, world, 2.0 / 3},  {2.0 / 3, -1, world, world},  // the next step down would hide part of the world
      {world, 1, world, 2.0 / 3},                               // from the whole world to the ladder's next step
      {1.1, -1, world, 1.0},                                    // a zoom between steps goes to the nearer one that way
      {1.1, 1, world, 1.25},      {0.25, -1, 0.1, 0.1},        {0.3, 0, world, world},  // raised to the smallest
  };
  for (const TCase& c : cases)
    EXPECT_DOUBLE_EQ(SteppedZoom(c.From, c.Steps, c.Smallest), c.To) << c.From << " " << c.Steps;
}

TEST(MapZoomSteps, TheWholeWorldFitsBothWaysAndNeverEnlarges) {
  EXPECT_DOUBLE_EQ(WholeMapZoom(1366, 640), 1366.0 / MapWidth);
  EXPECT_DOUBLE_EQ(WholeMapZoom(2650, 400), 400.0 / MapHeight);
  EXPECT_DOUBLE_EQ(WholeMapZoom(MapWidth, MapHeight), 1.0);
  EXPECT_DOUBLE_EQ(WholeMapZoom(6000, 4000), 1.0);
  EXPECT_DOUBLE_EQ(WholeMapZoom(0, 0), 1.0);  // no view yet
}

class TZoomedBoardTest : public ::testing::Test {
 protected:
  TZoomedBoardTest() : Game(View, 7) { Board.SetGame(&Game); }
  static QPoint Middle(const TVexorTileBase& zone) {
    return {zone.Bounds.Left + zone.Bounds.Width / 2, zone.Bounds.Top + zone.Bounds.Height / 2};
  }
  static QPoint Zoomed(QPoint map, double zoom) {
    return {static_cast<int>(map.x() * zoom), static_cast<int>(map.y() * zoom)};
  }
  THeadlessView View;
  TGame Game;
  TMapBoard Board;
};

TEST_F(TZoomedBoardTest, EveryZoneIsFoundUnderItsOwnPlaceAtEveryZoom) {
  for (double zoom : {WholeMapZoom(1366, 640), 0.5, 0.8, 1.25, 2.0}) {
    SCOPED_TRACE(zoom);
    Board.SetZoom(zoom);
    EXPECT_EQ(Board.size(), QSize(qRound(MapWidth * zoom), qRound(MapHeight * zoom)));
    for (int i = 0; i < Game.World.Count(); ++i) {
      const TVexorTileBase& zone = Game.World.Tile(i);
      // The zone a click at zoom 1 finds there, Panama over the sea around it included.
      Board.SetZoom(1.0);
      const int expected = Board.ZoneAt(Middle(zone));
      Board.SetZoom(zoom);
      EXPECT_EQ(Board.ZoneAt(Zoomed(Middle(zone), zoom)), expected) << zone.Code;
    }
    EXPECT_EQ(Board.ZoneAt(QPoint(Board.width() + 3, 3)), NoZone);
  }
}

TEST_F(TZoomedBoardTest, AClickOnTheZoomedBoardReportsTheZoneUnderIt) {
  Board.SetZoom(0.5);
  QSignalSpy clicked(&Board, &TMapBoard::ZoneClicked);
  const TVexorTileBase& germany = Game.World.Tile(Game.World.IndexOf("GER"));
  QTest::mouseClick(&Board, Qt::LeftButton, {}, Zoomed(Middle(germany), 0.5));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), germany.Index);
}

TEST_F(TZoomedBoardTest, TheZoomedBoardShowsTheZoneAsAtZoomOneOnlyLarger) {
  const TVexorTileBase& germany = Game.World.Tile(Game.World.IndexOf("GER"));
  const QRect r(germany.Bounds.Left, germany.Bounds.Top, germany.Bounds.Width, germany.Bounds.Height);
  const QImage plain = Board.grab(r).toImage();
  Board.SetZoom(2.0);
  EXPECT_EQ(Board.OnBoard(r).topLeft(), QPoint(2 * r.left() - 1, 2 * r.top() - 1));
  const QImage large = Board.grab(QRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height())).toImage();
  // The name's box, the value's white box and the open sea or land inside the frame: a pixel
  // in the middle of each 2 x 2 block is the pixel of zoom 1.
  int same = 0, compared = 0;
  for (int y = 4; y < r.height() - 4; y += 3)
    for (int x = 4; x < r.width() - 4; x += 3) {
      ++compared;
      same += plain.pixel(x, y) == large.pixel(2 * x, 2 * y) ? 1 : 0;
    }
  EXPECT_GT(same, compared * 9 / 10);
}

class TMapZoomTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Frm->resize(1366, 768);
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
    StartNewGame();
  }
  QScrollBar* H() const { return Frm->ScrollBox1->horizontalScrollBar(); }
  QScrollBar* V() const { return Frm->ScrollBox1->verticalScrollBar(); }
  // The game's start opened dialogs: the keys go to the main window once it is active again.
  void Press(QKeyCombination key) {
    Frm->activateWindow();
    for (int i = 0; i < 200 && QApplication::activeWindow() != Frm.get(); ++i) QTest::qWait(10);
    QTest::keyClick(Frm.get(), key.key(), key.keyboardModifiers());
    Pump();
  }
  // Wheel notches with Ctrl over a point of the map's view: the board under it has them first.
  void CtrlWheel(QPoint at, int notches) {
    QWidget* view = Frm->ScrollBox1->viewport();
    const QPoint onBoard = Frm->Panel2->mapFrom(view, at);
    QWheelEvent wheel(onBoard, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Frm->Panel2, &wheel);
    Pump();
  }
};

TEST_F(TMapZoomTest, CtrlMinusShowsTheWholeWorldAndCtrlPlusStopsAtTwiceTheSize) {
  ASSERT_GT(MapWidth, Frm->ScrollBox1->viewport()->width()) << "at 1366 x 768 the map does not fit at zoom 1";
  for (int i = 0; i < 12; ++i) Press(Qt::CTRL | Qt::Key_Minus);
  const QSize view = Frm->ScrollBox1->viewport()->size();
  EXPECT_LE(Frm->Panel2->width(), view.width());
  EXPECT_LE(Frm->Panel2->height(), view.height());
  EXPECT_TRUE(Frm->Panel2->width() >= view.width() - 1 || Frm->Panel2->height() >= view.height() - 1)
      << "the world fills the view one way";
  EXPECT_EQ(H()->maximum(), 0);
  EXPECT_EQ(V()->maximum(), 0);

  for (int i = 0; i < 12; ++i) Press(Qt::CTRL | Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), LargestMapZoom);
  EXPECT_EQ(Frm->Panel2->size(), QSize(2 * MapWidth, 2 * MapHeight));
  // Ctrl+= is the same key without Shift; Ctrl+0 goes back to one pixel a pixel.
  Press(Qt::CTRL | Qt::Key_0);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 1.0);
  Press(Qt::CTRL | Qt::Key_Equal);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 1.25);
}

TEST_F(TMapZoomTest, CtrlWheelZoomsAboutThePointerAndAPlainWheelStillScrolls) {
  const TVexorTileBase& germany = Game().Tile(Game().World.IndexOf("GER"));
  Frm->ScrollToZone(germany);
  QWidget* view = Frm->ScrollBox1->viewport();
  const QPoint mapPoint(germany.Bounds.Left + 20, germany.Bounds.Top + 20);
  const QPoint at = Frm->Panel2->mapTo(view, mapPoint);
  ASSERT_TRUE(view->rect().contains(at));
  CtrlWheel(at, 1);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 1.25);
  // The spot under the pointer stays under it, to a pixel.
  EXPECT_LE((Frm->Panel2->mapFrom(view, at) - mapPoint * 1.25).manhattanLength(), 2);
  EXPECT_EQ(Frm->Panel2->ZoneAt(Frm->Panel2->mapFrom(view, at)), germany.Index);
  CtrlWheel(at, -2);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 0.8);

  const int top = V()->value();
  QWheelEvent plain(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &plain);
  EXPECT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 0.8);
  EXPECT_GT(V()->value(), top);
}

TEST_F(TMapZoomTest, TheWholeWorldStaysWholeAsTheWindowGrows) {
  for (int i = 0; i < 12; ++i) Press(Qt::CTRL | Qt::Key_Minus);
  const int before = Frm->Panel2->width();
  Frm->resize(1600, 900);
  Pump();
  EXPECT_GT(Frm->Panel2->width(), before);
  EXPECT_EQ(H()->maximum(), 0);
  EXPECT_EQ(V()->maximum(), 0);
}

TEST_F(TMapZoomTest, TheKeyboardCursorAndGoToZoneKeepTheZoneInViewWhenZoomed) {
  for (int i = 0; i < 4; ++i) Press(Qt::CTRL | Qt::Key_Plus);
  ASSERT_DOUBLE_EQ(Frm->MapZoom->Zoom(), 2.0);
  TMapBoard* board = Frm->Panel2;
  board->setFocus();
  board->SetCursorZone(0);
  H()->setValue(0);
  const auto seen = [&](const TVexorTileBase& zone) {
    const QRect view(H()->value(), V()->value(), Frm->ScrollBox1->viewport()->width(),
                     Frm->ScrollBox1->viewport()->height());
    const QRect r = board->OnBoard(QRect(zone.Bounds.Left, zone.Bounds.Top, zone.Bounds.Width, zone.Bounds.Height));
    return view.contains(r.center());
  };
  for (int i = 0; i < 30; ++i) {
    QTest::keyClick(board, Qt::Key_Right);
    ASSERT_TRUE(seen(Game().Tile(board->CursorZone()))) << Game().Tile(board->CursorZone()).Code;
  }
  const TVexorTileBase& japan = Game().Tile(Game().World.IndexOf("JAP"));
  Frm->ScrollToZone(japan);
  EXPECT_TRUE(seen(japan));
  // The map-edge button goes to the zoomed map's right end.
  Frm->pbTimeLeftClick();
  EXPECT_EQ(H()->value(), std::min(H()->maximum(), board->width() - Frm->width()));
}

TEST_F(TMapZoomTest, TheOddsAreWorkedOutForTheZoneUnderThePointerWhenZoomed) {
  Press(Qt::CTRL | Qt::Key_Minus);
  Press(Qt::CTRL | Qt::Key_Minus);
  const double zoom = Frm->MapZoom->Zoom();
  ASSERT_LT(zoom, 1.0);
  const int germany = Game().World.IndexOf("GER");
  const int france = Game().World.IndexOf("FRA");
  Frm->ScrollToZone(Game().Tile(france));
  Frm->tileWesternUSAClick(germany);
  ASSERT_TRUE(Game().State.MovePending);
  const TRect& r = Game().Tile(france).Bounds;
  const QPoint onBoard(static_cast<int>((r.Left + r.Width / 2) * zoom),
                       static_cast<int>((r.Top + r.Height / 2) * zoom));
  QWindow* window = Frm->windowHandle();
  QTest::mouseMove(window, window->mapFromGlobal(Frm->Panel2->mapToGlobal(onBoard)));
  QTest::qWait(TBattleCalculator::RestMs + 100);
  EXPECT_EQ(Frm->BattleCalculator().Zone(), france);
  EXPECT_TRUE(Frm->lblOdds->text().startsWith("Odds on France: ")) << Frm->lblOdds->text().toStdString();
}

}  // namespace
}  // namespace vexor::test
