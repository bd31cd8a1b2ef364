// SPDX-License-Identifier: GPL-3.0-or-later
// The New Turn Events dialog and the Fact Box: heading, event text, picture, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "DialogShots.h"
#include "flow/Events.h"
#include "ui/controls/TClickImage.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/windows/TfrmNewTurn.h"
#include "ui/windows/TfrmZoom.h"

namespace vexor::test {
namespace {

// Runs the event dialog against a game state. DrawTurn sets the turn and draws its event, and
// showing the form then fills heading, text and picture from that state. The fixture members are
// built in declaration order, so the game exists before the reference and the form that use it. A
// test prepares the state before show() or FormActivate(). The first show() also maximises the
// window, so the tests of the design size call FormActivate() on the hidden form instead. The last
// test drives the Fact Box alone, without a game.
class TfrmNewTurnTest : public ::testing::Test {
 protected:
  TDialogGame G;
  TGame& Game = G.Game;
  TfrmNewTurn Frm{Game};

  // The game turn begins as the turn sequence begins it.
  void DrawTurn(int turn) {
    Game.State.Turn = static_cast<int16_t>(turn);
    DrawEvent(Game);
  }
};

TEST_F(TfrmNewTurnTest, TheFirstGameTurnShowsTheOpeningOfTheWar) {
  DrawTurn(1);
  ASSERT_EQ(Game.State.CurrentEvent, evOpeningOfWar);
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "New Turn Events");
  // Turn 1 is Spring 1940 and turn 9, in the next test, is Spring 1942: eight turns for two years,
  // so a year has four turns.
  EXPECT_EQ(Frm.panelTurn->text(), "Turn 1, Spring 1940");
  EXPECT_TRUE(Frm.imImage->isVisible());
  EXPECT_TRUE(Frm.memoEvent->isVisible());
  EXPECT_TRUE(Frm.memoEvent->isReadOnly());
  EXPECT_EQ(Frm.EventKey, '8');
  // The lines flow as one paragraph: every line end became two blanks.
  const QString text = Frm.memoEvent->toPlainText();
  EXPECT_TRUE(text.startsWith("Tensions are high in Eastern Europe.  The German military machine"))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("The stage is set for the greatest conflict known to man.")) << text.toStdString();
  EXPECT_FALSE(text.contains('\n'));
  SaveShot(Frm, "frmNewTurn");
}

TEST_F(TfrmNewTurnTest, AnAtomicDiscoveryNamesTheDiscoverer) {
  // Set before the draw, because DrawTurn settles the event at once and later changes to the state
  // would not alter it.
  Game.State.Nations[nUSA].Research = 10.5;
  DrawTurn(9);
  ASSERT_EQ(Game.State.CurrentEvent, evAtomicDiscovery);
  Frm.show();
  EXPECT_EQ(Frm.panelTurn->text(), "Turn 9, Spring 1942");
  EXPECT_TRUE(Frm.memoEvent->toPlainText().startsWith(
      "United States has discovered the secret of atomic power.  Atomic bombs may now be used"))
      << Frm.memoEvent->toPlainText().toStdString();
}

TEST_F(TfrmNewTurnTest, AGameTurnWithoutAnEventShowsOnlyTheHeading) {
  // An event is shown first so that picture and text have been visible. The second show() must
  // then hide them, not merely leave them hidden.
  DrawTurn(1);
  Frm.show();
  Frm.hide();
  // Twenty failed tries: the heading of the new game turn and nothing else.
  Game.State.Turn = 3;
  Game.State.CurrentEvent = evNone;
  // The event record is written by hand instead of drawn, which keeps chance out of the test. It
  // must agree with CurrentEvent above.
  NewTurnEvent(Game) = TNewTurnEvent{"Turn 3, Fall 1940", '\0', nUSA, false};
  Frm.show();
  EXPECT_EQ(Frm.panelTurn->text(), "Turn 3, Fall 1940");
  EXPECT_FALSE(Frm.imImage->isVisible());
  EXPECT_FALSE(Frm.memoEvent->isVisible());
  EXPECT_TRUE(Frm.panelTurn->isVisible());
  EXPECT_TRUE(Frm.pbClose->isVisible());
}

TEST_F(TfrmNewTurnTest, CloseClosesWithTheOkResult) {
  DrawTurn(1);
  Frm.show();
  EXPECT_TRUE(Frm.pbClose->isDefault());
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
}

