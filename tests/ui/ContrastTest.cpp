// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window reads, under the desktop's default colours and under a dark
// scheme (Fusion with a dark palette): measured on the grabbed windows, the ink of each
// label and field stands at least 4.5:1 against what it stands on.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <map>

#include "DialogShots.h"
#include "MainWindowFixture.h"
#include "military/AssignReserves.h"
#include "ui/controls/FixedColours.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmComputer.h"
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

// Each setColor call without a group sets the role for the active, inactive and disabled groups
// alike, so one call per role is enough.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(25, 25, 25), blue(42, 130, 218);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, blue);
  p.setColor(QPalette::Highlight, blue);
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
  return p;
}

// The colour most of the rectangle is painted in, and the contrast of the pixel that
// stands out from it most.
double InkContrast(const QImage& image, const QRect& rect) {
  // Counts every pixel by colour. The rectangle must lie inside the image, which the caller
  // ensures by clipping it first.
  std::map<QRgb, int> counts;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb paper = 0;
  int most = -1;
  // The comparison is strict and the map is ordered by colour value, so of two equally frequent
  // colours the lower value becomes the paper.
  for (const auto& [rgb, n] : counts)
    if (n > most) most = n, paper = rgb;
  // Starting at 1.0, the lowest a contrast ratio can be, makes a rectangle of a single colour fail
  // the 4.5 limit: text painted in its own background is caught. Taking the maximum lets the solid
  // core of a letter count rather than its blended edges.
  double best = 1.0;
  for (const auto& [rgb, n] : counts) best = std::max(best, ContrastRatio(QColor(rgb), QColor(paper)));
  return best;
}

// The parameter chooses the palette: false keeps the desktop's, true sets the dark scheme. Style
// and palette belong to the whole application, so each run has to put back what it found.
class ContrastTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The name is kept, not the pointer, because QApplication deletes the old style when a new one
    // is set.
    StyleName = QApplication::style()->name();
    Palette = QApplication::palette();
    if (GetParam()) {
      QApplication::setStyle(QStyleFactory::create("Fusion"));
      QApplication::setPalette(DarkPalette());
    }
    // Built after the style and palette are in place, so colours read during construction come
    // from the scheme under test.
    Window = std::make_unique<TMainWindowHost>();
  }
  void TearDown() override {
    // The windows go first, while the style they were shown with is still set.
    Window.reset();
    QApplication::setStyle(QStyleFactory::create(StyleName));
    QApplication::setPalette(Palette);
  }

  // Every visible, enabled label and field with text in the window reads.
  static void CheckWindow(QWidget* window) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    window->show();
    // A failed assertion leaves only this function; the caller still goes on to the next window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    // RGB32 makes every pixel opaque, so equal colours give equal keys in InkContrast.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // On a scaled screen the grab has more pixels than the window has units: 800 pixels for a
    // width of 400 give 2, and a label at (10, 20) then starts at pixel (20, 40).
    const qreal ratio = shot.width() / qreal(window->width());
    for (QWidget* w : window->findChildren<QWidget*>()) {
      // The search is recursive and also finds the contents of other windows owned by this one;
      // comparing window() leaves those to their own check.
      if (!w->isVisible() || !w->isEnabled() || w->window() != window) continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) text = label->text();
      // A selection shows in the desktop's own colours, which no window fixes.
      if (auto* field = qobject_cast<QLineEdit*>(w); field && !field->hasSelectedText()) text = field->text();
      if (text.trimmed().isEmpty() || w->height() < 6) continue;
      const QRect r(w->mapTo(window, QPoint(0, 0)) * ratio, w->size() * ratio);
      const QRect inside = r.intersected(shot.rect());
      if (inside.isEmpty()) continue;
      EXPECT_GE(InkContrast(shot, inside), 4.5) << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
    }
    window->hide();
  }

  // Lets one fixture be used as a member of another. The empty TestBody makes it instantiable, and
  // the constructor calls SetUp itself because googletest does so only for tests it runs.
  struct TMainWindowHost : MainWindowTest {
    TMainWindowHost() { SetUp(); }
    void TestBody() override {}
    using MainWindowTest::Frm;
    using MainWindowTest::Game;
    using MainWindowTest::StartNewGame;
  };

  QString StyleName;
  QPalette Palette;
  std::unique_ptr<TMainWindowHost> Window;
};

TEST_P(ContrastTest, EveryTextReads) {
  TfrmMain& frm = *Window->Frm;
  Window->StartNewGame();
  Window->Game().Execute(cmd::ClickZone{Window->Game().World.IndexOf("GER")});
  CheckWindow(&frm);
  for (QWidget* window : std::initializer_list<QWidget*>{
           frm.frmBuild, frm.frmNewGame, frm.frmSystem, frm.frmProduction, frm.frmScores, frm.frmGrant, frm.frmAbout,
           frm.frmHiScore, frm.frmDeployment, frm.frmUnitList, frm.frmNewTurn, frm.frmComputer})
    CheckWindow(window);
  const std::optional<TAssignReserves> split = Window->Game().OpenAssignReserves();
  ASSERT_TRUE(split);
  TfrmReserves reserves(Window->Game(), *split, &frm);
  CheckWindow(&reserves);
  TfrmSplash splash(Window->Game(), &frm);
  CheckWindow(&splash);
}

