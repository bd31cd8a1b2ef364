// SPDX-License-Identifier: GPL-3.0-or-later
// The frame animations: their masks, size, frame timing, single completion call, painting
// over the background and the sparks; the atomic blast's animation as the panel sets it up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "ui/media/Art.h"
#include "ui/media/TAnimation.h"
#include "ui/media/TAnimationExplosion.h"
#include "ui/media/TAtomicPanel.h"

namespace vexor::test {
namespace {

// Plays short strips of known colours through the animation controls and compares the counters and
// the painted pixels with what the strip predicts. Where ticks are counted, the tests call
// TimerTick themselves without running an event loop, so the control's own timer cannot add ticks;
// the completion test and the blast test let real timers run. The pixel tests grab a parent
// widget, so the picture holds both the control and what lies behind it.
const QColor Teal(0, 128, 128), Maroon(128, 0, 0), Green(0, 160, 0);

// Frames of 10 x 8 pixels on teal; frame f holds a filled square of its colour at
// (1 + f, 2), 4 x 4 pixels, so every frame differs in colour and place.
const std::vector<QColor> FrameColours = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};

// The default background is also the control's default transparent colour, so tests that use it
// need not call SetTransparentColor.
QImage Strip(const QColor& background = Teal) {
  QImage strip(10 * static_cast<int>(FrameColours.size()), 8, QImage::Format_RGB32);
  strip.fill(background);
  QPainter p(&strip);
  // Frame 2 starts at x = 20 and its square at 20 + 1 + 2 = 23; the last square covers 34 to 37
  // and still fits its frame.
  for (int f = 0; f < static_cast<int>(FrameColours.size()); ++f)
    p.fillRect(QRect(f * 10 + 1 + f, 2, 4, 4), FrameColours[f]);
  return strip;
}

// A background with a pattern of its own under the control, so that what shows through
// can be told from what the control draws.
class TBackdrop : public QWidget {
 public:
  TBackdrop() { resize(40, 30); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Green);
    p.fillRect(QRect(0, 0, 40, 15), QColor(200, 200, 200));
  }
};

// Must mirror TBackdrop::paintEvent: the bands meet at y = 15, in the board's coordinates and not
// the control's.
QColor BackdropAt(QPoint boardPoint) { return boardPoint.y() < 15 ? QColor(200, 200, 200) : Green; }

TEST(MakeMaskPair, TransparentPixelsGoWhiteInTheMaskAndBlackInTheImage) {
  const QImage strip = Strip();
  QImage mask, image;
  MakeMaskPair(strip, mask, image, Teal);
  ASSERT_EQ(mask.size(), strip.size());
  ASSERT_EQ(image.size(), strip.size());
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) {
      // The source strip decides which case a pixel belongs to, so the mask may hold pure black
      // and white and nothing between.
      if (strip.pixelColor(x, y) == Teal) {
        EXPECT_EQ(mask.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
      } else {
        EXPECT_EQ(mask.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
        EXPECT_EQ(image.pixelColor(x, y), strip.pixelColor(x, y)) << x << "," << y;
      }
    }
}

// The width is the strip's divided by the frames, 336 / 7 = 48. Both setters have to work the size
// out again, since either may come last.
TEST(TAnimation, AStripOf336By48InSevenFramesGivesA48By48Control) {
  QImage strip(336, 48, QImage::Format_RGB32);
  strip.fill(Maroon);
  TAnimation stripFirst;
  stripFirst.SetBitmap(strip);
  stripFirst.SetFrames(7);
  EXPECT_EQ(stripFirst.size(), QSize(48, 48));
  TAnimation framesFirst;
  framesFirst.SetFrames(7);
  framesFirst.SetBitmap(strip);
  framesFirst.SetTransparentColor(Maroon);
  EXPECT_EQ(framesFirst.size(), QSize(48, 48));
}

TEST(TAnimation, StartsStoppedOnFrameOneWithATwentyMillisecondTimer) {
  TAnimation animation;
  EXPECT_EQ(animation.Frames(), 1);
  EXPECT_EQ(animation.FrameDelay(), 5);
  EXPECT_EQ(animation.TransparentColor(), Teal);
  EXPECT_EQ(animation.CurrentFrame(), 1);
  EXPECT_EQ(animation.TickCount(), 0);
  EXPECT_FALSE(animation.Running());
  // With the default delay of 5 ticks a frame lasts 5 * 20 = 100 ms.
  EXPECT_EQ(animation.FrameTimer().interval(), 20);
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.Start();
  EXPECT_TRUE(animation.Running());
}

TEST(TAnimation, EachFrameLastsFrameDelayTicksAndTheEndIsCalledOnceAfterTheLast) {
  TAnimation animation;
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.SetFrameDelay(3);
  int completed = 0;
  int frameAtCompletion = 0;
  animation.OnAnimationCompleted = [&] {
    ++completed;
    // Read inside the callback, to pin down that the counter has already moved past the last frame
    // when the call comes.
    frameAtCompletion = animation.CurrentFrame();
  };
  animation.Start();
  std::vector<int> frames;
  for (int tick = 1; tick <= 12; ++tick) {
    animation.TimerTick();
    frames.push_back(animation.CurrentFrame());
    // The last frame appears at tick 9; the end comes FrameDelay ticks later.
    EXPECT_EQ(completed, tick == 12 ? 1 : 0) << "tick " << tick;
  }
  // The frame after a tick is 1 + tick / 3 in whole numbers: tick 2 gives 1, tick 3 gives 2, tick
  // 12 gives 5. That 5 is one past the strip and marks the end of the run.
  EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}));
  EXPECT_FALSE(animation.Running());
  EXPECT_EQ(frameAtCompletion, 5);
}

