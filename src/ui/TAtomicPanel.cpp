// The atomic-blast panel.
#include "ui/TAtomicPanel.h"

#include <QEventLoop>
#include <QPainter>

#include "model/WorldData.h"
#include "ui/Art.h"

namespace vexor {

namespace {

const QColor Maroon(128, 0, 0);

// The blast's frame: one of the strip's seven pictures, side by side on maroon.
class TBlastFrame : public QWidget {
 public:
  explicit TBlastFrame(QWidget* parent)
      : QWidget(parent),
        Strip(ArtPixmap("animAtomic", QSize(ArtAtomicFrameSize * TAtomicPanel::Frames, ArtAtomicFrameSize))) {}
  // Counted from 1, so frame 1 is cut from the strip's left edge.
  int Frame = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Strip.isNull()) return;
    const qreal ratio = Strip.devicePixelRatio();
    // The source rectangle of a pixmap is measured in its own pixels, not in the widget's units.
    // At a ratio of 2, frame 3 therefore starts four frame sizes from the left.
    const qreal side = ArtAtomicFrameSize * ratio;
    QPainter p(this);
    p.drawPixmap(QRectF(rect()), Strip, QRectF((Frame - 1) * side, 0, side, side));
  }

 private:
  QPixmap Strip;
};

}  // namespace

TAtomicPanel::TAtomicPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("panelAtomic");
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Maroon);
  setPalette(pal);
  setGeometry(AtomicPanelRect.Left, AtomicPanelRect.Top, AtomicPanelRect.Width, AtomicPanelRect.Height);
  animAtomic = new TBlastFrame(this);
  animAtomic->setObjectName("animAtomic");
  animAtomic->setGeometry(AtomicAnimationRect.Left, AtomicAnimationRect.Top, AtomicAnimationRect.Width,
                          AtomicAnimationRect.Height);
  Timer.setInterval(TickMs);
  connect(&Timer, &QTimer::timeout, this, &TAtomicPanel::Tick);
  hide();
}

void TAtomicPanel::Play(const QRect& rect) {
  setGeometry(rect);
  // The picture keeps its size and is centred; if rect is smaller than the picture, the offsets
  // turn negative and the panel's edges crop it.
  animAtomic->move((rect.width() - animAtomic->width()) / 2, (rect.height() - animAtomic->height()) / 2);
  // The counters still hold the end of the last blast, so each run has to start them again. The
  // widget that paints has a Frame of its own, which must be set along with this one.
  Frame = 1;
  Ticks = 0;
  static_cast<TBlastFrame*>(animAtomic)->Frame = Frame;
  show();
  raise();
  // The rules wait for the blast; only its frames and other timers run meanwhile.
  QEventLoop loop;
  // Connected before the timer starts, so the signal that ends the loop cannot be missed. The
  // connection goes when the local loop is destroyed.
  connect(this, &TAtomicPanel::AnimationCompleted, &loop, &QEventLoop::quit);
  Timer.start();
  // Timer and paint events still run here, so the frames advance, while clicks and keys are held
  // back until the loop has ended.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  hide();
}

void TAtomicPanel::Tick() {
  // A frame changes on its 15th tick: 15 ticks of 20 ms make about 300 ms a frame, or 2.1 s for
  // all seven.
  if (++Ticks < FrameDelay) return;
  Ticks = 0;
  // After frame 7 the count becomes 8 and the test fails; the painting widget still holds 7, so no
  // picture beyond the strip's end is drawn.
  if (++Frame <= Frames) {
    static_cast<TBlastFrame*>(animAtomic)->Frame = Frame;
    animAtomic->update();
    return;
  }
  Timer.stop();
  emit AnimationCompleted();
}

}  // namespace vexor
