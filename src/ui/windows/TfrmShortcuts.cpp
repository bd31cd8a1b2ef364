// SPDX-License-Identifier: GPL-3.0-or-later
// The Keyboard Shortcuts window.
#include "ui/windows/TfrmShortcuts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/windows/TfrmMain.h"

namespace vexor {

namespace {
// Gathers the main window's keys into rows of key and meaning and shows them in a read-only table.
// Rows reads the shortcuts from the live buttons and actions, so a changed shortcut needs no edit
// here, and adds fixed rows for keys that belong to neither. The constructor calls Rows once, so
// an open window keeps the keys as they were when it was made.
QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }
}  // namespace

std::vector<TShortcutRow> TfrmShortcuts::Rows(const TfrmMain& main) {
  std::vector<TShortcutRow> rows;
  // The command bar in its own order, left to right and top to bottom.
  std::vector<const QToolButton*> buttons;
  for (const QToolButton* button : main.panelToolbar->findChildren<QToolButton*>())
    if (!button->shortcut().isEmpty()) buttons.push_back(button);
  // findChildren follows the object tree, not the screen, so the buttons are sorted by position.
  // The pair compares x first and y only on a tie: a button at (0, 30) comes before one at (40,
  // 0), which lists the bar column by column.
  std::sort(buttons.begin(), buttons.end(), [](const QToolButton* a, const QToolButton* b) {
    return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
  });
  // An upper bound: the 3 are the fixed rows at the end, and actions lacking a key or a text are
  // left out.
  rows.reserve(buttons.size() + main.actions().size() + 3);
  for (const QToolButton* button : buttons) rows.push_back({KeyText(button->shortcut()), button->toolTip()});
  // Removing the mnemonic mark works on a copy of the text, so the action keeps its own: "&Save"
  // is listed as "Save".
  for (const QAction* action : main.actions())
    if (!action->shortcut().isEmpty() && !action->text().isEmpty())
      rows.push_back({KeyText(action->shortcut()), action->text().remove('&')});
  rows.push_back({KeyText(QKeySequence(Qt::Key_F1)), tr("Help on the window in front; on the map, its legend")});
  rows.push_back({tr("Arrow keys"), tr("Move the map's cursor to the next zone that way")});
  rows.push_back({tr("Enter or Space"), tr("Click the zone under the map's cursor")});
  return rows;
}

TfrmShortcuts::TfrmShortcuts(TfrmMain& main) : QDialog(&main) {
  setObjectName("frmShortcuts");
  setWindowTitle(tr("Keyboard Shortcuts"));
  const std::vector<TShortcutRow> rows = Rows(main);
  lbKeys = new QTableWidget(static_cast<int>(rows.size()), 2, this);
  lbKeys->setObjectName("lbKeys");
  lbKeys->setHorizontalHeaderLabels({tr("Key"), tr("What it does")});
  lbKeys->verticalHeader()->hide();
  lbKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbKeys->setSelectionBehavior(QAbstractItemView::SelectRows);
  lbKeys->setWordWrap(false);
  lbKeys->verticalHeader()->setDefaultSectionSize(lbKeys->fontMetrics().height() + 8);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    // The table takes ownership of the items.
    lbKeys->setItem(row, 0, new QTableWidgetItem(rows[row].Key));
    lbKeys->setItem(row, 1, new QTableWidgetItem(rows[row].What));
  }
  lbKeys->resizeColumnsToContents();
  lbKeys->horizontalHeader()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
  // The standard Close button has the reject role, so it arrives as rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbKeys);
  layout->addWidget(buttons);
  // Measured after the columns are fitted to their contents, so the window starts wide enough for
  // them. The width is at least 420 and the height at most 640: 30 rows of 24 pixels would ask for
  // 720 + 120 = 840 and get 640, and the table scrolls.
  const int width = lbKeys->horizontalHeader()->length() + lbKeys->frameWidth() * 2 + 40;
  resize(std::max(width, 420), std::min(640, lbKeys->verticalHeader()->length() + 120));
}

}  // namespace vexor
