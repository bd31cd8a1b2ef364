// SPDX-License-Identifier: GPL-3.0-or-later
// No text is cut in any language: at the desktop's 11 points and a 1366x768 screen, each
// caption, button and field of the windows of a turn is measured against the room it has,
// in every language the game ships.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "MainWindowFixture.h"
#include "military/AssignReserves.h"
#include "model/ProgramDirectory.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "ui/GameSentences.h"
#include "ui/Translations.h"
#include "ui/controls/ZonePainter.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmAgainstComputer.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmComputer.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmGrant.h"
#include "ui/windows/TfrmHandOver.h"
#include "ui/windows/TfrmHiScore.h"
#include "ui/windows/TfrmLegend.h"
#include "ui/windows/TfrmNetwork.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmNewTurn.h"
#include "ui/windows/TfrmProduction.h"
#include "ui/windows/TfrmReserves.h"
#include "ui/windows/TfrmScores.h"
#include "ui/windows/TfrmSettings.h"
#include "ui/windows/TfrmShortcuts.h"
#include "ui/windows/TfrmSplash.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor::test {
namespace {

// The languages the data folder has a translation for, English first.
std::vector<std::string> ShippedLanguages() {
  // English heads the list whether or not it has a file, and the loop skips a file for it so that
  // it is not measured twice.
  std::vector<std::string> languages{"en"};
  const QDir folder(QString::fromStdString(FindDataFile("translations")));
  for (const QString& file : folder.entryList({"vexor_*.qm"}, QDir::Files, QDir::Name)) {
    // The name without "vexor_" (6 characters) and ".qm" (3): "vexor_de.qm" has 11 characters, so
    // 2 are taken from position 6, "de".
    const QString language = file.mid(6, file.size() - 9);
    if (language != "en") languages.push_back(language.toStdString());
  }
  return languages;
}

// Sets the application's font before a test builds its windows and puts font and language back
// afterwards, since both belong to the whole process and would reach the tests that follow.
class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Before = QApplication::font();
    QFont font("Liberation Sans");
    font.setPointSize(11);
    QApplication::setFont(font);
  }
  void TearDown() override {
    // A failed ASSERT leaves the test before its own reset, so the windows may still exist here;
    // they go before the language and the font change under them.
    Host.reset();
    InstallTranslators("en");
    QApplication::setFont(Before);
  }
  // The main window's fixture as an ordinary object, so that one test can build a fresh one for
  // each language. GoogleTest does not run it, hence SetUp is called in the constructor; the empty
  // TestBody makes the class concrete, and the using lines open the members the tests need.
  struct THost : MainWindowTest {
    THost() { SetUp(); }
    void TestBody() override {}
    using MainWindowTest::Frm;
    using MainWindowTest::Game;
    using MainWindowTest::StartNewGame;
  };

  // The text's own width beside the width it is given; a wrapped text's height beside its
  // height.
  void CheckWindow(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Showing a window can post further layout events; they are handled before any size is read.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QString name = window->objectName();
    for (QWidget* w : window->findChildren<QWidget*>()) {
      // The search also finds the widgets of dialogs that are children of this window. Those
      // belong to another window() and are measured when their own dialog is checked; hidden
      // widgets show no text that could be cut.
      if (!w->isVisibleTo(window) || w->window() != window) continue;
      const QString where = name + "." + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
      if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        // A picture has no text to measure, and the plain width of rich text would count its
        // markup.
        if (text.isEmpty() || !label->pixmap().isNull() || Qt::mightBeRichText(text)) continue;
        const QRect room = label->contentsRect();
        // A wrapped label takes the width it gets, so what can run short is the height it needs at
        // that width. The one pixel allows for rounding.
        if (label->wordWrap()) {
          EXPECT_LE(label->heightForWidth(label->width()), label->height() + 1) << Where(where, text);
        } else {
          QString plain = text;
          plain.remove('&');
          const QFontMetrics metrics(label->font());
          // Each line is measured by itself, since a line break starts again at the left edge.
          for (const QString& line : plain.split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), room.width() + 1) << Where(where, line);
        }
      } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
        // A tool button shows its text only where it is told to.
        if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
          continue;
        if (auto* push = qobject_cast<QPushButton*>(w)) {
          // A push button's size hint has a floor of its own; the text is measured
          // against the room inside the button's frame.
          QStyleOptionButton option;
          option.initFrom(push);
          option.text = push->text();
          option.icon = push->icon();
          option.iconSize = push->iconSize();
          // The style works out the inner rectangle from the option, which therefore needs the
          // button's size and state, text and icon first.
          const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
          QString plain = push->text();
          plain.remove('&');
          int needed = 0;
          for (const QString& line : plain.split('\n'))
            needed = std::max(needed, QFontMetrics(push->font()).horizontalAdvance(line));
          // The icon shares the room with the text: one 16 pixels wide takes 20 with the gap.
          if (!push->icon().isNull()) needed += push->iconSize().width() + 4;
          EXPECT_LE(needed, room.width()) << Where(where, push->text());
        } else {
          // For check boxes, radio buttons and tool buttons the size hint includes the indicator
          // or frame as well as the text, so it is held against the full width.
          EXPECT_LE(button->sizeHint().width(), button->width() + 1) << Where(where, button->text());
        }
      } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
        // The title does not start at the box's very edge, so 16 pixels are added to its width.
        EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16, group->width())
            << Where(where, group->title());
      }
    }
    window->hide();
  }

  // Builds the failure message, for example: de frmBuild.pbCancel "text". Without the language the
  // failing round of the loop could not be told.
  std::string Where(const QString& where, const QString& text) const {
    return Language + " " + (where + " \"" + text + "\"").toStdString();
  }

  // Set by each test at the start of a language's round; it only serves the messages and does not
  // switch the language.
  std::string Language;

  QFont Before;
  std::unique_ptr<THost> Host;
};

