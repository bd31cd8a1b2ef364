// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the player's manual in a QTextBrowser, opened at a window's help context.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;
class QPushButton;

namespace vexor {

class THelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent = nullptr);

  // The manual's first page, a file of the data folder.
  static QString ManualPath();
  // The section a help context number leads to; "contents" for a number without one.
  static QString ContextAnchor(int context);
  // The help context of a window, by its object name (frmMain 1, frmNewGame 2, ...); 0 for
  // a window without one.
  static int WindowContext(const QString& windowName);
  // The manual's section on the window itself, where it has one of its own within its
  // context's section ("frmSystem" ...); empty otherwise.
  static QString WindowTopic(const QString& windowName);

  // Shows the manual at the anchor (its top when empty).
  void ShowAnchor(const QString& anchor);
  // The anchor the manual stands at: the fragment of the page shown.
  QString CurrentAnchor() const;

  QTextBrowser* Browser = nullptr;
  QPushButton *pbContents = nullptr, *pbLegend = nullptr, *pbBack = nullptr, *pbClose = nullptr;
};

// Opens the one help window at a context, over `from`'s window; over the modal dialog that
// is open, if any, so that the window takes input. A topic (an anchor inside the context's
// section) is shown instead of the context's section when the manual has it.
THelpViewer& ShowHelpAt(QWidget* from, int context, const QString& topic = QString());
// The help window, once one was opened; nullptr before.
THelpViewer* OpenHelpViewer();
// F1 in any window of the program opens the help at that window's context.
void InstallHelpKey();

}  // namespace vexor
