// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "ui/controls/TCreditsBox.h"

namespace vexor::test {
namespace {

// Drives a TCreditsBox through its setters and Tick() and checks the scrolling text, the moving
// dots and the painted picture. Most cases call Tick() by hand, so a position follows from the
// number of calls and not from the clock. Dots are placed with SetDot or drawn from a fixed seed,
// which keeps the results repeatable.
QStringList ManyLines(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines << QString("Line %1").arg(i);
  return lines;
}

// Sized in pixels because a point size scales with the screen's resolution, and the line heights
// checked below would then differ between machines.
QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

TEST(TCreditsBox, StartsIdleWithItsDefaults) {
  TCreditsBox box;
  EXPECT_EQ(box.size(), QSize(100, 100));
  EXPECT_EQ(box.NumberBalls(), 0);
  EXPECT_EQ(box.Increment(), 1);
  EXPECT_EQ(box.Ballcolor(), QColor(255, 0, 0));
  EXPECT_EQ(box.FontColor(), QColor(Qt::white));
  EXPECT_EQ(box.Background(), QColor(Qt::black));
  EXPECT_TRUE(box.Credits().isEmpty());
  EXPECT_FALSE(box.Started());
}

TEST(TCreditsBox, NumberBallsTakesZeroToTenAndOnlyWhileStopped) {
  TCreditsBox box;
  box.SetNumberBalls(10);
  EXPECT_EQ(box.NumberBalls(), 10);
  box.SetNumberBalls(11);
  EXPECT_EQ(box.NumberBalls(), 10);
  // Clamping would give 0 here. The 10 that stays shows that a value out of range is ignored.
  box.SetNumberBalls(-1);
  EXPECT_EQ(box.NumberBalls(), 10);
  box.SetNumberBalls(0);
  EXPECT_EQ(box.NumberBalls(), 0);
  box.SetNumberBalls(8);
  box.SetStarted(true);
  // 3 is within the range, so only the running state can refuse it; the same call succeeds after
  // the stop.
  box.SetNumberBalls(3);
  EXPECT_EQ(box.NumberBalls(), 8);
  box.SetStarted(false);
  box.SetNumberBalls(3);
  EXPECT_EQ(box.NumberBalls(), 3);
}

TEST(TCreditsBox, IncrementTakesOneToFive) {
  TCreditsBox box;
  box.SetIncrement(5);
  EXPECT_EQ(box.Increment(), 5);
  // Clamping would give 1, so the unchanged 5 shows that the value is dropped.
  box.SetIncrement(0);
  EXPECT_EQ(box.Increment(), 5);
  box.SetIncrement(6);
  EXPECT_EQ(box.Increment(), 5);
  box.SetIncrement(1);
  EXPECT_EQ(box.Increment(), 1);
}

TEST(TCreditsBox, CreditsAreACopyOfTheLines) {
  TCreditsBox box;
  QStringList lines = {"A", "B"};
  box.SetCredits(lines);
  // Appending detaches this list from the data it shares with other copies, so the box must still
  // hold two lines.
  lines << "C";
  EXPECT_EQ(box.Credits(), QStringList({"A", "B"}));
}

TEST(TCreditsBox, StartingPutsTheTextJustBelowTheBoxAndRunsTheTimerEvery50Ms) {
  TCreditsBox box;
  box.resize(353, 401);
  // A leftover position that starting has to overwrite: the text goes to 402, the height of 401
  // plus 1.
  box.SetTextTop(-50);
  box.SetStarted(true);
  EXPECT_TRUE(box.Started());
  EXPECT_EQ(box.TickTimer().interval(), 50);
  EXPECT_TRUE(box.TickTimer().isActive());
  EXPECT_EQ(box.TextTop(), 402);
  box.SetStarted(false);
  EXPECT_FALSE(box.TickTimer().isActive());
}

TEST(TCreditsBox, EveryTickRaisesTheTextByTheIncrement) {
  TCreditsBox box;
  box.resize(200, 300);
  box.SetCredits(ManyLines(3));
  box.SetIncrement(3);
  // Starting sets the top to 301, and stopping at once keeps the timer from adding moves of its
  // own. Tick() still moves the text of a stopped box.
  box.SetStarted(true);
  box.SetStarted(false);
  box.Tick();
  EXPECT_EQ(box.TextTop(), 301 - 3);
  box.Tick();
  EXPECT_EQ(box.TextTop(), 301 - 6);
}

TEST(TCreditsBox, ThirtyLinesOfFifteenPixelsStartAgainOnceTheTopPassesMinus460) {
  TCreditsBox box;
  box.resize(353, 401);
  box.SetFont(PixelFont(15));
  box.SetCredits(ManyLines(30));
  EXPECT_EQ(box.LineHeight(), 15);
  // 30 lines of 15 pixels make 450, and the limit lies 10 pixels beyond that.
  EXPECT_EQ(box.RestartLimit(), -460);
  // With the default increment of 1 the first tick lands exactly on -460, which still counts as
  // inside. The next would reach -461, so the text returns to 402.
  box.SetTextTop(-459);
  box.Tick();
  EXPECT_EQ(box.TextTop(), -460);
  box.Tick();
  EXPECT_EQ(box.TextTop(), 402);
}

TEST(TCreditsBox, TheRunningTimerMovesTheTextByItself) {
  TCreditsBox box;
  box.resize(200, 300);
  box.SetCredits(ManyLines(40));
  box.SetStarted(true);
  // qWait runs the event loop; without it the timer could not fire.
  QTest::qWait(400);
  box.SetStarted(false);
  // About eight ticks of 50 ms; a busy machine may fire fewer, never more.
  const int moved = 301 - box.TextTop();
  // At the default increment of 1 the pixels moved equal the ticks fired. The lower bound is loose
  // for slow machines, the upper one is 400 / 50 = 8 plus one.
  EXPECT_GE(moved, 2);
  EXPECT_LE(moved, 9);
}

TEST(TCreditsBox, DotsStartInsideTheBoxWithSpeedsOfOneToThree) {
  TCreditsBox box;
  box.resize(353, 401);
  // Gathers the sign pairs over all seeds, since the dots of a single seed need not cover all four
  // diagonals.
  std::set<std::pair<bool, bool>> directions;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    box.SeedDots(seed);
    for (int i = 0; i < TCreditsBox::DotCount; ++i) {
      const TCreditsDot& dot = box.Dot(i);
      EXPECT_GE(dot.X, 1);
      EXPECT_LE(dot.X, 353);
      EXPECT_GE(dot.Y, 1);
      EXPECT_LE(dot.Y, 401);
      EXPECT_GE(std::abs(dot.DX), 1);
      EXPECT_LE(std::abs(dot.DX), 3);
      EXPECT_GE(std::abs(dot.DY), 1);
      EXPECT_LE(std::abs(dot.DY), 3);
      directions.insert({dot.DX > 0, dot.DY > 0});
    }
  }
  EXPECT_EQ(directions.size(), 4u);
}

TEST(TCreditsBox, TheSameSeedGivesTheSameDots) {
  TCreditsBox a, b;
  a.SeedDots(7);
  b.SeedDots(7);
  for (int i = 0; i < TCreditsBox::DotCount; ++i) EXPECT_EQ(a.Dot(i), b.Dot(i));
}

TEST(TCreditsBox, DotsBounceOffTheEdges) {
  TCreditsBox box;
  box.resize(200, 100);
  box.SetNumberBalls(4);
  // The speed is added first: 0 - 1 = -1 is outside, so X becomes 1 and DX turns positive. Y moves
  // normally, from 50 to 51.
  box.SetDot(0, {0, 50, -1, 1});    // comes to x = -1
  box.SetDot(1, {199, 50, 2, -1});  // goes beyond the right edge
  box.SetDot(2, {50, 1, 1, -2});    // comes to y = -1
  box.SetDot(3, {50, 99, -1, 3});   // goes beyond the bottom
  box.Tick();
  EXPECT_EQ(box.Dot(0).X, 1);
  // The new speed is checked as a range: its direction and its limits of 1 to 3 matter, not its
  // exact value.
  EXPECT_GE(box.Dot(0).DX, 1);
  EXPECT_LE(box.Dot(0).DX, 3);
  EXPECT_EQ(box.Dot(0).Y, 51);
  EXPECT_EQ(box.Dot(1).X, 199);
  EXPECT_LE(box.Dot(1).DX, -1);
  EXPECT_GE(box.Dot(1).DX, -3);
  EXPECT_EQ(box.Dot(2).Y, 1);
  EXPECT_GE(box.Dot(2).DY, 1);
  EXPECT_EQ(box.Dot(3).Y, 99);
  EXPECT_LE(box.Dot(3).DY, -1);
}

TEST(TCreditsBox, OnlyTheFirstNumberBallsDotsMove) {
  TCreditsBox box;
  box.resize(200, 100);
  // Dots 0 and 1 move and the rest stay, so indexes 1 and 2 test both sides of the border.
  box.SetNumberBalls(2);
  for (int i = 0; i < TCreditsBox::DotCount; ++i) box.SetDot(i, {50, 50, 1, 1});
  box.Tick();
  EXPECT_EQ(box.Dot(1), (TCreditsDot{51, 51, 1, 1}));
  EXPECT_EQ(box.Dot(2), (TCreditsDot{50, 50, 1, 1}));
  EXPECT_EQ(box.Dot(9), (TCreditsDot{50, 50, 1, 1}));
}

TEST(TCreditsBox, AFrameShowsTheDotsAndTheCentredLinesOnTheBackground) {
  TCreditsBox box;
  box.resize(200, 100);
  box.SetBackground(QColor(0, 0, 128));
  box.SetBallcolor(QColor(0, 255, 0));
  box.SetFontColor(Qt::white);
  box.SetFont(PixelFont(20));
  box.SetNumberBalls(1);
  box.SetDot(0, {9, 9, 1, 1});
  box.SetCredits({"WWWWWW"});
  box.SetTextTop(41);
  box.Tick();  // the dot to (10, 10), the text to 40
  const QImage frame = box.Frame().toImage();
  const qreal dpr = box.Frame().devicePixelRatio();
  // Turns box coordinates into picture pixels, which are finer on a scaled screen: at a ratio of
  // 2, (10, 10) reads pixel (20, 20).
  const auto at = [&](int x, int y) { return frame.pixelColor(qRound(x * dpr), qRound(y * dpr)); };
  EXPECT_EQ(at(10, 10), QColor(0, 255, 0));
  EXPECT_EQ(at(11, 11), QColor(0, 255, 0));
  EXPECT_EQ(at(5, 80), QColor(0, 0, 128));
  // The line is drawn between y = 43 and 63, in the middle of the box and nowhere near its
  // left and right edges.
  bool textInMiddle = false, textAtEdges = false;
  for (int y = 43; y < 63; ++y) {
    // Any colour but the background counts as text, so blended strokes count too. The dot near
    // (10, 10) lies above the rows scanned and cannot be mistaken for text.
    for (int x = 80; x < 120; ++x) textInMiddle = textInMiddle || at(x, y) != QColor(0, 0, 128);
    for (int x : {0, 1, 2, 197, 198, 199}) textAtEdges = textAtEdges || at(x, y) != QColor(0, 0, 128);
  }
  EXPECT_TRUE(textInMiddle);
  EXPECT_FALSE(textAtEdges);
}

TEST(TCreditsBox, AStoppedBoxPaintsItsBackground) {
  TCreditsBox box;
  box.resize(60, 40);
  box.SetBackground(QColor(10, 20, 30));
  // Text and dots are set so that the check of the centre pixel means something: a stopped box
  // must show neither there.
  box.SetCredits({"Text"});
  box.SetNumberBalls(5);
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(10, 20, 30));
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(10, 20, 30));
}

}  // namespace
}  // namespace vexor::test