TEST_F(TfrmNewTurnTest, ItOpensMaximisedTheFirstTimeAndItsLayoutGrowsWithIt) {
  DrawTurn(1);
  Frm.show();
  QApplication::processEvents();
  EXPECT_TRUE(Frm.windowState() & Qt::WindowMaximized);
  const QSize panel = Frm.panelClient->size();
  // At the design size every ratio below would be 1 and the checks would prove nothing, so the
  // test stops unless the panel really changed size.
  ASSERT_NE(panel, QSize(630, 450));
  // Every control keeps its share of the panel.
  EXPECT_NEAR(Frm.ScrollBox1->width(), 441.0 * panel.width() / 630, 2);
  EXPECT_NEAR(Frm.ScrollBox1->height(), 281.0 * panel.height() / 450, 2);
  // Checks the right edge rather than the width. Position and width are both rounded when scaled,
  // hence the wider tolerance of 3 pixels.
  EXPECT_NEAR(Frm.pbClose->x() + Frm.pbClose->width(), 622.0 * panel.width() / 630, 3);
  SaveShot(Frm, "frmNewTurn-maximised");
}

TEST_F(TfrmNewTurnTest, ThePictureShowsTheZoomCursorAndSitsInTheMiddleOfItsBox) {
  DrawTurn(1);
  Frm.resize(630, 450);
  // Called directly, without show(), so the form is laid out at 630 by 450 and the box can be
  // compared with exact numbers.
  Frm.FormActivate();
  Frm.ScrollBox1->widget()->adjustSize();
  EXPECT_NE(Frm.imImage->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(Frm.ScrollBox1->alignment(), Qt::AlignCenter);
  EXPECT_EQ(Frm.ScrollBox1->size(), QSize(441, 281));
}

TEST_F(TfrmNewTurnTest, ClickingThePictureOpensTheFactBoxAndAClickOnItsTextClosesIt) {
  DrawTurn(1);
  Frm.show();
  QString caption, text;
  bool noCloseBox = false;
  QDialog::DialogCode result = QDialog::Rejected;
  // Queued before the click because the Fact Box is modal: the mouseClick below returns only after
  // the box has closed. The timer fires inside the box's own event loop, reads what it shows and
  // closes it. Findings go into the captured locals, which outlive the box's visit.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TfrmZoom*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->memoZoom->toPlainText();
    noCloseBox = !(box->windowFlags() & Qt::WindowCloseButtonHint);
    SaveShot(*box, "frmZoom");
    // A text edit receives its mouse events through its viewport, so the click goes there and not
    // to memoZoom itself.
    QTest::mouseClick(box->memoZoom->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    result = static_cast<QDialog::DialogCode>(box->result());
  });
  QTest::mouseClick(Frm.imImage, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(caption, "Fact Box");
  EXPECT_EQ(text, "German troops parade through Warsaw, Poland, September of 1939.");
  EXPECT_TRUE(noCloseBox);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(Frm.frmZoom->isVisible());
  EXPECT_TRUE(Frm.isVisible());
}

// Compares each direct child of the panel with the client rectangle from (0, 0) to 630 by 450.
// Deeper children are left out because their geometry is relative to their own parent.
TEST_F(TfrmNewTurnTest, AtItsDesignSizeEveryControlLiesInsideTheDialog) {
  DrawTurn(1);
  Frm.FormActivate();
  EXPECT_EQ(Frm.size(), QSize(630, 450));
  const QRect client(QPoint(0, 0), Frm.size());
  for (QWidget* control : Frm.panelClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
  SaveShot(Frm, "frmNewTurn-design");
}

TEST(TfrmZoomTest, ItsLinesFlowAsOneParagraphAndAnyClickClosesIt) {
  TfrmZoom box;
  EXPECT_EQ(box.windowTitle(), "Fact Box");
  EXPECT_EQ(box.size(), QSize(335, 189));
  // Two lines join into one with two blanks between them, so "A" and "B" give "A  B" with no line
  // end.
  box.FillLines({"A", "B"});
  EXPECT_EQ(box.memoZoom->toPlainText(), "A  B");
  EXPECT_TRUE(box.memoZoom->isReadOnly());
  EXPECT_EQ(box.memoZoom->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(box.pbClose->isDefault());
  // Refilled, nothing of the last text stays.
  box.FillLines({"C"});
  EXPECT_EQ(box.memoZoom->toPlainText(), "C");

  box.show();
  // This click lands on the form itself, near its lower left corner (the box is 189 high), so the
  // form must handle clicks as well as its text does.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(3, 180));
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
  box.show();
  QTest::mouseClick(box.pbClose, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vexor::test
