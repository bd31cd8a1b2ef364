// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are given, walked in-process through QAccessible: the map's zones as
// the board's items following the keyboard cursor, the command bar's names, Build Forces'
// rows, the status bar's switches, the focus ring, and the odds of a move armed from the
// keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "DialogFixture.h"
#include "MainWindowFixture.h"
#include "model/Messages.h"
#include "ui/controls/TFocusRing.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TMapBoardAccessible.h"
#include "ui/controls/TToggleImage.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/TfrmBuild.h"

namespace vexor::test {
namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The control takes the focus: a ring lies around it, black and white on its line whatever
// the control's colours.
void ExpectRingAround(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  TFocusRing* ring = nullptr;
  for (auto* each : control->parentWidget()->findChildren<TFocusRing*>(QString(), Qt::FindDirectChildrenOnly))
    if (each->isVisible() && each->Target() == control) ring = each;
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->geometry().contains(control->geometry()));
  const QImage shot = control->window()->grab().toImage();
  const QPoint at = ring->mapTo(control->window(), QPoint(0, 0));
  bool black = false, white = false;
  for (int x = at.x() + 3; x < at.x() + ring->width() - 3; ++x) {
    const QRgb c = shot.pixel(x, at.y() + 1);
    black |= c == qRgb(0, 0, 0);
    white |= c == qRgb(255, 255, 255);
  }
  EXPECT_TRUE(black && white);
}

class AccessibilityTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
    StartNewGame();
    Frm->activateWindow();
    for (int i = 0; i < 200 && QApplication::activeWindow() != Frm.get(); ++i) QTest::qWait(10);
  }
  int I(const char* code) const { return Frm->Game().World.IndexOf(code); }
};

TEST_F(AccessibilityTest, EveryZoneIsAnItemOfTheBoardWithItsNameOwnerAndUnits) {
  QAccessibleInterface* board = Accessible(Frm->Panel2);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::List);
  ASSERT_EQ(board->childCount(), ZoneCount);
  for (int i = 0; i < board->childCount(); ++i) {
    QAccessibleInterface* zone = board->child(i);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->role(), QAccessible::ListItem);
    EXPECT_EQ(zone->parent(), board);
    EXPECT_EQ(board->indexOfChild(zone), i);
    EXPECT_EQ(board->child(i), zone) << "the same item each time it is asked for";
    const QString name = zone->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << i;
    EXPECT_NE(name.trimmed(), "Sea") << "a sea zone is named by its coasts";
    EXPECT_FALSE(zone->text(QAccessible::Description).isEmpty());
    // The item lies where the zone is drawn, so a pointer or a magnifier finds it there.
    EXPECT_EQ(board->childAt(zone->rect().center().x(), zone->rect().center().y()),
              board->child(Frm->Panel2->ZoneAt(Frm->Panel2->mapFromGlobal(zone->rect().center()))));
  }
  QAccessibleInterface* germany = board->child(I("GER"));
  EXPECT_EQ(germany->text(QAccessible::Name), "Germany");
  const QString said = germany->text(QAccessible::Description);
  EXPECT_TRUE(said.startsWith("Held by Germany. Units: Germany ")) << said.toStdString();
  const int infantry = Game().Tile(I("GER")).Count(nNaziGermany, utInfantry);
  ASSERT_GT(infantry, 0);
  EXPECT_TRUE(said.contains(QString("%1 Infantry").arg(infantry))) << said.toStdString();

  // An empty sea zone says so.
  for (int i = 0; i < ZoneCount; ++i) {
    const TVexorTileBase& zone = Game().Tile(i);
    bool empty = true;
    for (int n = 0; n < NationRowCount; ++n)
      for (int t = 0; t < UnitTypeCount; ++t)
        empty &= zone.Count(static_cast<TNation>(n), static_cast<TUnitType>(t)) == 0;
    if (zone.IsLand() || !empty) continue;
    EXPECT_EQ(board->child(i)->text(QAccessible::Description), "No units.");
    break;
  }
}

TEST_F(AccessibilityTest, TheFocusedZoneFollowsTheKeyboardCursor) {
  TMapBoard* board = Frm->Panel2;
  board->setFocus();
  board->SetCursorZone(I("FRA"));
  QAccessibleInterface* map = Accessible(board);
  ASSERT_NE(map->focusChild(), nullptr);
  EXPECT_EQ(map->focusChild(), map->child(I("FRA")));
  EXPECT_TRUE(map->child(I("FRA"))->state().focused);
  QTest::keyClick(board, Qt::Key_Right);
  ASSERT_EQ(board->CursorZone(), I("GER"));
  EXPECT_EQ(map->focusChild(), map->child(I("GER")));
  EXPECT_TRUE(map->child(I("GER"))->state().focused);
  EXPECT_FALSE(map->child(I("FRA"))->state().focused);
  // Enter selects it, as a click does.
  QTest::keyClick(board, Qt::Key_Return);
  EXPECT_TRUE(map->child(I("GER"))->state().selected);
  EXPECT_FALSE(map->child(I("FRA"))->state().selected);
}

