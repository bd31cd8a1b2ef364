// The Troop Deployment placeholder.
#include "ui/TfrmDeployment.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "military/UnitLists.h"

namespace vexor {

// Shows two lists, forces with moves left and aircraft without a base, and jumps to a zone on a
// double click. Refill runs whenever the window is shown and stores each row's zone number in the
// item, where GoTo reads it back. Closing only hides the window, so it can be shown again.
TfrmDeployment::TfrmDeployment(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmDeployment");
  setWindowTitle("Troop Deployment");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Forces Movement Allowance:", this));
  lbForces = new QListWidget(this);
  layout->addWidget(lbForces);
  layout->addWidget(new QLabel("Unbased Aircraft:", this));
  lbAircraft = new QListWidget(this);
  layout->addWidget(lbAircraft);
  auto* pbClose = new QPushButton("&Close", this);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(pbClose, 0, Qt::AlignRight);
  connect(lbForces, &QListWidget::itemDoubleClicked, this, &TfrmDeployment::GoTo);
  connect(lbAircraft, &QListWidget::itemDoubleClicked, this, &TfrmDeployment::GoTo);
}

void TfrmDeployment::showEvent(QShowEvent* event) {
  Refill();
  QDialog::showEvent(event);
}

// The rows are a snapshot from the last showing; moves made while the window stays open do not
// appear.
void TfrmDeployment::Refill() {
  const TDeployment deployment = FillDeployment(Game.State, Game.World);
  const auto fill = [](QListWidget* list, const std::vector<TDeploymentRow>& rows) {
    list->clear();
    for (const TDeploymentRow& row : rows) {
      // Naming the list as parent both appends the item and hands over its ownership, so clear()
      // deletes it later.
      auto* item = new QListWidgetItem(QString::fromStdString(row.Label + "   " + row.MovesText), list);
      item->setData(Qt::UserRole, row.Zone);
    }
  };
  fill(lbForces, deployment.Forces);
  fill(lbAircraft, deployment.Aircraft);
}

void TfrmDeployment::GoTo(QListWidgetItem* item) {
  Game.GoToZone(item->data(Qt::UserRole).toInt());
  hide();
}

}  // namespace vexor
