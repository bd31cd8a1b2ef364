// SPDX-License-Identifier: GPL-3.0-or-later
// The Troop Deployment window over the deployment rows.
#include "ui/windows/TfrmDeployment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "military/UnitLists.h"
#include "ui/GameSentences.h"
#include "ui/ZoneNames.h"
#include "ui/controls/TOwnerDrawListBox.h"

namespace vexor {

namespace {

// Puts the rows that FillDeployment works out from the game into two owner-drawn lists and lets a
// double click on a row go to its zone. Showing the window or making it active runs FormActivate,
// which works the rows out again and hands them to Fill. Fill stores zone, label and moves as item
// data, and DrawRow and lbForcesDblClick work from that data without asking the game. Game and
// Commands refer to the same object: the first reads, the second gives commands.
constexpr int ZoneRole = Qt::UserRole;
constexpr int LabelRole = Qt::UserRole + 1;
constexpr int MovesRole = Qt::UserRole + 2;
constexpr int TextLeft = 2;
constexpr int MovesRight = 5;

// A row's zone as the player reads it: a land zone's name, or the sea's and what is there.
QString ShownLabel(const TWorld& world, const TDeploymentRow& row) {
  QString name =
      row.Zone >= 0 && row.Zone < world.Count() ? ZoneName(world, world.Tile(row.Zone)) : ZoneName(row.Label);
  if (row.Label == " Air")
    return QCoreApplication::translate("vexor::TfrmDeployment", "%1 (aircraft)", "aircraft over a sea zone").arg(name);
  if (row.Label == " Air/Sea")
    return QCoreApplication::translate("vexor::TfrmDeployment", "%1 (aircraft and ships)",
                                       "aircraft and ships in a sea zone")
        .arg(name);
  return name;
}

// Refills the list unless it shows these rows already: a refill on activation would
// otherwise drop the row a first click on the inactive window has just pressed.
void Fill(TOwnerDrawListBox* list, const TWorld& world, const std::vector<TDeploymentRow>& rows) {
  bool same = list->count() == static_cast<int>(rows.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text().toStdString() == rows[i].Item;
  if (same) return;
  list->clear();
  for (const TDeploymentRow& row : rows) {
    auto* item = new QListWidgetItem(QString::fromStdString(row.Item), list);
    item->setData(ZoneRole, row.Zone);
    item->setData(LabelRole, ShownLabel(world, row));
    item->setData(MovesRole, QString::fromStdString(row.MovesText));
  }
}

}  // namespace

TfrmDeployment::TfrmDeployment(const TGame& game, TCommandSink& commands, QWidget* parent)
    : QDialog(parent), Game(game), Commands(commands) {
  setObjectName("frmDeployment");
  setWindowTitle(tr("Troop Deployment"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  resize(260, 420);
  lbForces = new TOwnerDrawListBox(this);
  lbForces->setObjectName("lbForces");
  lbForces->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool) { DrawRow(lbForces, p, r, row, true); };
  lbAircraft = new TOwnerDrawListBox(this);
  lbAircraft->setObjectName("lbAircraft");
  lbAircraft->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool) {
    DrawRow(lbAircraft, p, r, row, false);
  };
  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  auto* layout = new QVBoxLayout(this);
  //: how many zones the selected forces may still move
  layout->addWidget(new QLabel(tr("Forces Movement Allowance:"), this));
  layout->addWidget(lbForces, 3);
  //: aircraft not on an airfield or a carrier, lost at the end of the turn
  layout->addWidget(new QLabel(tr("Unbased Aircraft:"), this));
  layout->addWidget(lbAircraft, 1);
  layout->addWidget(pbClose, 0, Qt::AlignRight);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::hide);
  connect(lbForces, &QListWidget::itemDoubleClicked, this, &TfrmDeployment::lbForcesDblClick);
  connect(lbAircraft, &QListWidget::itemDoubleClicked, this, &TfrmDeployment::lbForcesDblClick);
}

void TfrmDeployment::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

void TfrmDeployment::changeEvent(QEvent* event) {
  // The lists follow the moves made on the map while the window was in the background.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QDialog::changeEvent(event);
}

void TfrmDeployment::FormActivate() {
  const TDeployment deployment = FillDeployment(Game.State, Game.World);
  for (TOwnerDrawListBox* list : {lbForces, lbAircraft}) list->setUpdatesEnabled(false);
  Fill(lbForces, Game.World, deployment.Forces);
  Fill(lbAircraft, Game.World, deployment.Aircraft);
  for (TOwnerDrawListBox* list : {lbForces, lbAircraft}) list->setUpdatesEnabled(true);
}

void TfrmDeployment::DrawRow(TOwnerDrawListBox* list, QPainter& painter, const QRect& rect, int row, bool withMoves) {
  const QListWidgetItem* item = list->item(row);
  if (!item) return;
  // Label and moves share one rectangle. In a row 200 pixels wide starting at 0, the label begins
  // at 2 and the moves end 5 pixels short of the right edge.
  const QRect text = rect.adjusted(TextLeft, 0, -MovesRight, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, item->data(LabelRole).toString());
  if (withMoves) painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, item->data(MovesRole).toString());
}

void TfrmDeployment::lbForcesDblClick(QListWidgetItem* item) {
  if (!item) return;
  Commands.Execute(cmd::GoToZone{item->data(ZoneRole).toInt()});
  hide();
}

}  // namespace vexor
