// SPDX-License-Identifier: GPL-3.0-or-later
// A switch drawn as a picture: the status bar's sound, music and auto-reserve toggles. It
// is a checkable button, so Tab reaches it, Space flips it and screen readers hear a
// toggle with its state; the picture shows the state as well.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vexor {

class TToggleImage : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TToggleImage(QWidget* parent = nullptr);

  void setPixmap(const QPixmap& picture);
  QPixmap pixmap() const { return Picture; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap Picture;
};

}  // namespace vexor
