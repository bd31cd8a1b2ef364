// SPDX-License-Identifier: GPL-3.0-or-later
// The results strip.
#include "ui/controls/TResultsStrip.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/FixedColours.h"

namespace vexor {

namespace {

constexpr int Margin = 6;

}  // namespace

TResultsStrip::TResultsStrip(QWidget* parent) : QFrame(parent), Text(new QLabel(this)) {
  setObjectName("stripResults");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Dark text on the light panel of the status bar, whatever the desktop's palette.
  setAutoFillBackground(true);
  FixWindowColours(*this, Qt::black, QColor(240, 240, 232));
  Text->setObjectName("lblResults");
  // A line holding markup characters is shown as written, not read as rich text.
  Text->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Margin, 3, Margin, 3);
  layout->addWidget(Text);
  hide();
  // The strip places itself, so it has to hear of the parent's resizes to keep its corner.
  if (parent) parent->installEventFilter(this);
}

void TResultsStrip::Add(const QString& line) {
  Texts << line;
  while (Texts.size() > Lines) Texts.removeFirst();
  Text->setText(Texts.join('\n'));
  // Placing comes after the text is set, since the new line may change the size hint.
  Place();
  show();
  raise();
}

void TResultsStrip::Clear() {
  Texts.clear();
  Text->clear();
  hide();
}

bool TResultsStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) Place();
  return QFrame::eventFilter(watched, event);
}

void TResultsStrip::Place() {
  const QWidget* over = parentWidget();
  if (!over) return;
  adjustSize();
  // A parent 300 wide leaves at most 288, so a long line cannot push the strip past the right
  // edge.
  const int width = std::min(sizeHint().width(), over->width() - 2 * Margin);
  resize(width, sizeHint().height());
  // The height is the one just set, so this must follow the resize: a parent 400 high and a strip
  // 50 high give a top of 344.
  move(Margin, over->height() - height() - Margin);
}

}  // namespace vexor
