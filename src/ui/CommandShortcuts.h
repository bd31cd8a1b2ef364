// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard shortcuts for the main commands of the command bar, shown in their hints.
#pragma once

#include <QKeySequence>
#include <QString>

class QToolButton;
class QWidget;

namespace vexor {

class TfrmMain;

// The key of a command-bar button by its object name; empty for a button without one.
QKeySequence CommandShortcut(const QString& buttonName);
// What a button's hint shows: its hint, then its key in brackets when it has one.
QString HintWithShortcut(const QToolButton& button);
// Gives the main window's buttons their keys, and every window of the program F1 for its
// help.
void InstallCommandShortcuts(TfrmMain& main);
// The command bar's keys also work while the tool window (and any of its controls) has
// the focus; closing it gives the focus back to the main window.
void ShareCommandKeys(TfrmMain& main, QWidget& toolWindow);

}  // namespace vexor
