// SPDX-License-Identifier: GPL-3.0-or-later
// The tool button that keeps its caption whole.
#include "ui/controls/WholeCaption.h"

#include <QEvent>
#include <QMetaObject>
#include <QToolButton>
#include <algorithm>

namespace vexor {

namespace {

class TWholeCaption : public QObject {
 public:
  explicit TWholeCaption(QToolButton& button) : QObject(&button), Button(button), Narrowest(button.width()) {
    button.installEventFilter(this);
    // A new caption asks the button's parent for a new layout; the button has no event.
    if (button.parentWidget()) button.parentWidget()->installEventFilter(this);
    Fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((watched == &Button && (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::Polish)) ||
        (watched == Button.parentWidget() && type == QEvent::LayoutRequest))
      // Once the button has taken the change in: its size hint is the new one then.
      QMetaObject::invokeMethod(this, &TWholeCaption::Fit, Qt::QueuedConnection);
    return false;
  }

 private:
  void Fit() { Button.resize(std::max(Narrowest, Button.sizeHint().width()), Button.height()); }

  QToolButton& Button;
  int Narrowest;
};

}  // namespace

void KeepCaptionWhole(QToolButton& button) { new TWholeCaption(button); }

}  // namespace vexor
