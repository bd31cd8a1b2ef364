// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "DialogFixture.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmGrant.h"

namespace vexor::test {
namespace {

// Checks the dialog that passes resources from the current nation to an ally. Open sets the nation
// and its treasury before showing the dialog, because the ally list and the upper limit of the
// amount are taken from the game at that moment. OK takes the amount from the giver's Resources
// and records it in the ally's Received; Cancel leaves both alone.
class TfrmGrantTest : public TEconomyFixture {
 protected:
  void Open(TNation nation, double resources) {
    Turn(nation);
    Game.Current().Resources = resources;
    Frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frm));
  }

  TfrmGrant Frm{Game, Game};
};

TEST_F(TfrmGrantTest, OpensWithTheAlliesAndTheTreasuryAsMaximum) {
  Open(nUK, 5.0);
  EXPECT_EQ(Frm.windowTitle(), "Grant Resources");
  EXPECT_EQ(Frm.size(), QSize(406, 303));
  EXPECT_EQ(Frm.palette().color(QPalette::Window), QColor(0, 96, 0));  // dark enough for the lime titles
  // Items are nation numbers as text, and the giver is left out. Row and number can differ: row 2
  // holds "3", the USSR.
  EXPECT_EQ(Items(Frm.lbNations), QStringList({"0", "2", "3"}));
  EXPECT_EQ(Frm.lbNations->currentRow(), 0);
  EXPECT_EQ(Frm.lbNations->visualItemRect(Frm.lbNations->item(1)).height(), 24);
  EXPECT_EQ(Frm.spinResources->minimum(), 1);
  EXPECT_EQ(Frm.spinResources->maximum(), 5);
  EXPECT_EQ(Frm.spinResources->value(), 1);
  EXPECT_EQ(Frm.pbOK->text(), "&OK");
  EXPECT_TRUE(Frm.pbOK->isDefault());
  EXPECT_EQ(Frm.pbCancel->text(), "&Cancel");
  EXPECT_FALSE(Frm.imGrant->pixmap().isNull());
  QStringList labels;
  // The picture is a QLabel too and has no caption, so it is skipped.
  for (const QLabel* label : Frm.findChildren<QLabel*>())
    if (label != Frm.imGrant) {
      labels << label->text();
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
      // The game's serif at 21 pixels, smaller where the text would not fit.
      EXPECT_LE(label->font().pixelSize(), 21);
      EXPECT_GE(label->font().pixelSize(), 14);
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    }
  EXPECT_EQ(labels, QStringList({"Grant Resources To:", "How Many:"}));
}

TEST_F(TfrmGrantTest, TheAxisListsItsTwoAllies) {
  Open(nJapanOld, 9.0);
  EXPECT_EQ(Items(Frm.lbNations), QStringList({"4", "6"}));
  EXPECT_EQ(Frm.spinResources->maximum(), 9);
}

TEST_F(TfrmGrantTest, OkMovesTheAmountToTheChosenAlly) {
  Open(nUK, 5.0);
  ClickRow(Frm.lbNations, 2);
  Frm.spinResources->setValue(3);
  QTest::mouseClick(Frm.pbOK, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  // 5 - 3 = 2 remain. The ally's share appears in Received, and the USA in row 0, selected on
  // opening, gets nothing.
  EXPECT_DOUBLE_EQ(Game.State.Nations[nUK].Resources, 2.0);
  EXPECT_EQ(Game.State.Nations[nUSSR].Received, 3);
  EXPECT_EQ(Game.State.Nations[nUSA].Received, 0);
}

TEST_F(TfrmGrantTest, MoreThanTheTreasuryCannotBeTypedAndAWordNeither) {
  Open(nUK, 5.0);
  // The field opens with its text selected, so typing replaces it.
  QTest::keyClicks(Frm.spinResources, "6");
  EXPECT_EQ(Frm.spinResources->value(), 1);
  QTest::keyClicks(Frm.spinResources, "many");
  EXPECT_EQ(Frm.spinResources->value(), 1);
  QTest::mouseClick(Frm.pbOK, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Game.State.Nations[nUK].Resources, 4.0);
  EXPECT_EQ(Game.State.Nations[nUSA].Received, 1);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(TfrmGrantTest, AnEmptyFieldGrantsOne) {
  Open(nUK, 5.0);
  Frm.spinResources->setValue(4);
  // Clears the text after a value of 4 was set; Return must then grant the minimum of 1, not the
  // earlier 4, so 5 - 1 = 4 stay in the treasury.
  Frm.spinResources->clear();
  QTest::keyClick(Frm.spinResources, Qt::Key_Return);
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Game.State.Nations[nUK].Resources, 4.0);
  EXPECT_EQ(Game.State.Nations[nUSA].Received, 1);
}

TEST_F(TfrmGrantTest, TheTreasuryIsTheLimitEvenAtTheMaximum) {
  Open(nUK, 5.0);
  Frm.spinResources->setValue(5);
  QTest::mouseClick(Frm.pbOK, Qt::LeftButton);
  // The whole treasury may be given away: 5 - 5 = 0.
  EXPECT_DOUBLE_EQ(Game.State.Nations[nUK].Resources, 0.0);
  EXPECT_EQ(Game.State.Nations[nUSA].Received, 5);
}

TEST_F(TfrmGrantTest, CancelChangesNothing) {
  Open(nUK, 5.0);
  Frm.spinResources->setValue(5);
  QTest::mouseClick(Frm.pbCancel, Qt::LeftButton);
  EXPECT_EQ(Frm.result(), QDialog::Rejected);
  EXPECT_DOUBLE_EQ(Game.State.Nations[nUK].Resources, 5.0);
  EXPECT_EQ(Game.State.Nations[nUSA].Received, 0);
}

TEST_F(TfrmGrantTest, EveryOpeningStartsAtOneWithTheNewTreasury) {
  Open(nUK, 5.0);
  Frm.spinResources->setValue(4);
  QTest::mouseClick(Frm.pbOK, Qt::LeftButton);
  // The first grant left 5 - 4 = 1, so the limit drops to 1 and the 4 from the last opening must
  // not survive.
  Open(nUK, Game.Current().Resources);
  EXPECT_EQ(Frm.spinResources->maximum(), 1);
  EXPECT_EQ(Frm.spinResources->value(), 1);
}

}  // namespace
}  // namespace vexor::test
