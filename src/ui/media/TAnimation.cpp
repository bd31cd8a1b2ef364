// SPDX-License-Identifier: GPL-3.0-or-later
// The frame animation control and its mask pair.
#include "ui/media/TAnimation.h"

#include <QPainter>
#include <algorithm>

#include "ui/EffectSpeed.h"

namespace vexor {

void MakeMaskPair(const QImage& strip, QImage& mask, QImage& image, const QColor& color) {
  // One 32-bit format for all three, so each pixel is one word to compare and to set.
  const QImage source = strip.convertToFormat(QImage::Format_RGB32);
  mask = source;
  image = source;
  const QRgb key = color.rgb() | 0xff000000u;
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* maskRow = reinterpret_cast<QRgb*>(mask.scanLine(y));
    auto* imageRow = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      if ((from[x] | 0xff000000u) == key) {
        maskRow[x] = white;
        imageRow[x] = black;
      } else {
        maskRow[x] = black;
      }
    }
  }
}

TAnimation::TAnimation(QWidget* parent) : QWidget(parent) {
  // Nothing of its own behind the frame: what lies under the control shows through.
  setAttribute(Qt::WA_NoSystemBackground);
  Timer.setInterval(TickMs);
  connect(&Timer, &QTimer::timeout, this, &TAnimation::TimerTick);
}

void TAnimation::SetBitmap(const QImage& strip) {
  Strip = strip.convertToFormat(QImage::Format_RGB32);
  RebuildMasks();
}

void TAnimation::SetFrames(int16_t frames) {
  // A strip always holds at least one frame; the size follows the frame count, so the
  // order in which strip and count are given does not matter.
  FrameCount = std::max<int16_t>(frames, 1);
  if (!Strip.isNull()) RebuildMasks();
  update();
}

void TAnimation::SetTransparentColor(const QColor& color) {
  Transparent = color;
  RebuildMasks();
}

void TAnimation::RebuildMasks() {
  // Built once here, pixel by pixel, so that painting is two block transfers.
  MakeMaskPair(Strip, Mask, Image, Transparent);
  if (!Strip.isNull()) {
    const QSizeF size = Strip.deviceIndependentSize();
    resize(static_cast<int>(size.width()) / FrameCount, static_cast<int>(size.height()));
  }
  update();
}

void TAnimation::Start() {
  // A restart gives the first frame its full time again.
  Frame = 1;
  Ticks = 0;
  update();
  // The frames' time follows the effects' speed of the Settings.
  Timer.start(EffectMs(TickMs));
}

void TAnimation::TimerTick() {
  if (++Ticks < Delay) {
    TickBetweenFrames();
    return;
  }
  Ticks = 0;
  if (++Frame <= FrameCount) {
    update();
    return;
  }
  Timer.stop();
  if (OnAnimationCompleted) OnAnimationCompleted();
}

int TAnimation::ShownFrame() const { return std::clamp<int>(Frame, 1, FrameCount); }

QRect TAnimation::SourceRect(int frame) const {
  const int frameWidth = Strip.width() / FrameCount;
  return {(frame - 1) * frameWidth, 0, frameWidth, Strip.height()};
}

void TAnimation::PaintFrame(QPainter& p) {
  if (Strip.isNull()) return;
  const QRect source = SourceRect(ShownFrame());
  const QRectF target(0, 0, width(), height());
  // AND keeps the background where the strip is transparent and blackens the figure;
  // XOR then brings the figure's colours in and leaves the rest unchanged.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(target, Mask, source);
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.drawImage(target, Image, source);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintFrame(p);
}

}  // namespace vexor
