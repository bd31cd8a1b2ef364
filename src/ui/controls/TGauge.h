// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal gauge: a bar filled to a percentage, the percentage written across it in a
// colour that stays readable on the bar and off it.
#pragma once

#include <QColor>
#include <QWidget>

namespace vexor {

class TGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TGauge(QWidget* parent = nullptr);

  int Progress() const { return ProgressValue; }
  // Kept within 0..100.
  void SetProgress(int percent);

  QColor ForeColor{0, 0, 128};  // the bar
  QColor BackColor{255, 255, 255};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int ProgressValue = 0;
};

}  // namespace vexor
