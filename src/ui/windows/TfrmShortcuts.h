// SPDX-License-Identifier: GPL-3.0-or-later
// The Keyboard Shortcuts window (Ctrl+F1): every key of the main window, read from the
// command bar's buttons and the window's own keys as they are set, and the keys of the map
// and of the help.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QTableWidget;

namespace vexor {

class TfrmMain;

struct TShortcutRow {
  QString Key;   // as the desktop writes it: "Ctrl+S"
  QString What;  // what it does
};

class TfrmShortcuts : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmShortcuts(TfrmMain& main);

  // The rows the window lists: the command bar's keys, the main window's own, then the map's
  // and the help's.
  static std::vector<TShortcutRow> Rows(const TfrmMain& main);

  QTableWidget* lbKeys = nullptr;
};

}  // namespace vexor
