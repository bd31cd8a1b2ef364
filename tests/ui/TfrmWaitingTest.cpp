// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting screen's look: borderless and maximized on black, the label naming the
// nation to move, the four flags near the corners, the exit button, and a layout that
// grows with the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "DialogShots.h"
#include "model/Messages.h"
#include "ui/controls/TElasticPanel.h"
#include "ui/controls/TFlag.h"
#include "ui/windows/TfrmWaiting.h"

namespace vexor::test {
namespace {

// Builds the waiting window on a dialog game and checks it in the order a player meets it: as
// constructed, after Prepare names a nation, once shown, and when something tries to end it.
// Prepare sets the label and the flags, and showing the window afterwards starts the timer and
// fills the screen. The tests that show the window hide it again themselves, since it refuses to
// be closed. Each test gets a new game and window, so nothing carries over between them.
class TfrmWaitingTest : public ::testing::Test {
 protected:
  // Declared before Frm because members are built in this order and Frm is constructed from
  // G.Game.
  TDialogGame G;
  TfrmWaiting Frm{G.Game};

  // The order matters to the corner checks: top left, top right, bottom left, bottom right.
  std::vector<TFlag*> Flags() const { return {Frm.Flag1, Frm.Flag2, Frm.Flag3, Frm.Flag4}; }
};

TEST_F(TfrmWaitingTest, AsDesignedBeforeAnyWaiting) {
  EXPECT_EQ(Frm.objectName(), "frmWaiting");
  EXPECT_TRUE(Frm.windowFlags() & Qt::FramelessWindowHint);
  // The text before Prepare has a capital "For" and no dots, so it can't be mistaken for the
  // prepared "Waiting for Germany...".
  EXPECT_EQ(Frm.lblWaiting->text(), "Waiting For Germany");
  const QFont font = Frm.lblWaiting->font();
  EXPECT_EQ(font.family(), "Liberation Serif");
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_GE(font.pointSize(), 24) << "large";
  EXPECT_EQ(Frm.lblWaiting->palette().color(QPalette::WindowText), QColor(0, 255, 255));
  EXPECT_EQ(Frm.panelWaiting->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(Frm.panelWaiting->autoFillBackground());
  EXPECT_EQ(Frm.pbExitNetwork->text(), "E&xit the Network Game");
  EXPECT_TRUE(Frm.pbExitNetwork->isDefault());
  EXPECT_EQ(Frm.timerNetwork.interval(), 100);
  EXPECT_FALSE(Frm.timerNetwork.isActive()) << "disabled until the screen shows";
  for (TFlag* flag : Flags()) {
    EXPECT_EQ(flag->parentWidget(), Frm.panelWaiting);
    EXPECT_EQ(flag->size(), QSize(31, 19));
  }
  EXPECT_EQ(Frm.lblWaiting->parentWidget(), Frm.panelWaiting);
  EXPECT_EQ(Frm.pbExitNetwork->parentWidget(), Frm.panelWaiting);
}

TEST_F(TfrmWaitingTest, TheLabelAndAllFourFlagsNameTheNationToMove) {
  // Germany comes last because the literal check after the loop reads the label this round leaves.
  for (TNation nation : {nUSSR, nUK, nJapanOld, nNaziGermany}) {
    Frm.Prepare(nation);
    EXPECT_EQ(Frm.lblWaiting->text().toStdString(), "Waiting for " + NationName(nation) + "...");
    for (TFlag* flag : Flags()) {
      EXPECT_EQ(flag->Nation(), nation) << flag->objectName().toStdString();
      EXPECT_FALSE(flag->pixmap().isNull());
    }
  }
  EXPECT_EQ(Frm.lblWaiting->text(), "Waiting for Germany...");
  EXPECT_TRUE(Frm.panelWaiting->ElasticHorizontal);
  EXPECT_TRUE(Frm.panelWaiting->ElasticVertical);
}

TEST_F(TfrmWaitingTest, ItsLabelsShowMarkupLiterally) {
  // The labels may carry text from the shared file, such as a crafted file name.
  const QString crafted = "<b style=\"color:red\">YOUR GAME IS LOST</b>";
  for (QLabel* label : {Frm.lblWaiting, Frm.lblChanged}) {
    label->setText(crafted);
    // text() returns the raw string in every format, so this is the check that matters: a QLabel
    // left on its automatic default would render the tags.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(label->text(), crafted);
  }
}

TEST_F(TfrmWaitingTest, ShownItFillsTheScreenWithTheFlagsNearTheCornersAndTheTimerRunning) {
  // Switched off first, so that finding it on after the showing proves Prepare sets it and doesn't
  // just keep an old value.
  Frm.panelWaiting->ElasticVertical = false;
  Frm.Prepare(nUK);
  Frm.show();
  // Maximizing may finish only after show() returns, and the measurements below mean nothing until
  // the panel has followed the window.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Frm.panelWaiting->size() == Frm.size() && Frm.size().width() > 640; }, 5000));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Frm.geometry(), screen);
  EXPECT_TRUE(Frm.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(Frm.timerNetwork.isActive());
  EXPECT_TRUE(Frm.panelWaiting->ElasticVertical) << "the preparation switched it back on";
  const QRect panel = Frm.panelWaiting->rect();
  const std::vector<QPoint> corners = {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()};
  const std::vector<TFlag*> flags = Flags();
  for (size_t i = 0; i < flags.size(); ++i) {
    const QPoint centre = flags[i]->geometry().center();
    // A flag's centre may lie up to an eighth of the panel from its corner, which is 240 pixels on
    // a panel 1920 wide.
    EXPECT_LT(std::abs(centre.x() - corners[i].x()), panel.width() / 8) << i;
    EXPECT_LT(std::abs(centre.y() - corners[i].y()), panel.height() / 8) << i;
    EXPECT_EQ(flags[i]->size(), QSize(31, 19)) << "flags keep their size";
  }
  // Each flag stands as far from its corner's two edges as its mirror image does.
  const QRect f1 = flags[0]->geometry(), f2 = flags[1]->geometry(), f3 = flags[2]->geometry();
  // QRect's right() is the last pixel inside, so in a panel 800 wide (right 799) a first flag at
  // 20 needs the second to end at 779.
  EXPECT_EQ(f1.left() - panel.left(), panel.right() - f2.right());
  EXPECT_EQ(f1.top() - panel.top(), panel.bottom() - f3.bottom());
  EXPECT_EQ(f2.top(), f1.top());
  EXPECT_EQ(flags[3]->geometry().topLeft(), QPoint(f2.left(), f3.top()));
  // The label and the button grew with the screen and stay inside it, the label above.
  EXPECT_GT(Frm.pbExitNetwork->width(), 240);
  EXPECT_TRUE(panel.contains(Frm.lblWaiting->geometry()));
  EXPECT_TRUE(panel.contains(Frm.pbExitNetwork->geometry()));
  EXPECT_LT(Frm.lblWaiting->geometry().bottom(), Frm.pbExitNetwork->geometry().top());
  EXPECT_NEAR(Frm.lblWaiting->geometry().center().x(), panel.center().x(), 2);
  SaveShot(Frm, "frmWaiting");
  Frm.hide();
}

TEST_F(TfrmWaitingTest, NeitherEscapeNorTheCloseNorAnAcceptEndsTheWaiting) {
  Frm.Prepare(nUSA);
  Frm.show();
  QTest::keyClick(&Frm, Qt::Key_Escape);
  EXPECT_TRUE(Frm.isVisible());
  // close() returns false when the window ignores the close event.
  EXPECT_FALSE(Frm.close());
  EXPECT_TRUE(Frm.isVisible());
  // On a plain QDialog either call would hide the window.
  Frm.accept();
  Frm.reject();
  EXPECT_TRUE(Frm.isVisible());
  Frm.hide();
}

}  // namespace
}  // namespace vexor::test