TEST(TAnimation, WithFrameDelayOneEveryTickShowsANewFrame) {
  TAnimation animation;
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.SetFrameDelay(1);
  int completed = 0;
  animation.OnAnimationCompleted = [&] { ++completed; };
  animation.Start();
  for (int expected = 2; expected <= 4; ++expected) {
    animation.TimerTick();
    EXPECT_EQ(animation.CurrentFrame(), expected);
    // A frame change sets the tick count back to zero, and with a delay of one that happens on
    // each of these ticks.
    EXPECT_EQ(animation.TickCount(), 0);
  }
  EXPECT_EQ(completed, 0);
  animation.TimerTick();
  EXPECT_EQ(completed, 1);
}

TEST(TAnimation, TheTimerPlaysARunToItsOneCompletionCall) {
  TAnimation animation;
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.SetFrameDelay(2);
  int completed = 0;
  QEventLoop loop;
  animation.OnAnimationCompleted = [&] {
    ++completed;
    loop.quit();
  };
  QElapsedTimer clock;
  clock.start();
  animation.Start();
  // Keeps a run that never completes from hanging the test: the loop ends after five seconds and
  // the count of completions is still zero.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  const qint64 elapsed = clock.elapsed();
  // Four frames of two ticks of 20 ms; timers never fire early.
  EXPECT_EQ(completed, 1);
  // The nominal run is 160 ms; 5 ms are allowed for rounding, so the bound is 155. There is no
  // upper bound, because a busy machine may be slow.
  EXPECT_GE(elapsed, 4 * 2 * 20 - 5);
  EXPECT_FALSE(animation.Running());
  // Nothing calls it again once the run is over.
  QEventLoop after;
  // 200 ms is longer than the whole 160 ms run, so a second run started by mistake would complete
  // in this time and be counted.
  QTimer::singleShot(200, &after, &QEventLoop::quit);
  after.exec();
  EXPECT_EQ(completed, 1);
}

TEST(TAnimation, StartingAgainRestartsFromFrameOneWithItsFullTime) {
  TAnimation animation;
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.SetFrameDelay(3);
  int completed = 0;
  animation.OnAnimationCompleted = [&] { ++completed; };
  animation.Start();
  // Seven ticks at three a frame leave frame 3 with one tick already used, so the restart has both
  // a frame and a part-used delay to clear.
  for (int tick = 0; tick < 7; ++tick) animation.TimerTick();
  ASSERT_EQ(animation.CurrentFrame(), 3);
  animation.Start();
  EXPECT_EQ(animation.CurrentFrame(), 1);
  EXPECT_EQ(animation.TickCount(), 0);
  // A tick left over from the first run would end this one at the eleventh tick instead of the
  // twelfth.
  for (int tick = 0; tick < 11; ++tick) animation.TimerTick();
  EXPECT_EQ(completed, 0);
  animation.TimerTick();
  EXPECT_EQ(completed, 1);
}

