// The Assign Active/Reserves placeholder.
#include "ui/TfrmReserves.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "model/Messages.h"

namespace vexor {

// Offers one spin box for each row of the assignment and passes every change straight on to Split,
// the dialog's own copy. Cancel does not undo those changes, so the caller must take Assignment()
// only when the dialog was accepted.
TfrmReserves::TfrmReserves(TGame&, const TAssignReserves& assignment, QWidget* parent)
    : QDialog(parent), Split(assignment) {
  setObjectName("frmReserves");
  setWindowTitle("Assign Active/Reserves");
  auto* layout = new QFormLayout(this);
  layout->addRow(new QLabel("Reserves:", this));
  for (int row = 0; row < static_cast<int>(Split.Rows().size()); ++row) {
    const TAssignRow& r = Split.Rows()[row];
    auto* spin = new QSpinBox(this);
    // The range must come before the value: a new spin box ends at 99 and would cut a reserve of
    // 150 down to that.
    spin->setRange(0, r.Total);
    spin->setValue(r.Reserve);
    // Connected after setValue, so that filling in the starting value does not run Scroll.
    connect(spin, &QSpinBox::valueChanged, this, [this, row](int reserve) {
      // Scroll is given no row, so the row has to be selected first.
      Split.SelectRow(row);
      Split.Scroll(reserve);
    });
    layout->addRow(QString::fromStdString(UnitName(r.Type)) + ":", spin);
    Reserves.push_back(spin);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(buttons);
}

}  // namespace vexor
