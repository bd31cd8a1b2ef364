// SPDX-License-Identifier: GPL-3.0-or-later
// The High Score Gallery: its lists from the gallery file, row drawing, the two Close buttons.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "DialogShots.h"
#include "flow/SystemFunctions.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/windows/TfrmHiScore.h"

namespace vexor::test {
namespace {

// Fills the gallery window from a generated score file and checks its rows, its drawing and which
// of two Close buttons it offers. WriteGallery makes the file in a temporary folder; a test loads
// it directly into HighScores or lets SystemHighScores read it from the configured path. Loading
// comes before the show that is checked, because the window takes its lists from the game when it
// is shown.
class TfrmHiScoreTest : public ::testing::Test {
 protected:
  // Must stay declared ahead of Game and Frm: members are built in this order, and both refer to
  // the game inside G.
  TDialogGame G;
  TGame& Game = G.Game;
  TfrmHiScore Frm{Game};
  QTemporaryDir Folder;

  // A gallery file: Allied scores 1000, 900, ..., Axis 500, 450, ..., national bests 60, 61, ...
  QString WriteGallery() {
    const QString path = Folder.filePath("HISCORE.TXT");
    QFile file(path);
    // EXPECT instead of ASSERT, since ASSERT needs a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    // The order of the blocks is the file format the tests rely on: ten Allied lines, ten Axis,
    // then seven nations. i = 1 gives "900;05/01/24;Allied team 1".
    for (int i = 0; i < 10; ++i) out << 1000 - 100 * i << ";05/0" << i << "/24;Allied team " << i << "\n";
    for (int i = 0; i < 10; ++i) out << 500 - 50 * i << ";06/1" << i << "/24;Axis team " << i << "\n";
    for (int n = 0; n < 7; ++n) out << 60 + n << ";07/2" << n << "/24;Player " << n << "\n";
    // The stream and then the file are destroyed on return, which flushes the text, so the caller
    // can load the file at once.
    return path;
  }

