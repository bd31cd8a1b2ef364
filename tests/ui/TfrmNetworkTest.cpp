// SPDX-License-Identifier: GPL-3.0-or-later
// The Network Game Setup dialog: its items drawn by the nation's name, several chosen by
// clicks, the hand-over of the computer nations on OK, messages 80 and 81 that keep it
// open, and the close box that keeps what the last OK computed.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "DialogShots.h"
#include "MainWindowFixture.h"
#include "NetworkTestSupport.h"
#include "flow/NetworkFixture.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmNetwork.h"

namespace vexor::test {
namespace {

// The texts as stored in the items, not as painted: a nation's number, a tilde and its name, as in
// "4~Germany". PaintRow shows the name alone.
QStringList ItemTexts(const QListWidget* list) {
  QStringList items;
  for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

class TfrmNetworkTest : public ::testing::Test {
 protected:
  // The order of these members matters: the game has to exist before the reference to it, and both
  // before the dialog that is built on it.
  TDialogGame G;
  TGame& Game = G.Game;
  TfrmNetwork Frm{Game};
};

TEST_F(TfrmNetworkTest, CaptionLabelFixedSizeAndTheDefaultOk) {
  // The dialog fills its list from the people in the game, so they are chosen before it is shown.
  ChoosePeople(Game, {nNaziGermany, nUSA});
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "Network Game Setup");
  EXPECT_EQ(Frm.lblNations->text(), "What Nation(s) do you wish to control?");
  EXPECT_EQ(Frm.pbOK->text(), "&OK");
  EXPECT_TRUE(Frm.pbOK->isDefault());
  EXPECT_EQ(Frm.minimumSize(), Frm.maximumSize()) << "fixed size";
  EXPECT_EQ(Frm.findChildren<QPushButton*>().size(), 1) << "no cancel button";
  EXPECT_EQ(Frm.lbNations->selectionMode(), QAbstractItemView::MultiSelection);
  // Every row the game can offer fits without scrolling.
  EXPECT_GE(Frm.lbNations->viewport()->height(), NationCount * 20);
  SaveShot(Frm, "frmNetwork");
}

TEST_F(TfrmNetworkTest, TheItemsAreThePeoplesNationsDrawnByNameAtTheRowsCorner) {
  ChoosePeople(Game, {nNaziGermany, nUSA, nUSSR});
  Frm.show();
  // The rows follow the nations' numbers and not the order in which the people were chosen: the
  // USSR was named last and stands in the middle.
  EXPECT_EQ(ItemTexts(Frm.lbNations), QStringList({"0~United States", "3~USSR", "4~Germany"}));
  EXPECT_TRUE(Frm.lbNations->selectedItems().isEmpty());
  EXPECT_EQ(Frm.lbNations->visualItemRect(Frm.lbNations->item(1)).height(), 20);

  // A row is the name alone, from the row's top-left corner.
  const QRect rect(0, 0, 200, 20);
  // Neither image is cleared after it is created, so the pixels can match only if PaintRow fills
  // the whole row's background itself.
  QImage drawn(rect.size(), QImage::Format_RGB32), expected(rect.size(), QImage::Format_RGB32);
  {
    // The painters live in blocks of their own, so that they have finished before the images are
    // compared.
    QPainter p(&drawn);
    Frm.lbNations->PaintRow(p, rect, 2, false);
  }
  {
    QPainter p(&expected);
    p.fillRect(rect, Qt::white);
    p.setPen(Qt::black);
    p.setFont(Frm.lbNations->font());
    p.drawText(rect, Qt::AlignLeft | Qt::AlignTop, "Germany");
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(TfrmNetworkTest, GermanysProgramAlsoRunsTheComputerNationsTheUsasOnlyTheUsa) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  struct TCase {
    TNation Chosen;
    std::vector<TNation> Local;
  };
  // Five nations are left to the computer. Germany's program takes them all, 1 + 5 = 6, and the
  // USA's takes 1; together that is seven, with no nation run twice and none left out.
  const TCase cases[] = {
      {nNaziGermany, {nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK}},
      {nUSA, {nUSA}},
  };
  for (const TCase& c : cases) {
    Frm.show();
    PickNations(&Frm, {c.Chosen});
    EXPECT_EQ(Frm.result(), QDialog::Accepted) << c.Chosen;
    EXPECT_FALSE(Frm.isVisible()) << c.Chosen;
    EXPECT_EQ(Game.State.LocalNations, Nations(c.Local)) << c.Chosen;
    // A refusal would have left its message in the view.
    EXPECT_TRUE(G.View.Messages.empty());
  }
}

TEST_F(TfrmNetworkTest, AClickTakesANationAwayAgainAndEveryShowingStartsUnselected) {
  ChoosePeople(Game, {nNaziGermany, nUSA, nUK});
  Frm.show();
  // The rows are the USA, the UK and Germany. Clicks on 0 and 2 select the two outer ones, and the
  // second click on 0 leaves Germany.
  ClickListRow(Frm.lbNations, 0);
  ClickListRow(Frm.lbNations, 2);
  EXPECT_EQ(Frm.SelectedNations(), (std::vector<TNation>{nUSA, nNaziGermany}));
  ClickListRow(Frm.lbNations, 0);
  EXPECT_EQ(Frm.SelectedNations(), (std::vector<TNation>{nNaziGermany}));
  Frm.pbOK->click();
  EXPECT_EQ(Game.State.LocalNations, Nations({nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld}));

  Frm.show();
  EXPECT_TRUE(Frm.SelectedNations().empty());
}

// The refusals as a person sees them: information boxes with OK, over a dialog that stays.
class TfrmNetworkMessagesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base class creates the main window, so it has to run before Frm is used.
    MainWindowTest::SetUp();
    Frm->show();
  }

