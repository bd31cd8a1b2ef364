// SPDX-License-Identifier: GPL-3.0-or-later
// A frame drawn around the control that has the keyboard focus, for the controls whose
// own look does not show it: the command bar's tool buttons, the status bar's switches and
// every slider and value bar. Black under white dashes, like the map's zone cursor, so it
// is seen on light and dark colours alike.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vexor {

class TFocusRing : public QWidget {
  Q_OBJECT

 public:
  // Controls that get a ring while they have the focus.
  static bool Wants(const QWidget* widget);
  // From now on the focused control of every window of the program gets its ring.
  static void InstallForApplication();

  // The ring around target (laid over it, on its parent), or hidden without one.
  void Follow(QWidget* target);
  QWidget* Target() const { return FollowedWidget; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TFocusRing(QWidget* parent);
  void Place();

  QPointer<QWidget> FollowedWidget;
  friend class TFocusRings;
};

// The ring of the program's windows, following QApplication's focus.
class TFocusRings : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  TFocusRing* Ring() const { return RingWidget; }
  void FocusChanged(QWidget* now);

 private:
  QPointer<TFocusRing> RingWidget;
};

}  // namespace vexor