  static QStringList Rows(const TOwnerDrawListBox* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
  }
};

TEST_F(TfrmHiScoreTest, AtTheEndOfAGameItShowsTheGalleryWithTheDefaultClose) {
  ASSERT_TRUE(Folder.isValid());
  Game.HighScores.LoadHighScores(WriteGallery().toStdString());
  Game.HighScores.CloseButton = TGalleryClose::Default;
  Frm.show();
  EXPECT_EQ(Frm.windowTitle(), "High Score Gallery");
  EXPECT_EQ(Frm.panelHeading->text(), "Vexor High Score Gallery");
  EXPECT_EQ(Frm.lblAllies->text(), "Allied Top 10");
  EXPECT_EQ(Frm.lblAxis->text(), "Axis Top 10");
  EXPECT_EQ(Frm.lblNation->text(), "National Bests");
  EXPECT_EQ(Frm.lblAllies->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(Frm.lblAxis->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(Frm.lblNation->font().bold());

  ASSERT_EQ(Frm.lbAllies->count(), 10);
  ASSERT_EQ(Frm.lbAxis->count(), 10);
  ASSERT_EQ(Frm.lbNation->count(), 7);
  EXPECT_EQ(Frm.lbAllies->item(0)->text(), "1000;05/00/24;Allied team 0");
  EXPECT_EQ(Frm.lbAxis->item(9)->text(), "50;06/19/24;Axis team 9");
  // National rows are indexed by nation: Italy is 6, so its score is 60 + 6 = 66.
  EXPECT_EQ(Frm.lbNation->item(nItaly)->text(), "66;07/26/24;Player 6");
  for (const TOwnerDrawListBox* list : {Frm.lbAllies, Frm.lbAxis, Frm.lbNation}) {
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 34);
    // Every row in sight without scrolling.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1))));
  }

  EXPECT_TRUE(Frm.pbSystemClose->isVisible());
  EXPECT_FALSE(Frm.pbClose->isVisible());
  EXPECT_TRUE(Frm.pbSystemClose->isDefault());
  EXPECT_EQ(Frm.pbSystemClose->text(), "&Close");
  // Both buttons occupy the same place, so exactly one of them may be visible.
  EXPECT_EQ(Frm.pbSystemClose->geometry(), Frm.pbClose->geometry());
  SaveShot(Frm, "frmHiScore");

  QTest::mouseClick(Frm.pbSystemClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
}

TEST_F(TfrmHiScoreTest, FromSystemFunctionsItLoadsTheFileAndShowsThePlainClose) {
  ASSERT_TRUE(Folder.isValid());
  Game.Paths.HighScoreFile = WriteGallery().toStdString();
  // Set to the other button on purpose, so that the plain Close below proves SystemHighScores
  // changed it.
  Game.HighScores.CloseButton = TGalleryClose::Default;
  Game.SystemHighScores();
  Frm.show();
  EXPECT_EQ(Rows(Frm.lbAllies).first(), "1000;05/00/24;Allied team 0");
  EXPECT_EQ(Rows(Frm.lbNation).first(), "60;07/20/24;Player 0");
  EXPECT_FALSE(Frm.pbSystemClose->isVisible());
  EXPECT_TRUE(Frm.pbClose->isVisible());
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_EQ(Frm.result(), QDialog::Accepted);
}

TEST_F(TfrmHiScoreTest, WithoutAFileEveryListShowsTheOpenEntries) {
  ASSERT_TRUE(Folder.isValid());
  // The folder "none" is not created, so there is no file to read and the lists fall back to their
  // open entries.
  Game.Paths.HighScoreFile = Folder.filePath("none/HISCORE.TXT").toStdString();
  Game.SystemHighScores();
  Frm.show();
  const QStringList open(10, "0;1/1/1995;Open");
  EXPECT_EQ(Rows(Frm.lbAllies), open);
  EXPECT_EQ(Rows(Frm.lbAxis), open);
  EXPECT_EQ(Rows(Frm.lbNation), QStringList(7, "0;1/1/1995;Open"));
  SaveShot(Frm, "frmHiScore-fresh");
}

TEST_F(TfrmHiScoreTest, ReopeningShowsTheListsAsTheyAreNow) {
  ASSERT_TRUE(Folder.isValid());
  // The first showing takes place before any scores are loaded; rows kept from it would make the
  // check of the second showing fail.
  Frm.show();
  Frm.hide();
  Game.HighScores.LoadHighScores(WriteGallery().toStdString());
  Frm.show();
  EXPECT_EQ(Frm.lbAllies->count(), 10);
  EXPECT_EQ(Frm.lbAllies->item(1)->text(), "900;05/01/24;Allied team 1");
}

TEST_F(TfrmHiScoreTest, NationalRowsCarryTheirFlagAndAllRowsTheirFields) {
  ASSERT_TRUE(Folder.isValid());
  Game.HighScores.LoadHighScores(WriteGallery().toStdString());
  Frm.show();
  // The whole form drawn as a person sees it; row rectangles are the lists' viewports'.
  const QImage shot = Frm.grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  // Some ink in a row's flag place, its score place and its name line.
  const auto inked = [&shot, dpr](const TOwnerDrawListBox* list, QRect area) {
    // Row rectangles count from the list's viewport, so they are moved to window coordinates and
    // then scaled. With a ratio of 2, a 28 by 16 area at (10, 20) becomes 56 by 32 at (20, 40).
    const QRect place = area.translated(list->viewport()->mapTo(list->window(), QPoint(0, 0)));
    const QRect device(place.topLeft() * dpr, place.size() * dpr);
    // The bounds are inclusive because QRect's bottom is top + height - 1.
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        if (shot.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
  };
  for (int n = 0; n < 7; ++n) {
    const QRect row = Frm.lbNation->visualItemRect(Frm.lbNation->item(n));
    EXPECT_TRUE(inked(Frm.lbNation, QRect(row.left() + 4, row.top() + 2, 28, 16))) << "flag " << n;
    EXPECT_TRUE(inked(Frm.lbNation, QRect(row.left() + 43, row.top() + 2, 40, 14))) << "score " << n;
    EXPECT_TRUE(inked(Frm.lbNation, QRect(row.left() + 43, row.top() + 18, 60, 14))) << "name " << n;
  }
  const QRect first = Frm.lbAllies->visualItemRect(Frm.lbAllies->item(0));
  // Alliance rows have no flag, so the score starts at the left edge and the next field 53 pixels
  // in.
  EXPECT_TRUE(inked(Frm.lbAllies, QRect(first.left() + 3, first.top() + 2, 40, 14)));
  EXPECT_TRUE(inked(Frm.lbAllies, QRect(first.left() + 53, first.top() + 2, 50, 14)));
  EXPECT_TRUE(inked(Frm.lbAllies, QRect(first.left() + 3, first.top() + 18, 60, 14)));
  // Nothing in the flag place of an alliance row beyond its score.
  EXPECT_FALSE(inked(Frm.lbAllies, QRect(first.right() - 20, first.top() + 2, 10, 30)));
}

}  // namespace
}  // namespace vexor::test
