// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ui/controls/FlattenMemo.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/controls/TFlag.h"
#include "ui/controls/TGauge.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/TTouchScroller.h"
#include "ui/media/FlagBitmaps.h"
#include "ui/media/TAtomicPanel.h"

namespace vexor::test {
namespace {

// Checks small widgets on their own by driving them through public calls and simulated mouse
// input, then reading back geometry, pixels or scroll positions. The flag bitmaps are shared by
// the whole process, so this first test releases them before it looks for null; the later flag
// tests work whether or not the set is already loaded. The layout and scrolling tests depend on
// order: sizes are set and widgets shown first, because that first state is the base from which
// later resizes and drags are measured.
TEST(FlagBitmaps, NoBitmapBeforeAnyFlagHasANation) {
  ReleaseFlagBitmaps();
  EXPECT_EQ(FlagBitmap(nUSA), nullptr);
  TFlag flag;  // a new flag loads nothing
  EXPECT_EQ(FlagBitmap(nUSA), nullptr);
  flag.SetNation(nUK);
  // Giving one flag a nation fills the whole set: the flag was set to nUK, yet the nUSA bitmap is
  // there too.
  ASSERT_NE(FlagBitmap(nUSA), nullptr);
  EXPECT_EQ(FlagBitmap(nUSA)->deviceIndependentSize().toSize(), QSize(31, 19));
  EXPECT_EQ(FlagBitmap(8), nullptr);
}

TEST(FlagBitmaps, EightDistinctFlagsFilledOnce) {
  TFlag flag;
  flag.SetNation(nFrance);
  // Counted after the first SetNation, so a load made by that call is already included. From here
  // neither a repeated nation nor a new one may load again.
  const int loads = FlagBitmapLoads();
  flag.SetNation(nFrance);
  flag.SetNation(nJapanOld);
  EXPECT_EQ(FlagBitmapLoads(), loads);
  for (int a = 0; a < NationRowCount; ++a)
    for (int b = a + 1; b < NationRowCount; ++b)
      EXPECT_NE(FlagBitmap(a)->toImage(), FlagBitmap(b)->toImage()) << a << " " << b;
}

TEST(TFlag, ShowsACopyOfItsNationsBitmap) {
  TFlag flag;
  EXPECT_EQ(flag.Nation(), nUSA);
  EXPECT_EQ(flag.size(), QSize(31, 19));
  flag.SetNation(nItaly);
  EXPECT_EQ(flag.Nation(), nItaly);
  EXPECT_TRUE(test::SameImage(FlagBitmap(nItaly)->toImage(), flag.pixmap().toImage()));
  flag.SetNation(nItaly);
  EXPECT_TRUE(test::SameImage(FlagBitmap(nItaly)->toImage(), flag.pixmap().toImage()));
}

// Walks each valid pair of type and kind; the bound on kind is inclusive, as IconKindSelf is
// itself a row. An index just past either end, or below zero, must give null, so callers have to
// be ready for a null icon.
TEST(TIconPalette, FourRowsOfNineIconsOf21Pixels) {
  const TIconPalette& palette = TIconPalette::Instance();
  for (int kind = 0; kind <= IconKindSelf; ++kind)
    for (int type = 0; type < UnitTypeCount; ++type) {
      const QPixmap* icon = palette.UnitIcon(type, kind);
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->deviceIndependentSize().toSize(), QSize(21, 21));
    }
  EXPECT_EQ(palette.UnitIcon(0, 4), nullptr);
  EXPECT_EQ(palette.UnitIcon(9, 0), nullptr);
  EXPECT_EQ(palette.UnitIcon(-1, 0), nullptr);
  EXPECT_NE(palette.UnitIcon(utInfantry, IconKindAllies)->toImage(),
            palette.UnitIcon(utInfantry, IconKindAxis)->toImage());
  EXPECT_NE(palette.imFactory.toImage(), palette.imFactoryUsed.toImage());
  EXPECT_EQ(palette.imWavOn.deviceIndependentSize().toSize(), QSize(13, 14));
  EXPECT_NE(palette.imAutoOn.toImage(), palette.imAutoOff.toImage());
}

TEST(TElasticPanel, DoublingTheWidthDoublesEveryChildsLeftAndWidth) {
  TElasticPanel panel;
  // With vertical scaling off, the height change from 100 to 150 must leave each child's top and
  // height alone while 200 to 400 doubles left and width: 101 becomes 202 and 51 becomes 102.
  panel.ElasticVertical = false;
  panel.resize(200, 100);
  auto* a = new QLabel(&panel);
  a->setGeometry(10, 20, 30, 40);
  auto* b = new QLabel(&panel);
  b->setGeometry(101, 5, 51, 7);
  panel.show();  // the first size is only remembered
  EXPECT_EQ(a->geometry(), QRect(10, 20, 30, 40));
  panel.resize(400, 150);
  EXPECT_EQ(a->geometry(), QRect(20, 20, 60, 40));
  EXPECT_EQ(b->geometry(), QRect(202, 5, 102, 7));
}

TEST(TElasticPanel, BothDirectionsScaleFromTheLastSize) {
  TElasticPanel panel;
  panel.resize(100, 100);
  auto* a = new QLabel(&panel);
  a->setGeometry(10, 10, 25, 25);
  panel.show();
  panel.resize(150, 50);
  // Halves go to the even neighbour: 37.5 -> 38, 12.5 -> 12.
  EXPECT_EQ(a->geometry(), QRect(15, 5, 38, 12));
  // The factors come from the previous size, 150x50, and apply to the already rounded child: 38
  // doubles to 76 and 12 to 24. Scaling the original 25 by three would give 75, so rounding
  // carries over from one resize to the next.
  panel.resize(300, 100);
  EXPECT_EQ(a->geometry(), QRect(30, 10, 76, 24));
}

TEST(TElasticPanel, GrandchildrenAreLeftAlone) {
  TElasticPanel panel;
  panel.resize(100, 100);
  auto* child = new QWidget(&panel);
  child->setGeometry(0, 0, 50, 50);
  auto* grandchild = new QLabel(child);
  grandchild->setGeometry(5, 5, 10, 10);
  panel.show();
  panel.resize(200, 200);
  // Only direct children are scaled; the label keeps its place inside a child that has doubled.
  EXPECT_EQ(child->geometry(), QRect(0, 0, 100, 100));
  EXPECT_EQ(grandchild->geometry(), QRect(5, 5, 10, 10));
}

TEST(FlattenMemo, LineEndsBecomeTwoBlanks) {
  QPlainTextEdit memo;
  memo.setPlainText("A\nB");
  FlattenMemo(&memo);
  EXPECT_EQ(memo.toPlainText(), "A  B");
  memo.setPlainText("One line\nand another\nand a third");
  FlattenMemo(&memo);
  EXPECT_EQ(memo.toPlainText(), "One line  and another  and a third");
  // A single block shows that the line breaks are really gone from the document, not just
  // displayed differently.
  EXPECT_EQ(memo.document()->blockCount(), 1);
}

TEST(TGauge, KeepsItsProgressWithin0To100) {
  TGauge gauge;
  gauge.SetProgress(140);
  EXPECT_EQ(gauge.Progress(), 100);
  gauge.SetProgress(-3);
  EXPECT_EQ(gauge.Progress(), 0);
}

TEST(TGauge, FillsTheBarToItsProgressInNavy) {
  TGauge gauge;
  gauge.resize(102, 17);
  gauge.SetProgress(50);
  const QImage image = gauge.grab().toImage();
  // At 50 the fill ends near the middle of the 102 pixels, so x 5 lies well inside the filled part
  // and x 96 well outside it.
  EXPECT_EQ(image.pixelColor(5, 2), QColor(0, 0, 128));
  EXPECT_EQ(image.pixelColor(96, 2), QColor(255, 255, 255));
}

TEST(TAtomicPanel, CoversTheZoneForTheWholeBlastThenHides) {
  QWidget board;
  board.resize(400, 300);
  TAtomicPanel panel(&board);
  board.show();
  EXPECT_FALSE(panel.isVisible());
  int completed = 0;
  QObject::connect(&panel, &TAtomicPanel::AnimationCompleted, [&] { ++completed; });
  QElapsedTimer clock;
  clock.start();
  bool shownOverTheZone = false;
  // Play returns only when the blast is over, so the panel can be seen on screen only from a timer
  // that fires while Play is still running events.
  QTimer::singleShot(200, [&] { shownOverTheZone = panel.isVisible() && panel.geometry() == QRect(50, 60, 113, 121); });
  panel.Play(QRect(50, 60, 113, 121));
  // Seven frames of fifteen 20 ms ticks.
  EXPECT_GE(clock.elapsed(), 7 * 15 * 20 - 100);
  EXPECT_TRUE(shownOverTheZone);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(completed, 1);
  auto* animation = panel.findChild<QWidget*>("animAtomic");
  ASSERT_NE(animation, nullptr);
  // The 48 pixel animation is centred in the zone with integer division: (113 - 48) / 2 is 32 and
  // (121 - 48) / 2 is 36.
  EXPECT_EQ(animation->geometry(), QRect((113 - 48) / 2, (121 - 48) / 2, 48, 48));
}

// A locator tied to a shown scroll box with a map larger than its view. Locator is declared after
// Box and so is destroyed before it.
class TTouchScrollerTest : public ::testing::Test {
 protected:
  TTouchScrollerTest() {
    Map = new QWidget;
    Map->setFixedSize(2650, 1200);
    // The scroll area takes ownership of Map, so the fixture never deletes it.
    Box.setWidget(Map);
    Box.resize(622, 400);
    Locator.resize(97, 65);
    Box.show();
    Locator.show();
    // Comes last because the scales are taken from the sizes in force at this call; a later resize
    // of the box does not change them.
    Locator.SetScrollBox(&Box);
  }
  QScrollArea Box;
  QWidget* Map;
  TTouchScroller Locator;
};

// Until the map is shown the locator is plain sea; then it draws the world.
TEST(TTouchScroller, IsTheSeaUntilItHasAMapToScroll) {
  TTouchScroller locator;
  locator.resize(97, 65);
  const QColor navy(0, 0, 128);
  // Counts the pixels that are exactly navy and returns them with the total, so the check holds at
  // any device pixel ratio.
  const auto seaPixels = [&locator, navy] {
    const QImage picture = locator.grab().toImage();
    int sea = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) sea += picture.pixelColor(x, y) == navy;
    return std::pair(sea, picture.width() * picture.height());
  };
  const auto [before, all] = seaPixels();
  EXPECT_EQ(before, all);
  QScrollArea box;
  box.setWidget(new QWidget);
  box.widget()->setFixedSize(2650, 1200);
  locator.SetScrollBox(&box);
  const auto [after, total] = seaPixels();
  EXPECT_LT(after, total * 9 / 10) << "no land drawn";
}

