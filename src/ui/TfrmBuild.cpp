// The Build Forces placeholder.
#include "ui/TfrmBuild.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "model/Messages.h"

namespace vexor {

// Lets the player set a quantity for each offered unit type and build the lot into the active
// stack or the reserve. The constructor makes the fixed frame; showEvent reopens Forces and makes
// new spin boxes. Forces holds the choice, and the boxes write to it and read it back. Build
// closes the dialog only when the game accepts; Cancel is the default, so a stray Enter builds
// nothing.
TfrmBuild::TfrmBuild(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmBuild");
  setWindowTitle("Build Forces");
  auto* layout = new QVBoxLayout(this);
  panelUnits = new QWidget(this);
  layout->addWidget(panelUnits);
  lblLeft = new QLabel(this);
  layout->addWidget(lblLeft);
  auto* buttons = new QHBoxLayout;
  auto* pbActive = new QPushButton("Build into &Active", this);
  auto* pbReserves = new QPushButton("Build into &Reserves", this);
  auto* pbCancel = new QPushButton("&Cancel", this);
  pbCancel->setDefault(true);
  for (QPushButton* pb : {pbActive, pbReserves, pbCancel}) buttons->addWidget(pb);
  layout->addLayout(buttons);
  connect(pbActive, &QPushButton::clicked, this, [this] { Build(false); });
  connect(pbReserves, &QPushButton::clicked, this, [this] { Build(true); });
  connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBuild::showEvent(QShowEvent* event) {
  Forces.Open(Game);
  // A widget takes no second layout while it has one, so the old one goes first. Deleting it
  // leaves the row widgets alive, hence the next line. On the first showing there is no layout,
  // and deleting null does nothing.
  delete panelUnits->layout();
  qDeleteAll(panelUnits->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  Quantities.clear();
  auto* form = new QFormLayout(panelUnits);
  const std::vector<TUnitType>& offered = Forces.Offered();
  for (int row = 0; row < static_cast<int>(offered.size()); ++row) {
    const TUnitType type = offered[row];
    auto* spin = new QSpinBox(panelUnits);
    Forces.Select(row);
    spin->setRange(0, Forces.ScrollMax());
    connect(spin, &QSpinBox::valueChanged, this, [this, row, spin](int quantity) {
      Forces.Select(row);
      Forces.Scroll(quantity);
      // Shows what Forces accepted. If 5 was entered and 3 allowed, the box drops to 3 and this
      // handler runs again; setting 3 once more emits nothing, which ends the loop.
      spin->setValue(Forces.Quantity(Forces.SelectedType()));
      lblLeft->setText(QString("%1 %2").arg(Forces.AvailableResources()).arg(QString::fromStdString(Message(34))));
    });
    form->addRow(QString("%1 (%2):").arg(QString::fromStdString(UnitName(type))).arg(Forces.Cost(type)), spin);
    Quantities.push_back(spin);
  }
  lblLeft->setText(QString("%1 %2").arg(Forces.AvailableResources()).arg(QString::fromStdString(Message(34))));
  QDialog::showEvent(event);
}

void TfrmBuild::Build(bool intoReserve) {
  if (Game.BuildUnits(Forces.Chosen(), intoReserve)) accept();
}

}  // namespace vexor