TEST_F(TextFitTest, NoTextIsCutAtElevenPointsOnASmallScreenInAnyLanguage) {
  const std::vector<std::string> languages = ShippedLanguages();
  // Without the translations folder the list would hold English alone and the test would pass with
  // nothing translated measured.
  EXPECT_GE(languages.size(), 2u);
  for (const std::string& language : languages) {
    Language = language;
    // The translators come before the host, so that texts set while the windows are built are
    // already in this language.
    InstallTranslators(QString::fromStdString(language));
    Host = std::make_unique<THost>();
    TfrmMain& frm = *Host->Frm;
    frm.resize(1366, 768 - 40);
    Host->StartNewGame();
    frm.tileWesternUSAClick(Host->Game().World.IndexOf("GER"));
    CheckWindow(&frm);
    for (QWidget* window : std::initializer_list<QWidget*>{
             frm.frmBuild, frm.frmNewGame, frm.frmSystem, frm.frmProduction, frm.frmScores, frm.frmGrant, frm.frmAbout,
             frm.frmHiScore, frm.frmDeployment, frm.frmUnitList, frm.frmNewTurn, frm.frmComputer})
      CheckWindow(window);
    const std::optional<TAssignReserves> split = Host->Game().OpenAssignReserves();
    ASSERT_TRUE(split);
    {
      // These windows live on the stack with the main window as parent. The block ends their life
      // before Host.reset() deletes that parent, which would otherwise delete them a second time.
      TfrmReserves reserves(Host->Game(), *split, &frm);
      CheckWindow(&reserves);
      TfrmSplash splash(Host->Game(), &frm);
      CheckWindow(&splash);
      TfrmNetwork network(Host->Game(), &frm);
      CheckWindow(&network);
      TfrmAgainstComputer against(Host->Game(), nullptr, &frm);
      CheckWindow(&against);
      TfrmSettings settings(frm);
      CheckWindow(&settings);
      TfrmShortcuts shortcuts(frm);
      CheckWindow(&shortcuts);
      TfrmLegend legend(&frm);
      CheckWindow(&legend);
      TfrmHandOver handOver(nUSSR, &frm);
      CheckWindow(&handOver);
    }
    Host.reset();
  }
}

// The map sets a long name smaller, but only down to a size that still reads; below it
// the name would run into the zone's value.
TEST_F(TextFitTest, EveryZoneNameFitsBesideItsValueOnTheMapInAnyLanguage) {
  const TWorld world;
  for (const std::string& language : ShippedLanguages()) {
    Language = language;
    InstallTranslators(QString::fromStdString(language));
    for (int i = 0; i < world.Count(); ++i) {
      // Sea zones are passed over; the pointer has to be tested before its TileName is read.
      const TVexorTile* land = world.Tile(i).AsLand();
      if (!land || !world.Tile(i).IsLand()) continue;
      // Starts as false, so a call that left it untouched would count as a failure. The returned
      // font itself is not needed.
      bool fits = false;
      LandNameFont(*land, &fits);
      EXPECT_TRUE(fits) << Where(QString::fromStdString(world.Tile(i).Code), ZoneName(land->TileName));
    }
  }
}

}  // namespace
}  // namespace vexor::test
