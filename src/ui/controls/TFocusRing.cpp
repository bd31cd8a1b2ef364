// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus ring.
#include "ui/controls/TFocusRing.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include "ui/controls/TToggleImage.h"

namespace vexor {

namespace {

// Marks the focused tool button, slider or toggle image with a ring, a separate widget laid over
// it under the same parent. An object owned by the application hears each focus change and hands
// the widget to its one ring, or hides the ring for other widgets. The ring then follows its
// target through an event filter, placing itself again when the target moves, resizes, shows or
// hides.
constexpr int Margin = 3;  // the ring lies this far outside the control

}  // namespace

bool TFocusRing::Wants(const QWidget* widget) {
  return widget && (qobject_cast<const QToolButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
                    qobject_cast<const TToggleImage*>(widget));
}

void TFocusRing::InstallForApplication() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // The object found here is already connected, so a repeated call adds no second ring.
  if (!app || app->findChild<TFocusRings*>(QString(), Qt::FindDirectChildrenOnly)) return;
  auto* rings = new TFocusRings(app);
  QObject::connect(app, &QApplication::focusChanged, rings,
                   [rings](QWidget*, QWidget* now) { rings->FocusChanged(now); });
  // A widget may have the focus already, and no signal would come for it.
  rings->FocusChanged(QApplication::focusWidget());
}

void TFocusRings::FocusChanged(QWidget* now) {
  if (!TFocusRing::Wants(now) || !now->parentWidget()) {
    if (RingWidget) RingWidget->Follow(nullptr);
    return;
  }
  // Place uses the target's geometry, which is in its parent's coordinates, so the ring must have
  // the same parent.
  if (!RingWidget || RingWidget->parentWidget() != now->parentWidget()) {
    delete RingWidget;
    RingWidget = new TFocusRing(now->parentWidget());
  }
  RingWidget->Follow(now);
}

TFocusRing::TFocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName("FocusRing");
  // The ring covers the control, so clicks must pass through to it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TFocusRing::Follow(QWidget* target) {
  if (FollowedWidget) FollowedWidget->removeEventFilter(this);
  FollowedWidget = target;
  if (!target) {
    hide();
    return;
  }
  target->installEventFilter(this);
  Place();
}

void TFocusRing::Place() {
  if (!FollowedWidget || !FollowedWidget->isVisible()) {
    hide();
    return;
  }
  // A control at (10, 10) of 20 x 20 gets a ring at (7, 7) of 26 x 26.
  setGeometry(FollowedWidget->geometry().adjusted(-Margin, -Margin, Margin, Margin));
  show();
  raise();
  update();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FollowedWidget) switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::EnabledChange:
        Place();
        break;
      default:
        break;
    }
  return QWidget::eventFilter(watched, event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The inset keeps the 3-pixel pen, which spreads one pixel to either side of the line, inside
  // the widget.
  const QRect r = rect().adjusted(1, 1, -2, -2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 3));
  p.drawRect(r);
  // White dashes over the black line keep the ring visible on dark and light grounds.
  p.setPen(QPen(Qt::white, 1, Qt::DashLine));
  p.drawRect(r);
}

}  // namespace vexor
