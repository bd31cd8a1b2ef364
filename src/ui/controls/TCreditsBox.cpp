// SPDX-License-Identifier: GPL-3.0-or-later
// The credits scroller.
#include "ui/controls/TCreditsBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

namespace vexor {

// Animates lines of text rising over bouncing dots. The running timer calls Tick, which moves the
// dots and the text, composes an off-screen pixmap and asks for a repaint. paintEvent only copies
// that pixmap, or fills the background while the timer is stopped. A new text, font or dot colour
// therefore shows with the next composed frame.
TCreditsBox::TCreditsBox(QWidget* parent) : QWidget(parent) {
  setObjectName("credits");
  // The box paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(100, 100);
  Timer.setInterval(TickMilliseconds);
  connect(&Timer, &QTimer::timeout, this, &TCreditsBox::Tick);
  ScatterDots();
}

TCreditsBox::~TCreditsBox() { Timer.stop(); }

void TCreditsBox::SetNumberBalls(int value) {
  // Tick and ComposeFrame index Dots up to this count without a check, so it must not exceed
  // DotCount.
  if (value < 0 || value > DotCount || Started()) return;
  NumberBallsValue = static_cast<int16_t>(value);
}

void TCreditsBox::SetBackground(const QColor& color) {
  BackgroundValue = color;
  update();
}

void TCreditsBox::SetIncrement(int value) {
  if (value < 1 || value > 5) return;
  IncrementValue = static_cast<int16_t>(value);
}

void TCreditsBox::SetStarted(bool started) {
  if (started) {
    EverStarted = true;
    // One pixel below the bottom edge: a box 100 high starts its text at 101.
    TextTopValue = static_cast<int16_t>(height() + 1);
    Timer.start();
  } else {
    Timer.stop();
    // With the timer stopped, this repaint replaces the last frame with the plain background.
    update();
  }
}

// QFontInfo gives a pixel size even for a font that was set in points.
int TCreditsBox::LineHeight() const { return std::abs(QFontInfo(FontValue).pixelSize()); }

// The whole text has left the top by then, with 10 pixels to spare: 5 lines of 16 pixels give -90.
int TCreditsBox::RestartLimit() const { return -(LineHeight() * static_cast<int>(CreditsValue.size())) - 10; }

void TCreditsBox::SeedDots(uint64_t seed) {
  // The same seed and box size repeat the same starting dots; later bounces go on with the same
  // sequence.
  Rng.Seed(seed);
  ScatterDots();
}

int16_t TCreditsBox::Speed(bool negative) {
  // Adding 1 rules out a speed of 0, so no dot stands still on either axis.
  const auto speed = static_cast<int16_t>(Rng.Random(3) + 1);
  return negative ? static_cast<int16_t>(-speed) : speed;
}

void TCreditsBox::ScatterDots() {
  for (TCreditsDot& dot : Dots) {
    dot.X = static_cast<int16_t>(Rng.Random(width()) + 1);
    dot.Y = static_cast<int16_t>(Rng.Random(height()) + 1);
    // The direction picks the signs: right-down, left-down, right-up, left-up.
    const int d = Rng.Random(4);
    dot.DX = Speed(d == 1 || d == 3);
    dot.DY = Speed(d == 2 || d == 3);
  }
}

// A dot past an edge is put one pixel inside it with a new random speed pointing inward, so it
// cannot stick there. In a box 100 wide, X 99 with DX 3 reaches 102 and becomes 99 with DX from -3
// to -1.
void TCreditsBox::MoveDot(TCreditsDot& dot) {
  dot.X = static_cast<int16_t>(dot.X + dot.DX);
  dot.Y = static_cast<int16_t>(dot.Y + dot.DY);
  if (dot.X < 0) {
    dot.X = 1;
    dot.DX = Speed(false);
  }
  if (dot.X > width()) {
    dot.X = static_cast<int16_t>(width() - 1);
    dot.DX = Speed(true);
  }
  if (dot.Y < 0) {
    dot.Y = 1;
    dot.DY = Speed(false);
  }
  if (dot.Y > height()) {
    dot.Y = static_cast<int16_t>(height() - 1);
    dot.DY = Speed(true);
  }
}

void TCreditsBox::Tick() {
  for (int i = 0; i < NumberBallsValue; ++i) MoveDot(Dots[i]);
  TextTopValue = static_cast<int16_t>(TextTopValue - IncrementValue);
  if (TextTopValue < RestartLimit()) TextTopValue = static_cast<int16_t>(height() + 1);
  ComposeFrame();
  // The finished frame goes to the screen in one step, so nothing flickers.
  update();
}

void TCreditsBox::ComposeFrame() {
  const qreal dpr = devicePixelRatioF();
  // The pixmap is sized in device pixels and then given the ratio, so the drawing below keeps to
  // widget coordinates: a box of 100 x 100 at ratio 1.5 gets 150 x 150.
  FrameBitmap = QPixmap(QSize(qRound(width() * dpr), qRound(height() * dpr)));
  FrameBitmap.setDevicePixelRatio(dpr);
  FrameBitmap.fill(BackgroundValue);
  QPainter painter(&FrameBitmap);
  for (int i = 0; i < NumberBallsValue; ++i) painter.fillRect(Dots[i].X, Dots[i].Y, 2, 2, BallcolorValue);
  painter.setFont(FontValue);
  painter.setPen(FontColorValue);
  const QFontMetrics metrics(FontValue);
  const int lineHeight = LineHeight();
  for (int j = 0; j < CreditsValue.size(); ++j) {
    const int y = lineHeight * j + TextTopValue + 3;
    // Only lines wholly below or above the box are skipped; partly visible ones are still drawn.
    if (y > height() || y + lineHeight < 0) continue;
    const int x = static_cast<int>(Round(width() / 2.0 - metrics.horizontalAdvance(CreditsValue[j]) / 2.0));
    // y is the top of the line; the painter wants its baseline.
    painter.drawText(x, y + metrics.ascent(), CreditsValue[j]);
  }
}

void TCreditsBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Started() && !FrameBitmap.isNull())
    painter.drawPixmap(0, 0, FrameBitmap);
  else
    painter.fillRect(rect(), BackgroundValue);
}

void TCreditsBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The dots are drawn for the box's first size of 100 x 100; until the box first runs,
  // they follow its real size, so they start spread over all of it.
  if (!EverStarted) ScatterDots();
}

}  // namespace vexor
