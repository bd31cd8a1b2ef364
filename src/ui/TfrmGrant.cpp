// The Grant Resources placeholder.
#include "ui/TfrmGrant.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "economy/Grants.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "ui/FlagBitmaps.h"

namespace vexor {

// Lets the player choose a nation and an amount to grant it. Showing the dialog fills Receivers
// and the combo box in the same order, so the chosen row is the index into Receivers. The dialog
// closes only when the game accepts the grant.
TfrmGrant::TfrmGrant(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmGrant");
  setWindowTitle("Grant Resources");
  auto* layout = new QFormLayout(this);
  lbNations = new QComboBox(this);
  spinAmount = new QSpinBox(this);
  layout->addRow(lbNations);
  layout->addRow(QString::fromStdString(Message(34)) + ":", spinAmount);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // This is -1 when there is no nation to choose, and OK then does nothing.
    const int row = lbNations->currentIndex();
    if (row >= 0 && row < static_cast<int>(Receivers.size()) && Game.Grant(Receivers[row], spinAmount->value()))
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(buttons);
}

void TfrmGrant::showEvent(QShowEvent* event) {
  Receivers = GrantReceivers(Game);
  lbNations->clear();
  LoadFlagBitmaps();
  for (TNation nation : Receivers)
    lbNations->addItem(QIcon(*FlagBitmap(nation)), QString::fromStdString(NationName(nation)));
  // Keeps the range valid: a maximum of 0 gives 1 to 1, and 12 gives 1 to 12.
  spinAmount->setRange(1, std::max(1, GrantMaximum(Game)));
  QDialog::showEvent(event);
}

}  // namespace vexor