TEST(TAnimation, TheFrameShowsItsFigureAndLetsTheBackgroundThroughElsewhere) {
  TBackdrop board;
  // The board owns the control as its child and deletes it, so the test must not.
  auto* animation = new TAnimation(&board);
  animation->SetBitmap(Strip());
  animation->SetFrames(4);
  animation->SetFrameDelay(1);
  // Rows 10 to 17 of the board lie across the edge of the backdrop's bands at 15, so the control
  // is checked over both colours.
  animation->move(5, 10);
  ASSERT_EQ(animation->size(), QSize(10, 8));
  animation->Start();
  for (int frame = 1; frame <= 4; ++frame) {
    const QImage shot = board.grab().toImage();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const QPoint at(5 + x, 10 + y);
        // Frame 1 has its figure at x 1 to 4 and frame 4 at x 4 to 7, both on rows 2 to 5.
        const bool figure = QRect(1 + (frame - 1), 2, 4, 4).contains(x, y);
        EXPECT_EQ(shot.pixelColor(at), figure ? FrameColours[frame - 1] : BackdropAt(at))
            << "frame " << frame << " at " << x << "," << y;
      }
    animation->TimerTick();
  }
}

TEST(TAnimation, AfterTheRunTheLastFrameStaysDrawn) {
  TBackdrop board;
  auto* animation = new TAnimation(&board);
  animation->SetBitmap(Strip());
  animation->SetFrames(4);
  animation->SetFrameDelay(1);
  animation->Start();
  for (int tick = 0; tick < 4; ++tick) animation->TimerTick();
  ASSERT_FALSE(animation->Running());
  // The counter stands at 5 here, yet the paint must still use frame 4. The control was not moved,
  // so (4, 3) lies in that frame's square; the earlier squares cover the point too, and the colour
  // tells them apart.
  EXPECT_EQ(board.grab().toImage().pixelColor(4, 3), FrameColours[3]);
}

TEST(TAnimationExplosion, SparksFallOnlyOnTheFigure) {
  TBackdrop board;
  auto* animation = new TAnimationExplosion(&board);
  EXPECT_EQ(animation->Particles(), 25);
  EXPECT_EQ(animation->ParticleColor(), QColor(255, 0, 0));
  // Differs from the frame colours and from both backdrop colours. The default red would be lost
  // on the first frame, which is the same red.
  const QColor spark(0, 255, 0);
  animation->SetParticleColor(spark);
  animation->SetParticles(400);
  // Frames of 10 x 8 whose figure is their whole left half, on teal.
  QImage strip(40, 8, QImage::Format_RGB32);
  strip.fill(Teal);
  // The painter is a temporary that ends with the statement, so the strip is free again before
  // SetBitmap reads it.
  for (int f = 0; f < 4; ++f) QPainter(&strip).fillRect(QRect(f * 10, 0, 5, 8), FrameColours[f]);
  animation->SetBitmap(strip);
  animation->SetFrames(4);
  animation->SetFrameDelay(1);
  animation->move(5, 10);
  animation->Start();
  for (int frame = 1; frame <= 4; ++frame) {
    // The figure has 5 * 8 = 40 pixels, so five paints can show 200 sparks at most; the check
    // after them asks for more than 100.
    int sparks = 0;
    for (int paint = 0; paint < 5; ++paint) {
      const QImage shot = board.grab().toImage();
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
          const QColor seen = shot.pixelColor(5 + x, 10 + y);
          if (x >= 5) {
            EXPECT_EQ(seen, BackdropAt(QPoint(5 + x, 10 + y))) << "frame " << frame << " at " << x << "," << y;
          } else {
            EXPECT_TRUE(seen == FrameColours[frame - 1] || seen == spark) << "frame " << frame;
            sparks += seen == spark;
          }
        }
    }
    // 400 draws over 80 pixels, half of them figure: sparks show in every paint.
    EXPECT_GT(sparks, 5 * 20) << "frame " << frame;
    animation->TimerTick();
  }
}

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    // Returning false passes the event on, so the widget still paints while it is being counted.
    return false;
  }
};

// Counts the paints caused by one tick that leaves the frame as it is. The caller keeps ownership
// of the animation, which is only lent to a local board.
int PaintsAfterATickBetweenFrames(TAnimation& animation) {
  TBackdrop board;
  animation.setParent(&board);
  // Setting a parent hides a widget, so it has to be shown again or it would receive no paints.
  animation.show();
  animation.SetBitmap(Strip());
  animation.SetFrames(4);
  animation.SetFrameDelay(5);
  board.show();
  animation.Start();
  // Delivers the paints owed to showing and starting before the counter is installed, so they are
  // not taken for the tick's.
  QCoreApplication::processEvents();
  TPaintCounter counter;
  animation.installEventFilter(&counter);
  animation.TimerTick();
  QCoreApplication::processEvents();
  const int paints = counter.Paints;
  animation.removeEventFilter(&counter);
  // Must come before the board goes out of scope: the board deletes its children, and this one is
  // a local variable of the caller.
  animation.setParent(nullptr);
  return paints;
}