  // The dialog as the rules open it, with the person's answers given.
  void ShowSetup() { Game().View.ShowNetworkSetup(Game()); }

  void ExpectBox(const QString& text) {
    // The check runs later, when ShowSetup opens the box, so the text is captured by value; a
    // reference would outlive the caller's string.
    Answers.Then([this, text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), text);
      EXPECT_EQ(box->icon(), QMessageBox::Information);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      auto* setup = Frm->findChild<TfrmNetwork*>("frmNetwork");
      ASSERT_NE(setup, nullptr);
      EXPECT_TRUE(setup->isVisible()) << "the dialog stays open behind the message";
      // Noted so that a test can tell that the box really came. A queued check that is never
      // reached would otherwise pass unnoticed.
      Shown << text;
      // Closing the box hands control back to the setup dialog, which then takes the next answer
      // from the queue.
      box->button(QMessageBox::Ok)->click();
    });
  }

  QStringList Shown;
};

TEST_F(TfrmNetworkMessagesTest, NoneSelectedIsMessage80AllSelectedMessage81AndTheDialogStays) {
  ChoosePeople(Game(), {nNaziGermany, nUSA});
  // Answers are used in the order they are queued, so dialog and boxes alternate: nothing picked,
  // message 80, both picked, message 81, one click. The whole exchange then runs inside ShowSetup.
  Answers.Then([](QWidget* w) { PickNations(w, {}); });
  ExpectBox("You must select at least one Nation.");
  Answers.Then([](QWidget* w) { PickNations(w, {nNaziGermany, nUSA}); });
  ExpectBox("You cannot select all Nations in a network game.");
  // The two rows are still selected: the click on Germany takes it away.
  Answers.Then([](QWidget* w) { PickNations(w, {nNaziGermany}); });
  ShowSetup();
  EXPECT_EQ(Shown,
            QStringList({"You must select at least one Nation.", "You cannot select all Nations in a network game."}));
  // The USA's program takes no computer nations, so the set holds that one nation.
  EXPECT_EQ(Game().State.LocalNations, Nations({nUSA}));
  // Three turns at the dialog and two message boxes.
  EXPECT_EQ(Answers.Seen(), 5);
}

TEST_F(TfrmNetworkMessagesTest, ALonePersonsItemIsAllNationsAndTheCloseBoxThenLeavesThemAllToThisProgram) {
  ChoosePeople(Game(), {nItaly});
  // Cleared first, so whatever is found at the end was computed by the refused OK.
  Game().State.LocalNations = 0;
  Answers.Then([](QWidget* w) { PickNations(w, {nItaly}); });
  ExpectBox("You cannot select all Nations in a network game.");
  Answers.Then([](QWidget* w) { w->close(); });
  ShowSetup();
  EXPECT_EQ(Shown.size(), 1);
  // The refusal comes after the set is stored: Italy and the six computer nations, seven in all,
  // stay there when the dialog is closed.
  EXPECT_EQ(Game().State.LocalNations, Nations({nUSA, nUK, nFrance, nUSSR, nNaziGermany, nJapanOld, nItaly}));
  EXPECT_FALSE(Frm->findChild<TfrmNetwork*>("frmNetwork")->isVisible());
}

TEST_F(TfrmNetworkMessagesTest, TheCloseBoxWithoutAnyOkLeavesNoNation) {
  ChoosePeople(Game(), {nNaziGermany, nUSA});
  Game().State.LocalNations = 0;  // as the rules leave it before they show the dialog
  Answers.Then([](QWidget* w) { w->close(); });
  ShowSetup();
  EXPECT_EQ(Game().State.LocalNations, 0);
  EXPECT_FALSE(Frm->findChild<TfrmNetwork*>("frmNetwork")->isVisible());
  // The one window seen is the dialog itself.
  EXPECT_EQ(Answers.Seen(), 1) << "no message";
}

}  // namespace
}  // namespace vexor::test
