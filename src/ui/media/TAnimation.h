// SPDX-License-Identifier: GPL-3.0-or-later
// A frame animation with a transparent background: the frames of a horizontal picture strip,
// each shown for a number of 20 ms timer ticks, with one completion call after the last.
#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vexor {

// Builds the two masks of a strip: where the strip has the colour, the mask is white and the
// image black; elsewhere the mask is black and the image keeps the strip's colour.
void MakeMaskPair(const QImage& strip, QImage& mask, QImage& image, const QColor& color);

class TAnimation : public QWidget {
  Q_OBJECT

 public:
  explicit TAnimation(QWidget* parent = nullptr);

  static constexpr int TickMs = 20;

  // The strip is copied in; the masks are rebuilt and the control takes one frame's size.
  void SetBitmap(const QImage& strip);
  const QImage& Bitmap() const { return Strip; }
  void SetFrames(int16_t frames);
  int16_t Frames() const { return FrameCount; }
  void SetFrameDelay(int16_t ticks) { Delay = ticks; }
  int16_t FrameDelay() const { return Delay; }
  void SetTransparentColor(const QColor& color);
  const QColor& TransparentColor() const { return Transparent; }

  // Called once when the last frame has had its time.
  std::function<void()> OnAnimationCompleted;

  // From frame 1 with the timer running; restarts a run that is still going.
  void Start();
  // One tick of the timer: the next frame after FrameDelay ticks, the completion call after
  // the last frame.
  void TimerTick();

  bool Running() const { return Timer.isActive(); }
  int16_t CurrentFrame() const { return Frame; }
  int16_t TickCount() const { return Ticks; }
  const QImage& MaskBitmap() const { return Mask; }
  const QImage& MaskedImage() const { return Image; }
  const QTimer& FrameTimer() const { return Timer; }

 protected:
  // A tick that shows no new frame.
  virtual void TickBetweenFrames() {}
  void paintEvent(QPaintEvent* event) override;
  // The current frame combined with what lies behind the control.
  void PaintFrame(QPainter& p);
  // The frame shown: the current one, the last after the run has ended.
  int ShownFrame() const;
  // The strip's rectangle of a frame, in the strip's own pixels.
  QRect SourceRect(int frame) const;

 private:
  void RebuildMasks();

  QImage Strip;
  QImage Mask;
  QImage Image;
  int16_t FrameCount = 1;
  int16_t Delay = 5;
  QColor Transparent{0, 128, 128};  // teal
  int16_t Frame = 1;
  int16_t Ticks = 0;
  QTimer Timer;
};

}  // namespace vexor
