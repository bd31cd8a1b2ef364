// SPDX-License-Identifier: GPL-3.0-or-later
// The Fact Box: a few lines of historical background, closed by a click anywhere on it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace vexor {

class TfrmZoom : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmZoom(QWidget* parent = nullptr);

  // Empties the text, adds the lines and lets them flow as one paragraph; with a context,
  // each line is shown in the interface's language.
  void FillLines(const std::vector<std::string>& lines, const char* context = nullptr);
  // FillLines, then shown modally; the dialog's result.
  int ShowLines(const std::vector<std::string>& lines, const char* context = nullptr);

  QPlainTextEdit* memoZoom;
  QPushButton* pbClose;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A click on the form, on the text or on Close closes the box with the OK result.
  void FormClick();
};

}  // namespace vexor