TEST_F(TTouchScrollerTest, ScalesFromTheRangeAndTheScrollBox) {
  // 3272 is the map's width plus the box's, 2650 + 622, spread over the locator's 97 pixels;
  // vertically it is 1200 + 400 over 65.
  EXPECT_NEAR(Locator.ScaleX(), 3272.0 / 97, 1e-4);
  EXPECT_NEAR(Locator.ScaleY(), 1600.0 / 65, 1e-4);
}

TEST_F(TTouchScrollerTest, DraggingScrollsTheMapToTheMouse) {
  QTest::mousePress(&Locator, Qt::LeftButton, {}, QPoint(40, 20));
  QTest::mouseMove(&Locator, QPoint(50, 20));
  // 50 * 3272 / 97 is about 1686.6; less the box's width of 622 that leaves 1064.6, cut to 1064.
  EXPECT_EQ(Locator.MouseX(), 1064);
  EXPECT_EQ(Box.horizontalScrollBar()->value(), 1064);
  QTest::mouseMove(&Locator, QPoint(2, 1));
  // MouseX keeps the raw result, about 67 - 622, while the scroll bar limits its own value to 0.
  // The far corner is limited to the maximum in the same way.
  EXPECT_LT(Locator.MouseX(), 0);
  EXPECT_EQ(Box.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(Box.verticalScrollBar()->value(), 0);
  QTest::mouseMove(&Locator, QPoint(96, 64));
  EXPECT_EQ(Box.horizontalScrollBar()->value(), Box.horizontalScrollBar()->maximum());
  QTest::mouseRelease(&Locator, Qt::LeftButton, {}, QPoint(96, 64));
}

TEST_F(TTouchScrollerTest, MovingWithoutTheButtonDoesNotScroll) {
  QTest::mouseMove(&Locator, QPoint(50, 20));
  EXPECT_EQ(Box.horizontalScrollBar()->value(), 0);
  QTest::mousePress(&Locator, Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_EQ(Box.horizontalScrollBar()->value(), 0);  // a press alone does not scroll
  QTest::mouseRelease(&Locator, Qt::LeftButton, {}, QPoint(50, 20));
  // The release must end the drag, so this move leaves the map where it was.
  QTest::mouseMove(&Locator, QPoint(60, 20));
  EXPECT_EQ(Box.horizontalScrollBar()->value(), 0);
}

TEST_F(TTouchScrollerTest, ResizingTheScrollBoxKeepsTheScales) {
  const float scale = Locator.ScaleX();
  Box.resize(900, 400);
  QTest::mousePress(&Locator, Qt::LeftButton, {}, QPoint(40, 20));
  // Neither the resize nor the press works the scale out again; it stays at 3272 / 97 although the
  // box is now 900 wide.
  EXPECT_EQ(Locator.ScaleX(), scale);
  QTest::mouseRelease(&Locator, Qt::LeftButton, {}, QPoint(40, 20));
  QScrollArea other;
  other.setWidget(new QWidget);
  other.widget()->setFixedSize(2650, 1200);
  other.resize(900, 400);
  Locator.SetScrollBox(&other);
  // Attaching a box does set the scale afresh: 2650 + 900 is 3550.
  EXPECT_NEAR(Locator.ScaleX(), 3550.0 / 97, 1e-4);
}

}  // namespace
}  // namespace vexor::test
