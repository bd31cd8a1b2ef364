// SPDX-License-Identifier: GPL-3.0-or-later
// A frame animation with sparks: each paint scatters coloured pixels over the frame's figure,
// and every tick repaints, so the sparks flicker between frame changes.
#pragma once

#include <QColor>
#include <QRandomGenerator>
#include <cstdint>

#include "ui/media/TAnimation.h"

namespace vexor {

class TAnimationExplosion : public TAnimation {
  Q_OBJECT

 public:
  explicit TAnimationExplosion(QWidget* parent = nullptr);

  void SetParticleColor(const QColor& color) { Color = color; }
  const QColor& ParticleColor() const { return Color; }
  void SetParticles(int16_t count) { Count = count; }
  int16_t Particles() const { return Count; }

 protected:
  void TickBetweenFrames() override { update(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor Color{255, 0, 0};
  int16_t Count = 25;
  // The sparks are a look only: their places come from a generator of their own.
  QRandomGenerator Sparks;
};

}  // namespace vexor
