// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that the Production and Current Score charts share.
#include "ui/controls/ChartSetup.h"

#include <QAbstractAxis>
#include <QChart>
#include <QValueAxis>
#include <cmath>

namespace vexor {

double NiceStep(double range) {
  if (range <= 5) return 1;
  const double rough = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  return 10 * power;
}

void ClearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    // The chart deletes an axis's drawing later, from the event loop at the level where it
    // was removed: inside a dialog's exec() that is only after the dialog has closed, so
    // its labels and grid lines would stay on the screen beside the new axis's. Hidden
    // first, they are gone at once.
    axis->hide();
    chart->removeAxis(axis);
    delete axis;
  }
}

int UpperWithHeadRoom(int lower, int upper) {
  return upper + std::max(1, static_cast<int>(std::ceil((upper - lower) * 0.08)));
}

QValueAxis* ValueAxis(double lower, double upper) {
  auto* axis = new QValueAxis;
  axis->setLabelFormat("%d");
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setRange(lower, upper);
  axis->setTickInterval(NiceStep(upper - lower));
  return axis;
}

}  // namespace vexor
