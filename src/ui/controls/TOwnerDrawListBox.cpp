// SPDX-License-Identifier: GPL-3.0-or-later
// The owner-drawn list box: selection colour, fixed row height, the form's draw handler.
#include "ui/controls/TOwnerDrawListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/controls/FixedColours.h"

namespace vexor {

namespace {

// Hands every row to the list box, which paints it whole.
class TOwnerDrawDelegate : public QStyledItemDelegate {
 public:
  explicit TOwnerDrawDelegate(TOwnerDrawListBox* box) : QStyledItemDelegate(box), Box(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    painter->setClipRect(option.rect);
    Box->PaintRow(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, Box->ItemHeight()}; }

 private:
  TOwnerDrawListBox* Box;
};

}  // namespace

TOwnerDrawListBox::TOwnerDrawListBox(QWidget* parent) : QListWidget(parent), SelectColorValue(0, 0, 128) {
  setItemDelegate(new TOwnerDrawDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setPalette([this] {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    return pal;
  }());
}

void TOwnerDrawListBox::SetSelectColor(const QColor& color) {
  SelectColorValue = color;
  viewport()->update();
}

void TOwnerDrawListBox::SetItemHeight(int height) {
  ItemHeightValue = height;
  // The fixed row height is cached by the view; a new delegate size hint needs a relayout.
  doItemsLayout();
  viewport()->update();
}

void TOwnerDrawListBox::PaintRow(QPainter& painter, const QRect& rect, int row, bool selected) {
  painter.fillRect(rect, selected ? SelectColorValue : palette().color(QPalette::Base));
  painter.setBrush(Qt::NoBrush);
  // The selected row's text reads on whatever colour a list selects with.
  painter.setPen(selected ? InkOn(SelectColorValue) : palette().color(QPalette::Text));
  painter.setFont(font());
  DrawItem(painter, rect, row, selected);
}

void TOwnerDrawListBox::DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) {
  if (OnDrawItem) OnDrawItem(painter, rect, row, selected);
}

}  // namespace vexor