TEST_F(AccessibilityTest, EveryCommandBarButtonAndHelpHasAName) {
  const auto buttons = Frm->panelToolbar->findChildren<QToolButton*>();
  ASSERT_GE(buttons.size(), 28);
  for (QToolButton* button : buttons) {
    QAccessibleInterface* face = Accessible(button);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << button->objectName().toStdString();
  }
  EXPECT_EQ(Accessible(Frm->pbHelp)->text(QAccessible::Name), "Help");
  EXPECT_EQ(Accessible(Frm->pbEndTurn)->text(QAccessible::Name), "End Turn");
  EXPECT_EQ(Accessible(Frm->pbManage)->text(QAccessible::Name), "Assign Active/Reserves");
  EXPECT_EQ(Accessible(Frm->pbUndo)->text(QAccessible::Name), "Undo");
}

TEST_F(AccessibilityTest, TheStatusBarsSwitchesAreToggleButtonsWithTheirState) {
  struct TSwitch {
    TToggleImage* Button;
    const char* Name;
    bool TGameState::*State;
  };
  const TSwitch switches[] = {
      {Frm->imWav, "Sound Effects", &TGameState::SoundOn},
      {Frm->imMusic, "Music", &TGameState::MusicOn},
      {Frm->imAuto, "Place Units in Destination Zone into Reserve when Moving", &TGameState::AutoReserve}};
  for (const TSwitch& s : switches) {
    SCOPED_TRACE(s.Name);
    QAccessibleInterface* face = Accessible(s.Button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), s.Name);
    // Qt's switch: a checkable button, which AT-SPI reads out with its state.
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_TRUE(face->state().checkable);
    const bool before = Game().State.*s.State;
    EXPECT_EQ(face->state().checked, before);
    // Tab reaches it and Space flips it, the game's preference and the state together.
    s.Button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.Button, Qt::Key_Space);
    EXPECT_EQ(Game().State.*s.State, !before);
    EXPECT_EQ(face->state().checked, !before);
    s.Button->click();
    EXPECT_EQ(Game().State.*s.State, before);
    EXPECT_EQ(face->state().checked, before);
  }
}

TEST_F(AccessibilityTest, TheFocusedToolButtonAndSwitchShowARingThatGoesWithTheFocus) {
  for (QWidget* control : std::initializer_list<QWidget*>{Frm->pbEndTurn, Frm->pbHelp, Frm->imWav}) {
    SCOPED_TRACE(control->objectName().toStdString());
    ExpectRingAround(control);
  }
  // The ring goes with the focus to a control that shows its own.
  Frm->Panel2->setFocus();
  QCoreApplication::processEvents();
  for (auto* ring : Frm->findChildren<TFocusRing*>()) EXPECT_FALSE(ring->isVisible());
}

TEST_F(AccessibilityTest, ArmingAMoveFromTheKeyboardShowsTheOddsAsThePointerDoes) {
  ASSERT_EQ(Game().State.CurrentNation, nNaziGermany);
  TMapBoard* board = Frm->Panel2;
  board->setFocus();
  board->SetCursorZone(I("GER"));
  QTest::keyClick(board, Qt::Key_Space);
  ASSERT_TRUE(Game().State.MovePending);
  QTest::keyClick(board, Qt::Key_Left);
  ASSERT_EQ(board->CursorZone(), I("FRA"));
  QTRY_VERIFY(Frm->lblOdds->isVisible());
  EXPECT_TRUE(Frm->lblOdds->text().startsWith("Odds on France: ")) << Frm->lblOdds->text().toStdString();
  // Back on the stack's own zone there is nothing to attack.
  QTest::keyClick(board, Qt::Key_Right);
  EXPECT_FALSE(Frm->lblOdds->isVisible());
}

class BuildRowsTest : public TEconomyFixture {};

TEST_F(BuildRowsTest, BuildForcesRowsReadAsTheTypeAndItsCost) {
  Turn(nUK);
  TVexorTile& eng = Hold("ENG", nUK, 12);
  eng.Factories = 3;
  Game.Current().Resources = 20;
  Select("ENG");
  TfrmBuild frm(Game, Game);
  frm.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
  QAccessibleInterface* list = Accessible(frm.lbUnits);
  ASSERT_NE(list, nullptr);
  const auto rowText = [](QAccessibleInterface* face, int row) {
    QAccessibleTableInterface* table = face->tableInterface();
    QAccessibleInterface* cell = table ? table->cellAt(row, 0) : face->child(row);
    return cell ? cell->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(rowText(list, 0), "Infantry, 2 resources");
  EXPECT_EQ(rowText(list, 1), "Armor, 4 resources");
  EXPECT_EQ(rowText(list, 8), "Battleship, 15 resources");
  // The order list follows what is ordered.
  QAccessibleInterface* order = Accessible(frm.lbBuild);
  EXPECT_EQ(rowText(order, 0), "Infantry, 0 to build");
  frm.scrollBuild->setValue(3);
  EXPECT_EQ(rowText(order, 0), "Infantry, 3 to build");

  // The quantity's value bar shows where the keyboard is (the main window puts the rings
  // in place for the whole program; here there is none).
  TFocusRing::InstallForApplication();
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  ExpectRingAround(frm.scrollBuild);
}

}  // namespace
}  // namespace vexor::test
