// SPDX-License-Identifier: GPL-3.0-or-later
// The Unit List window over the zone's unit rows.
#include "ui/windows/TfrmUnitList.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/Game.h"
#include "military/UnitLists.h"
#include "ui/Translations.h"
#include "ui/controls/TIconPalette.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/media/FlagBitmaps.h"

namespace vexor {

namespace {

// Pixel offsets within a row: the flag starts at 0, the icon at 30 and the name at 60, while the
// count ends 5 short of the right edge.
constexpr int IconLeft = 30;
constexpr int NameLeft = 60;
constexpr int CountRight = 5;

// Fits a picture into the row's height, so that the next row does not cut it.
void DrawFitted(QPainter& painter, const QRect& rect, int left, const QPixmap& picture) {
  // The size is in logical pixels, so a picture 40 pixels high with a device pixel ratio of 2
  // counts as 20.
  const QSize natural = picture.deviceIndependentSize().toSize();
  const int room = rect.height() - 1;
  // Pictures are only shrunk, never enlarged. In a row 20 high there is room for 19, so a 24 by 38
  // picture becomes 12 by 19, while one 16 high keeps its size.
  const QSize size =
      natural.height() > room ? natural.scaled(QSize(natural.width(), room), Qt::KeepAspectRatio) : natural;
  painter.drawPixmap(QRect(QPoint(rect.left() + left, rect.top() + (rect.height() - size.height()) / 2), size),
                     picture);
}

}  // namespace

TfrmUnitList::TfrmUnitList(const TGame& game, QWidget* parent) : QDialog(parent), Game(game) {
  setObjectName("frmUnitList");
  setWindowTitle(tr("Unit List"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  resize(260, 320);
  lbUnits = new TOwnerDrawListBox(this);
  lbUnits->setObjectName("lbUnits");
  lbUnits->SetSelectColor(QColor(0, 128, 64));
  // The list calls back here for the painting of a row, so the item text itself is never what the
  // player reads.
  lbUnits->OnDrawItem = [this](QPainter& p, const QRect& r, int row, bool selected) {
    lbUnitsDrawItem(p, r, row, selected);
  };
  pbClose = new QPushButton(tr("&Close"), this);
  pbClose->setObjectName("pbClose");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbUnits, 1);
  layout->addWidget(pbClose, 0, Qt::AlignRight);
  // Hiding keeps the window and its rows, so it can be shown again without being rebuilt.
  connect(pbClose, &QPushButton::clicked, this, &QDialog::hide);
}

// Painting is off while the rows are replaced, so the list does not flicker through its empty
// state. It must be switched on again on every path, or the list would stay frozen.
void TfrmUnitList::FillUnitList() {
  lbUnits->setUpdatesEnabled(false);
  lbUnits->clear();
  // The free function needs its namespace in the call, because the method of the same name hides
  // it here.
  if (const TVexorTileBase* zone = Game.SelectedTile())
    for (const TUnitListRow& row : vexor::FillUnitList(Game.State, *zone))
      lbUnits->addItem(QString::fromStdString(row.Item));
  lbUnits->setUpdatesEnabled(true);
}

// Each item's text is an encoded row that UnitListRowFromItem turns back into nation, type,
// caption and count. Whatever writes the items must therefore keep to the form this function
// reads.
void TfrmUnitList::lbUnitsDrawItem(QPainter& painter, const QRect& rect, int row, bool) {
  const QListWidgetItem* item = lbUnits->item(row);
  if (!item) return;
  const TUnitListRow unit = UnitListRowFromItem(Game.State, item->text().toStdString());
  LoadFlagBitmaps();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A flag or icon that is not found leaves its column blank; the name still starts at the same
  // place.
  if (unit.ShowFlag)
    if (const QPixmap* flag = FlagBitmap(unit.Nation)) DrawFitted(painter, rect, 0, *flag);
  if (const QPixmap* icon = TIconPalette::Instance().UnitIcon(unit.Type, unit.IconSide))
    DrawFitted(painter, rect, IconLeft, *icon);
  // Name and count share one rectangle, aligned to opposite sides. In a row 200 wide it runs from
  // 60 for 135 pixels, and a very long name would run into the count.
  const QRect text = rect.adjusted(NameLeft, 0, -CountRight, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, GameText(unit.Caption));
  painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(unit.CountText));
}

}  // namespace vexor
