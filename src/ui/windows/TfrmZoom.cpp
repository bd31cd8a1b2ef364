// SPDX-License-Identifier: GPL-3.0-or-later
// The Fact Box.
#include "ui/windows/TfrmZoom.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/Translations.h"
#include "ui/controls/FlattenMemo.h"

namespace vexor {

TfrmZoom::TfrmZoom(QWidget* parent)
    // No system buttons: the box is closed by a click or by Close.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmZoom");
  //: the window with a few lines of history about a picture
  setWindowTitle(tr("Fact Box"));
  setFixedSize(335, 189);

  memoZoom = new QPlainTextEdit(this);
  memoZoom->setObjectName("memoZoom");
  memoZoom->setReadOnly(true);
  memoZoom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The lines wrap at the edge: a paragraph never needs a horizontal bar.
  memoZoom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoZoom->setGeometry(8, 8, 319, 135);
  // The text is read-only and a click closes the box, so it takes no focus from Close.
  memoZoom->setFocusPolicy(Qt::NoFocus);
  memoZoom->viewport()->installEventFilter(this);

  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  pbClose->setDefault(true);
  pbClose->setGeometry(247, 151, 80, 30);
  connect(pbClose, &QPushButton::clicked, this, &TfrmZoom::FormClick);
}

void TfrmZoom::FillLines(const std::vector<std::string>& lines, const char* context) {
  memoZoom->clear();
  for (const std::string& line : lines)
    memoZoom->appendPlainText(context ? GameText(line, context) : QString::fromStdString(line));
  FlattenMemo(memoZoom);
  memoZoom->moveCursor(QTextCursor::Start);
}

int TfrmZoom::ShowLines(const std::vector<std::string>& lines, const char* context) {
  FillLines(lines, context);
  return exec();
}

void TfrmZoom::FormClick() { accept(); }

void TfrmZoom::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FormClick();
  QDialog::mouseReleaseEvent(event);
}

bool TfrmZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memoZoom->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    FormClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vexor
