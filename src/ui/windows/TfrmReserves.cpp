// SPDX-License-Identifier: GPL-3.0-or-later
// The Assign Active/Reserves dialog over the split of the zone's stacks.
#include "ui/windows/TfrmReserves.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/controls/TUnitListBox.h"
#include "ui/controls/ValueBar.h"

namespace vexor {

namespace {

const QColor Silver(192, 192, 192);

}  // namespace

// Works on its own copy of the assignment, so the caller's stays unchanged until it reads
// Assignment(). The lists are filled here once; showEvent only sets the focus.
TfrmReserves::TfrmReserves(const TGame&, const TAssignReserves& assignment, QWidget* parent)
    : QDialog(parent), Split(assignment) {
  setObjectName("frmReserves");
  setWindowTitle(tr("Assign Active/Reserves"));
  setFixedSize(432, 300);

  lbActive = new TUnitListBox(this);
  lbActive->setObjectName("lbActive");
  lbReserves = new TUnitListBox(this);
  lbReserves->setObjectName("lbReserves");
  for (TUnitListBox* list : {lbActive, lbReserves}) list->SetSelectColor(Silver);
  scroll = new QScrollBar(Qt::Horizontal, this);
  scroll->setObjectName("scroll");
  scroll->setPageStep(5);
  // Nothing can be scrolled until SelectRow gives the bar the range of a row.
  scroll->setRange(0, 0);
  MakeValueBar(*scroll);
  pbOK = new QPushButton(tr("&OK"), this);
  pbOK->setObjectName("pbOK");
  pbOK->setDefault(true);
  pbCancel = new QPushButton(tr("&Cancel"), this);
  pbCancel->setObjectName("pbCancel");

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(tr("Active Units:"), this), 0, 0);
  lists->addWidget(new QLabel(tr("Reserves:"), this), 0, 1);
  lists->addWidget(lbActive, 1, 0);
  lists->addWidget(lbReserves, 1, 1);
  lists->addWidget(scroll, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pbOK);
  buttons->addWidget(pbCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  // The row signal also comes from the keyboard and from the code's own setCurrentRow, hence the
  // Updating checks in the handlers.
  connect(lbActive, &QListWidget::currentRowChanged, this, [this] { lbActiveClick(); });
  connect(lbReserves, &QListWidget::currentRowChanged, this, [this] { lbReservesClick(); });
  connect(scroll, &QScrollBar::valueChanged, this, &TfrmReserves::scrollScroll);
  connect(pbOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
  FormActivate();
}

void TfrmReserves::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  lbActive->setFocus();
}

void TfrmReserves::FormActivate() {
  // Clearing and filling can change a list's current row; the flag keeps those signals from
  // selecting rows in a half-filled dialog.
  Updating = true;
  lbActive->clear();
  lbReserves->clear();
  // Row i of both lists is row i of Split; SelectRow and scrollScroll rely on these equal indexes.
  for (int row = 0; row < static_cast<int>(Split.Rows().size()); ++row) {
    lbActive->addItem(QString::fromStdString(Split.ActiveItem(row)));
    lbReserves->addItem(QString::fromStdString(Split.ReserveItem(row)));
  }
  Updating = false;
  SelectRow(0);
}

void TfrmReserves::lbActiveClick() {
  if (!Updating) SelectRow(lbActive->currentRow());
}

void TfrmReserves::lbReservesClick() {
  if (!Updating) SelectRow(lbReserves->currentRow());
}

void TfrmReserves::SelectRow(int row) {
  // When Split refuses the row, the lists and the bar stay as they were.
  if (!Split.SelectRow(row)) return;
  Updating = true;
  lbActive->setCurrentRow(row);
  lbReserves->setCurrentRow(row);
  // The range goes first because the bar clamps its value to it: with 0 to 3 still set, a position
  // of 7 would end as 3. Either call may emit valueChanged, which without Updating would reach
  // scrollScroll and be taken as the player's own change to the split.
  scroll->setRange(Split.ScrollMin(), Split.ScrollMax());
  scroll->setValue(Split.ScrollPosition());
  Updating = false;
}

void TfrmReserves::scrollScroll(int position) {
  // Updating is tested first, so Split.Scroll is not even called for the dialog's own moves.
  if (Updating || !Split.Scroll(position)) return;
  const int row = Split.CurrentRow();
  lbActive->item(row)->setText(QString::fromStdString(Split.ActiveItem(row)));
  lbReserves->item(row)->setText(QString::fromStdString(Split.ReserveItem(row)));
}

}  // namespace vexor
