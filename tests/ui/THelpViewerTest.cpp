// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "model/ProgramDirectory.h"
#include "ui/CommandShortcuts.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor::test {
namespace {

// Checks the help from two sides: the manual's HTML, whose anchors must match the contexts and
// window names the program asks for, and the viewer, opened by a direct call, a button or F1.
// Cases that open the viewer mostly judge the result by CurrentAnchor(), the place in the manual
// it was sent to. The main window Frm and the scripted dialog Answers are not set up here but come
// from the base fixture.
class THelpViewerTest : public MainWindowTest {
 protected:
  // Hides a viewer that a case left open, so that it does not stay on screen into the next one.
  void TearDown() override {
    if (THelpViewer* help = OpenHelpViewer()) help->hide();
  }
  // Gives an empty string when the file cannot be opened, so callers assert that it is not empty
  // before they search it.
  static QString Manual() {
    QFile file(THelpViewer::ManualPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(THelpViewerTest, TheManualHasASectionForEveryHelpContextAndEveryLinkLeadsToOne) {
  const QString manual = Manual();
  ASSERT_FALSE(manual.isEmpty());
  // 8 is not in the list, and none of the windows checked below has that context either.
  for (int context : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11})
    EXPECT_TRUE(manual.contains(QString("name=\"%1\"").arg(THelpViewer::ContextAnchor(context)))) << context;
  for (const char* window : {"frmSplash", "frmUnitList", "frmNewTurn", "frmSystem", "frmComputer", "frmHiScore",
                             "frmWaiting", "frmZoom", "frmNetwork", "frmDeployment"})
    EXPECT_TRUE(manual.contains(QString("name=\"%1\"").arg(THelpViewer::WindowTopic(window)))) << window;
  // Matches links within the page whose anchor is made of lowercase letters. The group leaves out
  // the #, so href="#newgame" yields newgame, which must then occur as a name.
  const QRegularExpression link("href=\"#([a-z]+)\"");
  for (auto it = link.globalMatch(manual); it.hasNext();) {
    const QString anchor = it.next().captured(1);
    EXPECT_TRUE(manual.contains(QString("name=\"%1\"").arg(anchor))) << anchor.toStdString();
  }
}

TEST_F(THelpViewerTest, EveryTranslatedManualHasEveryAnchorAndLinkOfTheEnglishOne) {
  const auto read = [](const QString& name) {
    QFile file(QString::fromStdString(FindDataFile(("help/" + name).toStdString())));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  // The help opens at anchors by name, so a translation keeps every one and every link.
  const QRegularExpression marks("(name|href)=\"([^\"]+)\"");
  // Keeps each whole match, such as name="main", in document order and with repeats. Comparing two
  // lists therefore also fails on a swapped or doubled mark, not just on a lost one.
  const auto marksOf = [&marks](const QString& manual) {
    QStringList found;
    for (auto it = marks.globalMatch(manual); it.hasNext();) found << it.next().captured(0);
    return found;
  };
  const QString english = read("vexor.html");
  ASSERT_FALSE(english.isEmpty());
  for (const QString language : {"de", "fr", "ru"}) {
    const QString translated = read("vexor_" + language + ".html");
    ASSERT_FALSE(translated.isEmpty()) << language.toStdString();
    // The marks alone would also match in an English copy under a translated name; the lang
    // attribute tells the two apart.
    EXPECT_TRUE(translated.contains("lang=\"" + language + "\"")) << language.toStdString();
    EXPECT_EQ(marksOf(translated), marksOf(english)) << language.toStdString();
  }
}

TEST_F(THelpViewerTest, TheWindowsKeepTheirHelpContexts) {
  EXPECT_EQ(THelpViewer::WindowContext("frmMain"), 1);
  EXPECT_EQ(THelpViewer::WindowContext("frmNewGame"), 2);
  EXPECT_EQ(THelpViewer::WindowContext("frmProduction"), 3);
  EXPECT_EQ(THelpViewer::WindowContext("frmAbout"), 4);
  EXPECT_EQ(THelpViewer::WindowContext("frmBuild"), 5);
  EXPECT_EQ(THelpViewer::WindowContext("frmGrant"), 6);
  EXPECT_EQ(THelpViewer::WindowContext("frmScores"), 7);
  // A context is not unique to a window: frmScores shares 7 with this one, and frmSystem and
  // frmSplash share 10. A window cannot be found from its context.
  EXPECT_EQ(THelpViewer::WindowContext("frmHiScore"), 7);
  EXPECT_EQ(THelpViewer::WindowContext("frmReserves"), 9);
  EXPECT_EQ(THelpViewer::WindowContext("frmSystem"), 10);
  EXPECT_EQ(THelpViewer::WindowContext("frmSplash"), 10);
  EXPECT_EQ(THelpViewer::WindowContext("frmWaiting"), 11);
}

TEST_F(THelpViewerTest, OpensAtAContextsAnchor) {
  Frm->show();
  THelpViewer& help = ShowHelpAt(Frm.get(), 2);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentAnchor(), "newgame");
  EXPECT_TRUE(help.Browser->source().isLocalFile());
  EXPECT_TRUE(help.Browser->source().toLocalFile().endsWith("help/vexor.html"));
  // A page that failed to load would have little or no text, so the length shows that the manual's
  // body arrived.
  EXPECT_GT(help.Browser->document()->toPlainText().size(), 5000);
  // The result is read through the reference from the first call, so a second request must steer
  // the same viewer and not open another.
  ShowHelpAt(Frm.get(), 11);
  EXPECT_EQ(help.CurrentAnchor(), "network");
  // The network section lies far down: the page is scrolled there.
  EXPECT_GT(help.Browser->verticalScrollBar()->value(), 0);
  QTest::mouseClick(help.pbContents, Qt::LeftButton);
  EXPECT_EQ(help.CurrentAnchor(), "contents");
  QTest::mouseClick(help.pbClose, Qt::LeftButton);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(THelpViewerTest, TheMainWindowsHelpButtonOpensContextOne) {
  Frm->show();
  QTest::mouseClick(Frm->pbHelp, Qt::LeftButton);
  ASSERT_NE(OpenHelpViewer(), nullptr);
  EXPECT_TRUE(OpenHelpViewer()->isVisible());
  EXPECT_EQ(OpenHelpViewer()->CurrentAnchor(), "main");
}

TEST_F(THelpViewerTest, F1OpensTheHelpOfTheWindowItIsPressedIn) {
  Frm->show();
  Frm->frmNewGame->show();
  // The key goes to a button inside the window, so the help has to work out the window from the
  // child that has the key.
  QTest::keyClick(Frm->frmNewGame->pbOK, Qt::Key_F1);
  ASSERT_NE(OpenHelpViewer(), nullptr);
  EXPECT_EQ(OpenHelpViewer()->CurrentAnchor(), "newgame");
  Frm->frmNewGame->hide();
  Frm->frmSystem->show();
  // The viewer was not closed in between, so it must move from newgame to system.
  QTest::keyClick(Frm->frmSystem, Qt::Key_F1);
  EXPECT_EQ(OpenHelpViewer()->CurrentAnchor(), "system");
}

TEST_F(THelpViewerTest, OverAModalDialogTheHelpTakesInput) {
  Frm->show();
  // These start out as failing values: if the scripted answer never runs, both checks at the end
  // fail.
  bool helpOwned = false;
  QString anchor;
  // Queued before the dialog opens, because ShowSystemFunctions() holds control until the dialog
  // is closed, here by the reject() at the end of the answer.
  Answers.Then([&](QWidget* w) {
    QTest::keyClick(w, Qt::Key_F1);
    THelpViewer* help = OpenHelpViewer();
    ASSERT_NE(help, nullptr);
    anchor = help->CurrentAnchor();
    // A window of the modal dialog's own is not blocked by it.
    helpOwned = help->parentWidget() == w && help->isVisible();
    help->hide();
    static_cast<QDialog*>(w)->reject();
  });
  Frm->ShowSystemFunctions();
  EXPECT_EQ(anchor, "system");
  EXPECT_TRUE(helpOwned);
}

TEST_F(THelpViewerTest, TheMainCommandsHaveKeysShownInTheirHints) {
  struct TKey {
    QToolButton* Button;
    const char* Key;
  };
  const TKey keys[] = {{Frm->pbEndTurn, "E"},     {Frm->pbBuildUnit, "B"},      {Frm->pbViewUnits, "U"},
                       {Frm->pbDeployment, "D"},  {Frm->pbScores, "S"},         {Frm->pbSystem, "Esc"},
                       {Frm->pbActivateAll, "A"}, {Frm->pbReserveAll, "R"},     {Frm->pbSwapReserves, "W"},
                       {Frm->pbActiveLand, "1"},  {Frm->pbReserveSea, "Ctrl+3"}};
  for (const TKey& k : keys) {
    EXPECT_EQ(k.Button->shortcut(), QKeySequence(QString(k.Key))) << k.Key;
    // The expected text is built with NativeText as well, because key names differ by platform:
    // Ctrl+3 is written with symbols on macOS.
    EXPECT_EQ(HintWithShortcut(*k.Button),
              k.Button->toolTip() + " (" + QKeySequence(QString(k.Key)).toString(QKeySequence::NativeText) + ")");
  }
  // The hint itself stays as it was.
  EXPECT_EQ(Frm->pbEndTurn->toolTip(), "End Turn");
  EXPECT_EQ(HintWithShortcut(*Frm->pbEndTurn), "End Turn (E)");
  // This button is not in the table above: without a key the hint comes back plain, with no empty
  // brackets.
  EXPECT_EQ(HintWithShortcut(*Frm->pbAirStrike), "Air Strike");
}

TEST_F(THelpViewerTest, AKeyRunsItsCommand) {
  Frm->show();
  StartNewGame();
  Frm->activateWindow();
  // Shortcuts work only in the active window, and activation arrives later from the window system.
  // A key sent too early could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frm.get()));
  // Makes sure the list is closed beforehand, so that its appearance can be put down to the key.
  EXPECT_FALSE(Frm->frmUnitList->isVisible());
  QTest::keyClick(Frm.get(), Qt::Key_U);
  QTest::qWait(200);  // a button's key presses it for a moment before it clicks
  EXPECT_TRUE(Frm->frmUnitList->isVisible());
}

}  // namespace
}  // namespace vexor::test
