// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed layouts at the desktop's font sizes from 9 to 12 points: captions fit their boxes
// (set smaller where needed) and Build Forces' note reads without scrolling.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmProduction.h"

namespace vexor::test {
namespace {

// Runs each test once per point size with that size as the application font, measuring real
// windows rather than computed layouts. SetUp stores the old font and sets the new one before it
// builds the host, so whatever the host's own SetUp creates starts with the size under test. The
// tests then drive the game and its windows through that host. TearDown destroys the host first
// and restores the font after it.
class FontSizeTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Before = QApplication::font();
    QFont font("Liberation Sans");
    font.setPointSize(GetParam());
    QApplication::setFont(font);
    Host = std::make_unique<THost>();
  }
  void TearDown() override {
    Host.reset();
    QApplication::setFont(Before);
  }
  // The class is already a parameterised fixture, so it holds the main window fixture as a member.
  // GoogleTest calls SetUp only on the fixture it runs, hence the call in the constructor;
  // TestBody is pure virtual and needs a body here.
  struct THost : MainWindowTest {
    THost() { SetUp(); }
    void TestBody() override {}
    using MainWindowTest::Frm;
    using MainWindowTest::Game;
    using MainWindowTest::StartNewGame;
  };
  QFont Before;
  std::unique_ptr<THost> Host;
};

TEST_P(FontSizeTest, ProductionCaptionsFitTheirBoxes) {
  Host->StartNewGame();
  TfrmProduction* production = Host->Frm->frmProduction;
  production->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(production));
  int checked = 0;
  for (QLabel* label : production->findChildren<QLabel*>()) {
    // isVisible is true only while the window is shown, so the labels are read before hide().
    if (label->text().isEmpty() || !label->isVisible() || !label->text().endsWith(':')) continue;
    ++checked;
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
  // Without this count the test would pass if the loop skipped every label.
  EXPECT_GE(checked, 7);  // the seven figures' captions at least
  production->hide();
}

TEST_P(FontSizeTest, EveryBuildNoteReadsWithoutScrolling) {
  Host->StartNewGame();
  TGame& game = Host->Game();
  game.Execute(cmd::ClickZone{game.World.IndexOf("GER")});
  TfrmBuild* build = Host->Frm->frmBuild;
  build->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(build));
  ASSERT_GT(build->lbUnits->count(), 0);
  for (int row = 0; row < build->lbUnits->count(); ++row) {
    build->lbUnits->setCurrentRow(row);
    // Lets layout work queued by the new row run before the scroll bar's range is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(build->memoNotes->verticalScrollBar()->maximum(), 0) << "row " << row;
  }
  build->hide();
}

INSTANTIATE_TEST_SUITE_P(Points, FontSizeTest, ::testing::Values(9, 10, 11, 12));

}  // namespace
}  // namespace vexor::test
