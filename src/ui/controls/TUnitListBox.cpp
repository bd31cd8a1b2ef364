// SPDX-License-Identifier: GPL-3.0-or-later
// The unit list box's rows: icon, name and count.
#include "ui/controls/TUnitListBox.h"

#include <QPainter>
#include <algorithm>

#include "model/Messages.h"
#include "ui/Translations.h"
#include "ui/controls/TIconPalette.h"

namespace vexor {

namespace {

constexpr int NameLeft = 30;
constexpr int CountRight = 5;
constexpr int CountLength = 10;

}  // namespace

TUnitListBox::TUnitListBox(QWidget* parent) : TOwnerDrawListBox(parent) {
  // Both signals lead to ReadRows, so the screen reader's text follows rows added and texts
  // changed later, whoever changes them.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { ReadRows(first, last); });
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) { ReadRows(from.row(), to.row()); });
}

void TUnitListBox::SetRowReading(TRowReading reading) {
  Reading = std::move(reading);
  // Rows already listed are read again with the new wording; an empty list gives the range 0 to
  // -1, and the loop does not run.
  ReadRows(0, count() - 1);
}

void TUnitListBox::ReadRows(int first, int last) {
  // Setting the accessible text makes the model emit dataChanged, which calls back here; the flag
  // ends that call at once instead of recursing.
  if (SettingReadings) return;
  SettingReadings = true;
  for (int row = std::max(first, 0); row <= last && row < count(); ++row) {
    QListWidgetItem* it = item(row);
    const TUnitItem unit = SplitItem(it->text());
    if (unit.Type < 0) {
      it->setData(Qt::AccessibleTextRole, QVariant());
      continue;
    }
    const QString name = GameText(UnitName(static_cast<TUnitType>(unit.Type)));
    it->setData(Qt::AccessibleTextRole,
                Reading ? Reading(name, unit.Count.toInt())
                        : tr("%1: %2", "a unit type's name and its count in a list").arg(name, unit.Count));
  }
  SettingReadings = false;
}

// "4;2" gives type 4 and count "2", a bare "4" gives type 4 and an empty count, and "x;2" keeps
// the count but leaves the type at -1.
TUnitListBox::TUnitItem TUnitListBox::SplitItem(const QString& text) {
  TUnitItem item;
  const qsizetype at = text.indexOf(';');
  bool ok = false;
  const int type = (at < 0 ? text : text.left(at)).trimmed().toInt(&ok);
  // The type is used to look up names and icons, so a number outside the table counts as no type.
  if (ok && type >= 0 && type < UnitTypeCount) item.Type = type;
  item.Count = at < 0 ? QString() : text.mid(at + 1).left(CountLength);
  return item;
}

int TUnitListBox::SelectedType() const {
  const QListWidgetItem* item = currentItem();
  return item ? SplitItem(item->text()).Type : -1;
}

int TUnitListBox::SelectedCount() const {
  const QListWidgetItem* item = currentItem();
  return item ? SplitItem(item->text()).Count.toInt() : 0;
}

void TUnitListBox::SetSelectedCount(int count) {
  QListWidgetItem* item = currentItem();
  if (!item) return;
  // The new text sets off dataChanged, and the row's reading is renewed with it.
  item->setText(QString("%1;%2").arg(SplitItem(item->text()).Type).arg(count));
}

void TUnitListBox::DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) {
  // The form's handler goes first: the icon and texts lie over what it drew, and use the font and
  // pen it leaves set.
  TOwnerDrawListBox::DrawItem(painter, rect, row, selected);
  const QListWidgetItem* it = item(row);
  if (!it) return;
  const TUnitItem unit = SplitItem(it->text());
  // A row that names no unit type has no icon and no name to show.
  if (unit.Type < 0) return;
  if (const QPixmap* icon = TIconPalette::Instance().UnitIcon(unit.Type, IconKindSelf)) {
    // The 21-pixel icon is fitted into the row so that it is not cut by the next one.
    const int side = std::min(rect.height(), UnitIconSize);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A row 18 high gets an 18-pixel icon at its top; one 30 high gets the full 21 pixels, 4 below
    // the top.
    painter.drawPixmap(QRect(rect.left(), rect.top() + (rect.height() - side) / 2, side, side), *icon);
  }
  const QRect text = rect.adjusted(NameLeft, 0, -CountRight, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, Caption(unit.Type));
  painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, unit.Count);
}

QString TUnitListBox::Caption(int type) {
  return tr("%1:", "a unit type's name before its count").arg(GameText(UnitName(static_cast<TUnitType>(type))));
}

}  // namespace vexor
