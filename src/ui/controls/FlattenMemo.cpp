// SPDX-License-Identifier: GPL-3.0-or-later
// Flattening multi-line texts.
#include "ui/controls/FlattenMemo.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace vexor {

namespace {

// A line end of the control is one "\n"; it stands for a carriage return and a line feed,
// each of which becomes a blank. A "\r" of its own becomes one blank.
QString Flattened(QString text) {
  text.replace("\r\n", "\n");
  text.replace('\r', ' ');
  text.replace("\n", "  ");
  text.replace(QChar::ParagraphSeparator, "  ");
  text.replace(QChar::LineSeparator, "  ");
  return text;
}

template <typename Memo>
void Flatten(Memo* memo) {
  if (!memo) return;
  const bool updates = memo->updatesEnabled();
  memo->setUpdatesEnabled(false);
  memo->setPlainText(Flattened(memo->toPlainText()));
  memo->setUpdatesEnabled(updates);
}

}  // namespace

void FlattenMemo(QPlainTextEdit* memo) { Flatten(memo); }
void FlattenMemo(QTextEdit* memo) { Flatten(memo); }

}  // namespace vexor
