// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden maroon panel laid over a zone while the atomic blast plays, with the blast
// animation centred in it: the frames of the blast strip, each for its ticks, with sparks.
#pragma once

#include <QFrame>

namespace vexor {

class TAnimationExplosion;

class TAtomicPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TAtomicPanel(QWidget* parent = nullptr);

  // Covers rect, plays the blast and hides again; returns when the blast has finished.
  void Play(const QRect& rect);

  static constexpr int Frames = 7;
  static constexpr int FrameDelay = 15;  // timer ticks per frame
  static constexpr int TickMs = 20;
  static constexpr int Particles = 200;

  TAnimationExplosion* Animation() const { return animAtomic; }

 signals:
  void AnimationCompleted();

 private:
  TAnimationExplosion* animAtomic;
};

}  // namespace vexor
