// SPDX-License-Identifier: GPL-3.0-or-later
// The gauge.
#include "ui/controls/TGauge.h"

#include <QPainter>
#include <algorithm>

namespace vexor {

// Paints a bar and its percentage, writing the number twice, clipped first to the filled part and
// then to the rest, so a digit lying across the bar's end changes colour there.
TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetProgress(int percent) {
  const int value = std::clamp(percent, 0, 100);
  if (value == ProgressValue) return;
  ProgressValue = value;
  update();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The division rounds down: 198 pixels at 33 percent give 65, and the rest takes the other 133,
  // so the two parts meet without a gap.
  const int filled = inside.width() * ProgressValue / 100;
  const QRect bar(inside.topLeft(), QSize(filled, inside.height()));
  const QRect rest(inside.left() + filled, inside.top(), inside.width() - filled, inside.height());
  p.fillRect(bar, ForeColor);
  p.fillRect(rest, BackColor);
  const QString text = QString::number(ProgressValue) + "%";
  // The text in the background colour on the bar, in the bar's colour off it.
  p.setClipRect(bar);
  p.setPen(BackColor);
  p.drawText(inside, Qt::AlignCenter, text);
  p.setClipRect(rest);
  p.setPen(ForeColor);
  p.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace vexor