TEST(TAnimationExplosion, EveryTickRepaintsSoTheSparksFlicker) {
  TAnimation plain;
  TAnimationExplosion sparkling;
  EXPECT_EQ(PaintsAfterATickBetweenFrames(plain), 0);
  EXPECT_GE(PaintsAfterATickBetweenFrames(sparkling), 1);
}

TEST(TAtomicPanel, TheBlastIsASparklingSevenFrameAnimationOnMaroon) {
  QWidget board;
  TAtomicPanel panel(&board);
  const TAnimationExplosion* animation = panel.Animation();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->objectName(), "animAtomic");
  EXPECT_EQ(animation->Frames(), 7);
  // At the default 20 ms tick this is 300 ms a frame, about 2.1 seconds for the seven.
  EXPECT_EQ(animation->FrameDelay(), 15);
  EXPECT_EQ(animation->TransparentColor(), Maroon);
  EXPECT_EQ(animation->Particles(), 200);
  EXPECT_EQ(animation->size(), QSize(48, 48));
  EXPECT_FALSE(animation->Running());
}

TEST(TAtomicPanel, TheBlastShowsEachFrameOfTheStripWithSparksOnItsFigureOnly) {
  QWidget board;
  board.resize(300, 250);
  TAtomicPanel panel(&board);
  board.show();
  const QImage strip = ArtPixmap("animAtomic", QSize(7 * 48, 48), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
  const QRect zone(40, 30, 161, 141);
  std::vector<QImage> shots;
  // One picture of each frame as soon as it is up, whenever the machine lets the poll run:
  // a busy machine delays the frames and the pictures alike.
  const TAnimationExplosion* animation = panel.Animation();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const int frame = animation->CurrentFrame();
    // Takes a picture when the count is one short of the frame number, so a frame is taken once
    // and in order. A missed frame stops all later ones from matching, and the size check after
    // Play fails. The end value 8 is left out.
    if (frame >= 1 && frame <= 7 && static_cast<int>(shots.size()) == frame - 1)
      shots.push_back(board.grab(zone).toImage());
  });
  poll.start();
  // The pictures are counted right after this call, so Play has to run the event loop, which the
  // poll needs, and return when the blast is over.
  panel.Play(zone);
  ASSERT_EQ(shots.size(), 7u);
  // The blast sits in the middle of the zone: (161 - 48) / 2 = 56 and (141 - 48) / 2 = 46, rounded
  // down.
  const QPoint corner((zone.width() - 48) / 2, (zone.height() - 48) / 2);
  for (int frame = 0; frame < 7; ++frame) {
    const QImage& shot = shots[frame];
    // The positions below count image pixels, which match widget coordinates only at a ratio of
    // one.
    if (shot.devicePixelRatio() != 1.0) GTEST_SKIP() << "a screen of its own pixel ratio";
    int figure = 0, sparks = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const QColor seen = shot.pixelColor(corner + QPoint(x, y));
        const QColor drawn = strip.pixelColor(frame * 48 + x, y);
        if (drawn == Maroon) {
          EXPECT_EQ(seen, Maroon) << "frame " << frame + 1 << " at " << x << "," << y;
        } else {
          ++figure;
          sparks += seen != drawn;
          EXPECT_TRUE(seen == drawn || seen == QColor(255, 0, 0)) << "frame " << frame + 1;
        }
      }
    // Guards against a blank strip, which would pass the pixel checks without showing anything.
    EXPECT_GT(figure, 20);
    EXPECT_EQ(shot.pixelColor(2, 2), Maroon) << "the panel covers the zone";
    // Pictures are written, at three times the size, only when the variable names a folder; unset
    // or empty writes nothing.
    if (const char* dir = std::getenv("VEXOR_SHOT_DIR"); dir && *dir)
      shot.scaled(shot.size() * 3).save(QDir(dir).filePath(QString("atomic-blast-%1.png").arg(frame + 1)));
  }
}

}  // namespace
}  // namespace vexor::test
