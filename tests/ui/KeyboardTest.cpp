// SPDX-License-Identifier: GPL-3.0-or-later
// The game from the keyboard alone: every control of every window reached with Tab and
// changed with the arrow keys, units built, the map's cursor, the keys of the desktop.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "military/AssignReserves.h"
#include "model/Messages.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmGrant.h"
#include "ui/windows/TfrmHiScore.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmNewTurn.h"
#include "ui/windows/TfrmProduction.h"
#include "ui/windows/TfrmReserves.h"
#include "ui/windows/TfrmScores.h"
#include "ui/windows/TfrmSplash.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor::test {
namespace {

bool InsideScrollArea(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return false;
}

// What a person works with: buttons, bars, lists, fields that take text.
bool IsControl(const QWidget* w) {
  if (qobject_cast<const QGraphicsView*>(w)) return false;  // charts are pictures
  if (qobject_cast<const QScrollBar*>(w)) return !InsideScrollArea(w);
  if (const auto* edit = qobject_cast<const QLineEdit*>(w))
    return !edit->isReadOnly() && !InsideScrollArea(w) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QString Name(const QWidget* w) {
  QString name = w->objectName();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && name.isEmpty()) name = b->text();
  return QString("%1 (%2)").arg(name, w->metaObject()->className());
}

// The widgets Tab stops at, in order: the window's focus chain as Qt walks it, keeping
// what takes the focus from Tab and shows.
std::vector<QWidget*> TabWalk(QWidget* window) {
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << window->windowTitle().toStdString();
  std::vector<QWidget*> seen;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    if (w->window() == window && w->isVisible() && w->isEnabled() && (target->focusPolicy() & Qt::TabFocus))
      seen.push_back(w);
  }
  return seen;
}

class KeyboardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartNewGame();
    Pump();
  }
  int I(const char* code) { return Game().World.IndexOf(code); }

  // Every visible control of the window is on its Tab chain, and each bar moves with the
  // arrow keys once it has the focus.
  void CheckFocusChain(QWidget* window) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    const std::vector<QWidget*> chain = TabWalk(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || !IsControl(w)) continue;
      bool reached = std::find(chain.begin(), chain.end(), w) != chain.end();
      // Tab stops at one button of a radio group; the arrow keys go between them.
      if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive())
        for (QWidget* other : chain)
          reached |= qobject_cast<QRadioButton*>(other) && other->parentWidget() == w->parentWidget();
      EXPECT_TRUE(reached) << Name(w).toStdString() << " cannot be reached with Tab";
      auto* bar = qobject_cast<QScrollBar*>(w);
      if (!reached || !bar || bar->maximum() == bar->minimum()) continue;
      bar->setFocus();
      const int at = bar->value() == bar->maximum() ? bar->minimum() : bar->value();
      bar->setValue(at);
      QTest::keyClick(bar, bar->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down);
      EXPECT_EQ(bar->value(), at + bar->singleStep()) << Name(w).toStdString();
    }
    window->hide();
  }
};

TEST_F(KeyboardTest, EveryControlOfEveryWindowIsReachedWithTab) {
  Game().Execute(cmd::ClickZone{I("GER")});
  for (QWidget* window : std::initializer_list<QWidget*>{
           Frm->frmBuild, Frm->frmNewGame, Frm->frmSystem, Frm->frmProduction, Frm->frmScores, Frm->frmGrant,
           Frm->frmAbout, Frm->frmHiScore, Frm->frmDeployment, Frm->frmUnitList, Frm->frmNewTurn})
    CheckFocusChain(window);
  const std::optional<TAssignReserves> split = Game().OpenAssignReserves();
  ASSERT_TRUE(split);
  TfrmReserves reserves(Game(), *split, Frm.get());
  CheckFocusChain(&reserves);
  TfrmSplash splash(Game(), Frm.get());
  CheckFocusChain(&splash);
}

TEST_F(KeyboardTest, ThePersonBuildsUnitsWithTheKeysAlone) {
  // The cursor goes from France to Germany with the right arrow, Space selects it, B opens
  // Build Forces; there the first type's quantity is raised with the arrow key.
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
  Frm->Panel2->setFocus();
  Frm->Panel2->SetCursorZone(I("FRA"));
  QTest::keyClick(Frm->Panel2, Qt::Key_Right);
  EXPECT_EQ(Frm->Panel2->CursorZone(), I("GER"));
  QTest::keyClick(Frm->Panel2, Qt::Key_Space);
  ASSERT_EQ(Game().State.SelectedZone, I("GER"));
  const auto before = Game().Tile(I("GER")).UnitCounts[nNaziGermany];
  int builtType = -1;
  Answers.Then([&](QWidget* w) {
    auto* build = qobject_cast<TfrmBuild*>(w);
    ASSERT_NE(build, nullptr);
    build->lbUnits->setFocus();
    QTest::keyClick(build->lbUnits, Qt::Key_Home);
    builtType = build->lbUnits->currentItem()->text().section(';', 0, 0).toInt();
    QWidget* at = build->lbUnits;
    while (at != build->scrollBuild) {
      QTest::keyClick(at, Qt::Key_Tab);
      ASSERT_NE(QApplication::focusWidget(), at);
      at = QApplication::focusWidget();
    }
    QTest::keyClick(build->scrollBuild, Qt::Key_Right);
    QTest::keyClick(build->scrollBuild, Qt::Key_Right);
    QTest::keyClick(build, Qt::Key_A, Qt::AltModifier);  // Build into &Active
  });
  QTest::keyClick(Frm.get(), Qt::Key_B);
  // A button's key presses it for a moment before it clicks: on a busy machine the moment
  // is long, so the test waits for the dialog to have come and gone.
  const auto built = [&] {
    return builtType >= 0 && Game().Tile(I("GER")).UnitCounts[nNaziGermany][builtType] != before[builtType];
  };
  QTRY_VERIFY_WITH_TIMEOUT(built(), 20000);
  Pump();
  const auto after = Game().Tile(I("GER")).UnitCounts[nNaziGermany];
  EXPECT_EQ(after[builtType], before[builtType] + 2);
}

