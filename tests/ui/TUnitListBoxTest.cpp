// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "DialogFixture.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/controls/TUnitListBox.h"

namespace vexor::test {
namespace {

// Checks list rows that keep a unit type and a count in one text, such as "4;2", from the
// splitting of that text up to the painted pixels. SplitItem is static and tried without a box;
// the next case goes through the current row, so it needs a row selected first. The last two cases
// show the box, because row heights and colours are checked on a laid-out, painted list.
TEST(TUnitListBoxTest, AnItemIsATypeNumberAndACountText) {
  EXPECT_EQ(TUnitListBox::SplitItem("4;2").Type, 4);
  EXPECT_EQ(TUnitListBox::SplitItem("4;2").Count, "2");
  EXPECT_EQ(TUnitListBox::SplitItem("0;3/5").Count, "3/5");
  // Type numbers end at 8, so 9 is refused just like a type that is no number; both give -1.
  EXPECT_EQ(TUnitListBox::SplitItem("9;1").Type, -1);
  EXPECT_EQ(TUnitListBox::SplitItem("x;1").Type, -1);
  // The count is kept as text and cut to ten characters: the eleventh, the last 1, is dropped.
  EXPECT_EQ(TUnitListBox::SplitItem("2;12345678901").Count, "1234567890");
}

TEST(TUnitListBoxTest, TheSelectedRowsTypeAndCountAreReadAndRewritten) {
  TUnitListBox box;
  // With no row selected the box answers -1 and 0.
  EXPECT_EQ(box.SelectedType(), -1);
  EXPECT_EQ(box.SelectedCount(), 0);
  box.addItems({"1;3", "4;2"});
  box.setCurrentRow(1);
  EXPECT_EQ(box.SelectedType(), 4);
  EXPECT_EQ(box.SelectedCount(), 2);
  // Only the count after the semicolon changes, and only in the selected row.
  box.SetSelectedCount(7);
  EXPECT_EQ(box.item(1)->text(), "4;7");
  EXPECT_EQ(box.item(0)->text(), "1;3");
}

TEST(TUnitListBoxTest, RowsAre18HighAndTheSelectionIsNavyUnlessSetOtherwise) {
  TOwnerDrawListBox box;
  EXPECT_EQ(box.SelectColor(), QColor(0, 0, 128));
  EXPECT_EQ(box.ItemHeight(), 18);
  box.addItems({"a", "b"});
  box.resize(200, 100);
  box.show();
  EXPECT_EQ(box.visualItemRect(box.item(1)).height(), 18);
  box.SetItemHeight(24);
  EXPECT_EQ(box.visualItemRect(box.item(1)).height(), 24);
}

TEST(TUnitListBoxTest, ASelectedRowReadsOnTheSelectColourWithIconNameAndCount) {
  // Black text on a light selection, white on a dark one.
  const struct { QColor Select, Ink; } cases[] = {{QColor(192, 192, 192), Qt::black}, {QColor(0, 0, 128), Qt::white}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Select.name().toStdString());
    TUnitListBox box;
    box.SetSelectColor(c.Select);
    box.addItems({"0;3/5", "2;4"});
    box.resize(220, 80);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.setCurrentRow(0);
    const QRect selected = box.visualItemRect(box.item(0));
    const QImage row = box.viewport()->grab(selected).toImage();
    const QImage other = box.viewport()->grab(box.visualItemRect(box.item(1))).toImage();
    // The grab is in device pixels: on a screen scaled by 2 the row's image is twice as wide, so
    // the limits below, given in logical pixels, are multiplied by this ratio.
    const int ratio = row.width() / selected.width();
    bool ink = false, icon = false;
    for (int x = 0; x < row.width(); ++x)
      for (int y = 0; y < row.height(); ++y) {
        const QColor p = row.pixelColor(x, y);
        // The text lies from x = 30 on and the icon in the first 18 pixels, so one cannot be taken
        // for the other.
        if (x >= 30 * ratio && p == c.Ink) ink = true;
        if (x < 18 * ratio && p != c.Select) icon = true;
      }
    EXPECT_TRUE(ink);
    EXPECT_TRUE(icon);
    // Near the right edge, past the text, only the background shows: the select colour here, white
    // on the row that is not selected.
    EXPECT_EQ(row.pixelColor(row.width() - 2, row.height() / 2), c.Select);
    EXPECT_EQ(other.pixelColor(other.width() - 2, other.height() / 2), QColor(Qt::white));
  }
}

}  // namespace
}  // namespace vexor::test