// Buttons stand in the same light or dark as the window around them, so a dark desktop
// palette never puts dark buttons on a window that fixes a light ground, and their
// captions read.
TEST_P(ContrastTest, ButtonsMatchTheirWindowsGround) {
  // The desktop's colours may also change while the windows are open.
  Window.reset();
  QApplication::setPalette(Palette);
  Window = std::make_unique<TMainWindowHost>();
  if (GetParam()) QApplication::setPalette(DarkPalette());
  TfrmMain& frm = *Window->Frm;
  Window->StartNewGame();
  Window->Game().Execute(cmd::ClickZone{Window->Game().World.IndexOf("GER")});
  int buttons = 0;
  for (QWidget* window : std::initializer_list<QWidget*>{frm.frmBuild, frm.frmSystem, frm.frmProduction, frm.frmGrant,
                                                         frm.frmAbout, frm.frmHiScore, frm.frmNewGame}) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      // The default and the focused button wear the desktop's highlight, which no window fixes.
      if (!button->isVisible() || button->text().isEmpty() || button->isDefault() || button->hasFocus()) continue;
      const QImage face = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
      std::map<QRgb, int> counts;
      for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) ++counts[face.pixel(x, y)];
      const QColor drawn(
          std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
      const QColor ground = button->parentWidget()->palette().color(QPalette::Window);
      ++buttons;
      EXPECT_EQ(InkOn(drawn), InkOn(ground)) << button->objectName().toStdString() << " " << drawn.name().toStdString()
                                             << " on " << ground.name().toStdString();
      EXPECT_GE(InkContrast(face, face.rect().adjusted(3, 3, -3, -3)), 4.5) << button->objectName().toStdString();
    }
    window->hide();
  }
  EXPECT_GT(buttons, 5);
}

// The manual's page: its text, its links and every colour its style sheet gives read on
// the page's ground, whatever the desktop's palette.
TEST_P(ContrastTest, TheManualReads) {
  THelpViewer viewer;
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  viewer.ShowAnchor("contents");
  QCoreApplication::processEvents();
  auto* browser = viewer.findChild<QTextBrowser*>("Browser");
  ASSERT_NE(browser, nullptr);
  ASSERT_FALSE(browser->toPlainText().isEmpty());
  SaveShot(viewer, GetParam() ? "manual-dark" : "manual");
  const QImage shot = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
  const QColor ground(
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  const QPalette& page = browser->palette();
  EXPECT_GE(ContrastRatio(page.color(QPalette::Text), ground), 4.5);
  EXPECT_GE(ContrastRatio(page.color(QPalette::Link), ground), 4.5);
  // The style sheet's colours: inks on the page, and the table heads' ground under the text.
  const QString html = browser->document()->toHtml();
  const QRegularExpression colour("(background-)?color:\\s*(#[0-9a-fA-F]{6})");
  int found = 0;
  for (const QRegularExpressionMatch& m : colour.globalMatch(html)) {
    ++found;
    const QColor c(m.captured(2));
    const bool background = !m.captured(1).isEmpty();
    EXPECT_GE(ContrastRatio(c, background ? page.color(QPalette::Text) : ground), 4.5) << m.captured(0).toStdString();
  }
  EXPECT_GT(found, 0);
}

// The Scores window's charts: every name and figure they draw reads, measured on the
// drawn chart as the labels are.
TEST_P(ContrastTest, TheScoresChartsRead) {
  TfrmMain& frm = *Window->Frm;
  Window->StartNewGame();
  frm.frmScores->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.frmScores));
  QCoreApplication::processEvents();
  SaveShot(*frm.frmScores, GetParam() ? "scores-dark" : "scores");
  int texts = 0;
  for (QChartView* view : frm.frmScores->findChildren<QChartView*>()) {
    if (!view->isVisible()) continue;
    SCOPED_TRACE(view->objectName().toStdString());
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.width() / qreal(view->width());
    for (QGraphicsItem* item : view->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty()) continue;
      const QRect at = view->mapFromScene(text->sceneBoundingRect()).boundingRect();
      const QRect inside = QRect(at.topLeft() * ratio, at.size() * ratio).intersected(shot.rect());
      if (inside.isEmpty()) continue;
      ++texts;
      EXPECT_GE(InkContrast(shot, inside), 4.5) << text->toPlainText().toStdString();
    }
  }
  EXPECT_GT(texts, 7);
  frm.frmScores->hide();
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::Values(false, true),
                         [](const auto& c) { return c.param ? "DarkFusion" : "Default"; });

}  // namespace
}  // namespace vexor::test