TEST_F(KeyboardTest, TheMapCursorClicksScrollsAndIsSeenOnLandAndSea) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
  TMapBoard* board = Frm->Panel2;
  board->setFocus();
  // From the western United States eastwards across the map, the view following.
  board->SetCursorZone(0);
  Frm->ScrollBox1->horizontalScrollBar()->setValue(0);
  for (int i = 0; i < 40; ++i) QTest::keyClick(board, Qt::Key_Right);
  const TVexorTileBase& far = Game().Tile(board->CursorZone());
  const QRect seen(Frm->ScrollBox1->horizontalScrollBar()->value(), Frm->ScrollBox1->verticalScrollBar()->value(),
                   Frm->ScrollBox1->viewport()->width(), Frm->ScrollBox1->viewport()->height());
  EXPECT_TRUE(seen.contains(QPoint(far.Bounds.Left + far.Bounds.Width / 2, far.Bounds.Top + far.Bounds.Height / 2)))
      << far.Code;
  // Enter clicks the zone under the cursor as the mouse does.
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_EQ(Game().State.SelectedZone, board->CursorZone());

  // The cursor's frame shows both black and white on a land zone and on a sea zone.
  for (const char* code : {"GER", "sC"}) {
    SCOPED_TRACE(code);
    board->SetCursorZone(I(code));
    const TVexorTileBase& zone = Game().Tile(I(code));
    const QImage shot =
        board->grab(QRect(zone.Bounds.Left, zone.Bounds.Top, zone.Bounds.Width, zone.Bounds.Height)).toImage();
    bool white = false, black = false;
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb c = shot.pixel(x, 2);
      white |= c == qRgb(255, 255, 255);
      black |= c == qRgb(0, 0, 0);
    }
    EXPECT_TRUE(white && black);
  }
}

TEST_F(KeyboardTest, AToolWindowOpenedWithAKeyClosesWithItAndGivesTheKeysBack) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
  QTest::keyClick(Frm.get(), Qt::Key_U);
  QTest::qWait(200);  // a button's key presses it for a moment before it clicks
  ASSERT_TRUE(Frm->frmUnitList->isVisible());
  Frm->frmUnitList->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm->frmUnitList));
  // A second U, with the Unit List holding the focus, closes it.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Frm->frmUnitList, Qt::Key_U);
  EXPECT_FALSE(Frm->frmUnitList->isVisible());
  // The main window has the keys again: U opens the list once more.
  for (int i = 0; i < 200 && QApplication::activeWindow() != Frm.get(); ++i) QTest::qWait(10);
  ASSERT_EQ(QApplication::activeWindow(), Frm.get());
  QTest::keyClick(Frm.get(), Qt::Key_U);
  QTest::qWait(200);
  EXPECT_TRUE(Frm->frmUnitList->isVisible());
}

TEST_F(KeyboardTest, TheDesktopsKeysSaveOpenLeaveAndFillTheScreen) {
  Frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
  const auto cancel = [](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w))
      box->button(box->standardButtons() & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::No)->click();
    else
      qobject_cast<QDialog*>(w)->reject();
  };
  // The keys go to the main window once it is active again after each dialog (which the
  // offscreen platform, unlike a window manager, leaves to the program).
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Frm->activateWindow();
    for (int i = 0; i < 200 && QApplication::activeWindow() != Frm.get(); ++i) QTest::qWait(10);
    QTest::keyClick(Frm.get(), key, modifiers);
    Pump();
  };
  const size_t before = Answers.Texts.size();
  // Ctrl+S: the save dialog. Ctrl+O: first the question whether to save the game.
  Answers.Then(cancel);
  press(Qt::Key_S, Qt::ControlModifier);
  Answers.Then(cancel);
  press(Qt::Key_O, Qt::ControlModifier);
  // Ctrl+Q asks whether to save the game first; Cancel stays.
  Answers.Then(cancel);
  press(Qt::Key_Q, Qt::ControlModifier);
  const std::vector<QString> shown(Answers.Texts.begin() + static_cast<long>(before), Answers.Texts.end());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Save Game");
  EXPECT_EQ(shown[1].toStdString(), Message(TMsg::SaveFirst));
  EXPECT_EQ(shown[2].toStdString(), Message(TMsg::SaveFirst));
  EXPECT_TRUE(Frm->isVisible());
  // F11: full screen, and back.
  press(Qt::Key_F11, {});
  EXPECT_TRUE(Frm->windowState() & Qt::WindowFullScreen);
  press(Qt::Key_F11, {});
  EXPECT_FALSE(Frm->windowState() & Qt::WindowFullScreen);
}

}  // namespace
}  // namespace vexor::test
