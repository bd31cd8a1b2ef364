// The Unit List placeholder.
#include "ui/TfrmUnitList.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "military/UnitLists.h"
#include "model/Messages.h"
#include "ui/FlagBitmaps.h"
#include "ui/TIconPalette.h"

namespace vexor {

// Builds a list that stays on top of other windows, with a Close button that merely hides it, so
// the object can be shown again. The constructor leaves the list empty; FillUnitList has to be
// called whenever the selected zone or its units change.
TfrmUnitList::TfrmUnitList(TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmUnitList");
  setWindowTitle("Unit List");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  lbUnits = new QListWidget(this);
  lbUnits->setMinimumSize(220, 260);
  layout->addWidget(lbUnits);
  auto* pbClose = new QPushButton("&Close", this);
  connect(pbClose, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(pbClose, 0, Qt::AlignRight);
}

void TfrmUnitList::FillUnitList() {
  // Cleared before the zone is checked, so that losing the selection also removes the old zone's
  // units.
  lbUnits->clear();
  const TVexorTileBase* zone = Game.SelectedTile();
  if (!zone) return;
  LoadFlagBitmaps();
  // The qualifier is needed: inside this method the plain name would find the member itself, not
  // the function that makes the rows.
  for (const TUnitListRow& row : vexor::FillUnitList(Game.State, *zone)) {
    const QPixmap* icon = TIconPalette::Instance().UnitIcon(row.Type, row.IconSide);
    // Giving the list as parent adds the item to it and makes the list its owner, so clear()
    // deletes it.
    auto* item = new QListWidgetItem(QString::fromStdString(row.Caption + " " + row.CountText), lbUnits);
    item->setIcon(QIcon(row.ShowFlag ? *FlagBitmap(row.Nation) : *icon));
  }
}

}  // namespace vexor
