// SPDX-License-Identifier: GPL-3.0-or-later
// The credits scroller: lines of text rising over a field of bouncing dots.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/Random.h"

namespace vexor {

// One dot: its place and its speed in pixels per tick.
struct TCreditsDot {
  int16_t X = 0, Y = 0, DX = 0, DY = 0;
  bool operator==(const TCreditsDot&) const = default;
};

class TCreditsBox : public QWidget {
  Q_OBJECT

 public:
  static constexpr int DotCount = 10;
  static constexpr int TickMilliseconds = 50;

  explicit TCreditsBox(QWidget* parent = nullptr);
  ~TCreditsBox() override;

  int16_t NumberBalls() const { return NumberBallsValue; }
  // 0..10, and only while not started; anything else is ignored.
  void SetNumberBalls(int value);
  const QStringList& Credits() const { return CreditsValue; }
  void SetCredits(const QStringList& lines) { CreditsValue = lines; }
  QColor Background() const { return BackgroundValue; }
  void SetBackground(const QColor& color);
  const QFont& Font() const { return FontValue; }
  void SetFont(const QFont& font) { FontValue = font; }
  QColor FontColor() const { return FontColorValue; }
  void SetFontColor(const QColor& color) { FontColorValue = color; }
  QColor Ballcolor() const { return BallcolorValue; }
  void SetBallcolor(const QColor& color) { BallcolorValue = color; }
  int16_t Increment() const { return IncrementValue; }
  // 1..5; anything else is ignored.
  void SetIncrement(int value);
  bool Started() const { return Timer.isActive(); }
  // Starting puts the text just below the box and runs the 50 ms timer; stopping stops it.
  void SetStarted(bool started);

  // What the animation is made of, open to look at and to set up (tests).
  const TCreditsDot& Dot(int i) const { return Dots.at(i); }
  void SetDot(int i, const TCreditsDot& dot) { Dots.at(i) = dot; }
  int16_t TextTop() const { return TextTopValue; }
  void SetTextTop(int top) { TextTopValue = static_cast<int16_t>(top); }
  // The height of one line: the font's height in pixels.
  int LineHeight() const;
  // The lowest text top before the text starts again from below.
  int RestartLimit() const;
  const QTimer& TickTimer() const { return Timer; }
  // The cosmetic draws come from this generator alone (never the game's).
  void SeedDots(uint64_t seed);

  // One timer tick: dots moved and bounced, text raised, the frame composed and shown.
  void Tick();
  // The last frame composed, as the screen shows it.
  const QPixmap& Frame() const { return FrameBitmap; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Every dot at a random place inside the box, moving 1..3 pixels each way.
  void ScatterDots();
  int16_t Speed(bool negative);
  void MoveDot(TCreditsDot& dot);
  void ComposeFrame();

  int16_t NumberBallsValue = 0;
  QStringList CreditsValue;
  QColor BackgroundValue = Qt::black;
  QFont FontValue;
  QColor FontColorValue = Qt::white;
  QColor BallcolorValue = QColor(255, 0, 0);
  int16_t IncrementValue = 1;
  std::array<TCreditsDot, DotCount> Dots{};
  int16_t TextTopValue = 0;
  bool EverStarted = false;
  QPixmap FrameBitmap;
  QTimer Timer;
  TRandom Rng;
};

}  // namespace vexor
