// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic-blast panel.
#include "ui/media/TAtomicPanel.h"

#include <QEventLoop>

#include "model/WorldData.h"
#include "ui/NamedColours.h"
#include "ui/media/Art.h"
#include "ui/media/TAnimationExplosion.h"

namespace vexor {

TAtomicPanel::TAtomicPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("panelAtomic");
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Maroon);
  setPalette(pal);
  setGeometry(AtomicPanelRect.Left, AtomicPanelRect.Top, AtomicPanelRect.Width, AtomicPanelRect.Height);
  animAtomic = new TAnimationExplosion(this);
  animAtomic->setObjectName("animAtomic");
  animAtomic->move(AtomicAnimationRect.Left, AtomicAnimationRect.Top);
  // The strip is drawn for the first blast: most games never see one.
  animAtomic->resize(ArtAtomicFrameSize, ArtAtomicFrameSize);
  animAtomic->SetFrames(Frames);
  animAtomic->SetFrameDelay(FrameDelay);
  animAtomic->SetTransparentColor(Maroon);
  animAtomic->SetParticles(Particles);
  animAtomic->OnAnimationCompleted = [this] { emit AnimationCompleted(); };
  hide();
}

void TAtomicPanel::Play(const QRect& rect) {
  if (animAtomic->Bitmap().isNull())
    animAtomic->SetBitmap(ArtPixmap("animAtomic", QSize(ArtAtomicFrameSize * Frames, ArtAtomicFrameSize)).toImage());
  setGeometry(rect);
  animAtomic->move((rect.width() - animAtomic->width()) / 2, (rect.height() - animAtomic->height()) / 2);
  show();
  raise();
  // The rules wait for the blast; only its frames and other timers run meanwhile.
  QEventLoop loop;
  connect(this, &TAtomicPanel::AnimationCompleted, &loop, &QEventLoop::quit);
  animAtomic->Start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  hide();
}

}  // namespace vexor
