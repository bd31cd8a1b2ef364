// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own layout: what must always fit and what must never cover what.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ui/controls/TToggleImage.h"
#include "ui/windows/TfrmComputer.h"

namespace vexor::test {
namespace {

using MainWindowLayoutTest = MainWindowTest;

// Gives a widget's rectangle in the window's coordinates, so widgets with different parents can be
// compared: a button at (10, 5) in a panel at (0, 30) yields (10, 35).
QRect InWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

TEST_F(MainWindowLayoutTest, TheWindowNeverGetsTooSmallForItsBars) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  // Qt raises a requested size to the window's minimum, so the rectangle read below is the size
  // really granted, not necessarily 400 by 300.
  Frm->resize(400, 300);
  QCoreApplication::processEvents();
  const QRect window = Frm->rect();
  // Every button of the command bar and every part of the status bar can be clicked.
  for (QToolButton* button : Frm->panelToolbar->findChildren<QToolButton*>())
    EXPECT_TRUE(window.contains(InWindow(button, Frm.get()))) << button->objectName().toStdString();
  for (QWidget* part : std::initializer_list<QWidget*>{Frm->lblZone, Frm->imWav, Frm->imMusic, Frm->imAuto})
    EXPECT_TRUE(window.contains(InWindow(part, Frm.get()))) << part->objectName().toStdString();
  // The toggles keep clear of the zone's name.
  EXPECT_FALSE(InWindow(Frm->imWav, Frm.get()).intersects(InWindow(Frm->lblZone, Frm.get())));
  // The bars must not fit at the cost of the map, which keeps more than 100 pixels of height.
  EXPECT_GT(Frm->ScrollBox1->viewport()->height(), 100);
}

TEST_F(MainWindowLayoutTest, TheEdgeButtonsLeaveTheScrollArrowsFree) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  for (const QSize size : {QSize(1000, 700), QSize(1280, 1000), Frm->minimumSize()}) {
    Frm->resize(size);
    QCoreApplication::processEvents();
    const QRect view = InWindow(Frm->ScrollBox1->viewport(), Frm.get());
    for (QToolButton* edge : {Frm->pbTimeLeft, Frm->pbTimeRight}) {
      // pos() is relative to the parent, so this compares with view only while the edge buttons
      // are direct children of the main window.
      const QRect r(edge->pos(), edge->size());
      EXPECT_TRUE(view.contains(r)) << edge->objectName().toStdString() << " at " << size.width();
      for (QScrollBar* bar : {Frm->ScrollBox1->horizontalScrollBar(), Frm->ScrollBox1->verticalScrollBar()})
        if (bar->isVisible()) {
          // Only visible bars count, as a hidden one has no arrows to cover.
          EXPECT_FALSE(r.intersects(InWindow(bar, Frm.get()))) << edge->objectName().toStdString();
        }
    }
  }
}

TEST_F(MainWindowLayoutTest, TheCommandBarIsDisabledWhileAComputerNationPlays) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  Frm->frmComputer->cbAutoClose->setChecked(true);
  // Starts as true so that the test fails if the callback below never runs.
  bool enabledDuring = true;
  // The state is sampled inside the callback, while the turn is running; the check after the call
  // shows that the bar is enabled again.
  Frm->RunComputerTurn([&] { enabledDuring = Frm->panelToolbar->isEnabled(); });
  EXPECT_FALSE(enabledDuring);
  EXPECT_TRUE(Frm->panelToolbar->isEnabled());
}

// The window comes back as it was left: maximized at the first start, and in its normal
// size and state once the player has left it so.
TEST_F(MainWindowLayoutTest, TheWindowComesBackInThePlaceAndStateItWasLeftIn) {
  EXPECT_TRUE(Frm->Profile().ReadWindowPlace().Maximized);
  Frm->ShowAsLeft();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  EXPECT_TRUE(Frm->isMaximized());

  Frm->showNormal();
  Frm->setGeometry(40, 60, 900, 640);
  QCoreApplication::processEvents();
  Frm.reset();
  Frm = std::make_unique<TfrmMain>(Options());
  EXPECT_FALSE(Frm->Profile().ReadWindowPlace().Maximized);
  Frm->ShowAsLeft();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  EXPECT_FALSE(Frm->isMaximized());
  EXPECT_EQ(Frm->size(), QSize(900, 640));

  // Full screen at the end is a maximized window at the next start.
  Frm->showFullScreen();
  QCoreApplication::processEvents();
  Frm.reset();
  Frm = std::make_unique<TfrmMain>(Options());
  Frm->ShowAsLeft();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  EXPECT_TRUE(Frm->isMaximized());
  EXPECT_FALSE(Frm->isFullScreen());
}

// Undo's caption under its picture is never cut ("U…o"): not by a larger desktop font
// arriving after the window was made, nor by a longer caption.
TEST_F(MainWindowLayoutTest, UndosCaptionStaysWholeAsTheFontAndTheCaptionChange) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Frm.get()));
  QToolButton* undo = Frm->pbUndo;
  const int made = undo->width();
  const QFont before = QApplication::font();
  // The font reaches the widgets as posted events, and the button fits once it has taken it.
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  for (qreal points : {11.0, 14.0}) {
    SCOPED_TRACE(points);
    QFont font = before;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    settle();
    EXPECT_GE(undo->width(), undo->sizeHint().width());
  }
  QApplication::setFont(before);
  settle();
  undo->setText("Rückgängig machen");
  settle();
  EXPECT_GE(undo->width(), undo->sizeHint().width());
  undo->setText("Undo");
  settle();
  EXPECT_GE(undo->width(), made) << "never narrower than it was made";
}

}  // namespace
}  // namespace vexor::test
