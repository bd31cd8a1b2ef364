// The hidden maroon panel laid over a zone while the atomic blast plays, with the blast
// animation centred in it: the frames of the blast strip, each for its ticks. The frame
// animation control with its masks and sparks may take the animation's place.
#pragma once

#include <QFrame>
#include <QTimer>

namespace vexor {

class TAtomicPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TAtomicPanel(QWidget* parent = nullptr);

  // Covers rect, plays the blast and hides again; returns when the blast has finished.
  void Play(const QRect& rect);

  static constexpr int Frames = 7;
  static constexpr int FrameDelay = 15;  // timer ticks per frame
  static constexpr int TickMs = 20;

 signals:
  void AnimationCompleted();

 private:
  void Tick();

  QWidget* animAtomic;
  QTimer Timer;
  int Frame = 1;
  int Ticks = 0;
};

}  // namespace vexor
