// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmLegend.h"
#include "ui/windows/TfrmSettings.h"
#include "ui/windows/TfrmShortcuts.h"

namespace vexor::test {
namespace {

// Checks the main window's keys from both ends: the list that TfrmShortcuts builds from the
// window, and what pressing the keys really opens. The list must agree with the toolbar's own
// shortcuts, so a new button with a key has to show up in it. Ctrl+F1 and Ctrl+comma open dialogs
// that a queued answer inspects and closes, while F1 depends on the focused widget and leads to
// the legend or the manual.
class TfrmShortcutsTest : public MainWindowTest {
 protected:
  // The help viewer and the legend are top-level windows that can still be showing when a test
  // ends. They are hidden so that the next test's visibility checks start clean; OpenHelpViewer
  // gives null when there is no viewer yet.
  void TearDown() override {
    if (THelpViewer* help = OpenHelpViewer()) help->hide();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TfrmLegend*>(w)) w->hide();
  }
};

TEST_F(TfrmShortcutsTest, EveryKeyOfTheMainWindowIsListedOnceWithWhatItDoes) {
  const std::vector<TShortcutRow> rows = TfrmShortcuts::Rows(*Frm);
  QStringList keys;
  for (const TShortcutRow& row : rows) {
    EXPECT_FALSE(row.What.isEmpty()) << row.Key.toStdString();
    // One key, one command: a key listed twice would do one of them only.
    EXPECT_FALSE(keys.contains(row.Key)) << row.Key.toStdString();
    keys << row.Key;
  }
  for (const QToolButton* button : Frm->panelToolbar->findChildren<QToolButton*>()) {
    if (button->shortcut().isEmpty()) continue;
    // Compared in NativeText form, the spelling the rows must use too; the portable spelling
    // differs on some platforms.
    EXPECT_TRUE(keys.contains(button->shortcut().toString(QKeySequence::NativeText)))
        << button->objectName().toStdString();
  }
  for (const char* key : {"Ctrl+S", "Ctrl+O", "Ctrl+Q", "F11", "Ctrl+,", "Ctrl+F1", "F1", "E", "Esc", "Ctrl+Z"})
    EXPECT_TRUE(keys.contains(key)) << key;
  const auto end = std::find_if(rows.begin(), rows.end(), [](const TShortcutRow& r) { return r.Key == "E"; });
  // Must come before end->What, since rows.end() cannot be read.
  ASSERT_NE(end, rows.end());
  EXPECT_EQ(end->What, "End Turn");
}

TEST_F(TfrmShortcutsTest, CtrlF1AndCtrlCommaOpenTheirWindows) {
  Frm->show();
  StartNewGame();
  QString shortcuts, settings;
  int rows = 0;
  // The row count and title are taken while the dialog is open, and reject then lets the key press
  // return. The locals are captured by reference, which works because the press happens within
  // this test.
  Answers.Then([&](QWidget* w) {
    shortcuts = w->windowTitle();
    if (auto* d = qobject_cast<TfrmShortcuts*>(w)) rows = d->lbKeys->rowCount();
    static_cast<QDialog*>(w)->reject();
  });
  // Shortcuts go to the active window.
  const auto press = [this](Qt::Key key) {
    Frm->activateWindow();
    // Activation arrives from the window system some time later, so this polls for up to 200 * 10
    // ms, about two seconds, and then sends the key in either case.
    for (int i = 0; i < 200 && QApplication::activeWindow() != Frm.get(); ++i) QTest::qWait(10);
    QTest::keyClick(Frm.get(), key, Qt::ControlModifier);
    Pump();
  };
  press(Qt::Key_F1);
  Answers.Then([&](QWidget* w) {
    settings = qobject_cast<TfrmSettings*>(w) ? w->windowTitle() : QString();
    static_cast<QDialog*>(w)->reject();
  });
  press(Qt::Key_Comma);
  EXPECT_EQ(shortcuts, "Keyboard Shortcuts");
  EXPECT_EQ(rows, static_cast<int>(TfrmShortcuts::Rows(*Frm).size()));
  EXPECT_EQ(settings, "Settings");
}

TEST_F(TfrmShortcutsTest, F1OnTheMapOpensTheLegendAndElsewhereTheHelp) {
  Frm->show();
  StartNewGame();
  // F1 is answered according to the widget that has the focus, so the map needs it before the key
  // is sent.
  Frm->Panel2->setFocus();
  QTest::keyClick(Frm->Panel2, Qt::Key_F1);
  TfrmLegend* legend = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* l = qobject_cast<TfrmLegend*>(w); l && l->isVisible()) legend = l;
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->windowTitle(), "Map Legend");
  // Either state will do: no viewer was made yet, or one from an earlier test exists but is
  // hidden.
  EXPECT_TRUE(OpenHelpViewer() == nullptr || !OpenHelpViewer()->isVisible());
  for (int m = 0; m < TfrmLegend::MarkCount; ++m) {
    EXPECT_FALSE(legend->lblTexts[m]->text().isEmpty()) << m;
    EXPECT_FALSE(legend->lblPictures[m]->pixmap().isNull()) << m;
  }
  // Hidden so that the later checks can tell who shows it: F1 on the command bar must leave it
  // hidden, and the manual's button must bring this same window back.
  legend->hide();
  // The command bar's F1 is the manual's, and the manual leads to the legend as well.
  QTest::keyClick(Frm->pbEndTurn, Qt::Key_F1);
  ASSERT_NE(OpenHelpViewer(), nullptr);
  EXPECT_TRUE(OpenHelpViewer()->isVisible());
  EXPECT_FALSE(legend->isVisible());
  QTest::mouseClick(OpenHelpViewer()->pbLegend, Qt::LeftButton);
  EXPECT_TRUE(legend->isVisible());  // the one legend, now over the help
}

}  // namespace
}  // namespace vexor::test
