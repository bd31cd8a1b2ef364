// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that reports a click: the start-up picture and the event picture.
#pragma once

#include <QLabel>

namespace vexor {

class TClickImage : public QLabel {
  Q_OBJECT

 public:
  explicit TClickImage(QWidget* parent = nullptr) : QLabel(parent) {}

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vexor
