// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a player plays it, from the start-up dialog on: every step a click on a
// window the program itself opened.
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <csignal>

#include "DialogFixture.h"
#include "PlayerSession.h"
#include "model/Messages.h"
#include "model/WorldData.h"
#include "ui/ApplicationSetup.h"
#include "ui/controls/TUnitListBox.h"
#include "ui/media/TAudioDevice.h"
#include "ui/windows/TfrmBuild.h"
#include "ui/windows/TfrmComputer.h"
#include "ui/windows/TfrmDeployment.h"
#include "ui/windows/TfrmProduction.h"
#include "ui/windows/TfrmUnitList.h"

namespace vexor::test {
namespace {

using TEndToEndTest = TPlayerSession;

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The share of a rectangle of the picture painted in exactly this colour.
double ShareOf(const QImage& image, const QRect& rect, const QColor& color) {
  int hits = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x, ++all)
      if (image.pixelColor(x, y).rgb() == color.rgb()) ++hits;
  return all ? static_cast<double>(hits) / all : 0.0;
}

std::string Joined(const std::vector<QString>& texts) {
  QStringList all(texts.begin(), texts.end());
  return all.join(" | ").toStdString();
}

// Where the shots of a run go: beside the test program, in the build folder.
QString ShotPath(const QString& name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/../test-shots";
  QDir().mkpath(dir);
  return dir + "/" + name + ".png";
}

TEST_F(TEndToEndTest, APlayerStartsPlaysSavesAndOpensAGame) {
  // Germany and the USSR for people, the others for the computer: France's and Italy's
  // turns lie between the two people's.
  const QString saved = Folder.filePath("TURN1.VXG");
  WhenClick(GameCaption(), "Begin a &New Game");  // the start-up dialog
  Answers.When("New Game Options", [](QWidget* w) {
    for (const char* nation : {"United States", "United Kingdom", "France", "Italy", "Japan"})
      PlayByComputer(w, nation);
    ClickCaptioned(w, "&OK");
  });
  StartProgram();
  ASSERT_TRUE(WaitFor([&] { return Game().State.Turn == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  // On the way in: the New Turn Events of Spring 1940 and Germany's production.
  EXPECT_EQ(Answers.Shown, (std::vector<QString>{GameCaption(), "New Game Options", "New Turn Events", "Production"}))
      << Joined(Answers.Shown);
  EXPECT_TRUE(Game().State.Nations[nFrance].Computer);
  EXPECT_TRUE(Game().State.Nations[nItaly].Computer);
  EXPECT_FALSE(Game().State.Nations[nUSSR].Computer);
  EXPECT_TRUE(Frm->isMaximized() || Frm->isFullScreen() || Frm->isVisible());

  // The turn start went to Germany; a click on Italy selects it, one on Germany arms the
  // German stack (its land units only, the rest put in reserve first).
  const int germany = Zone("GER"), italy = Zone("ITLY");
  ClickZone(italy);
  EXPECT_EQ(Game().State.SelectedZone, italy);
  EXPECT_EQ(Frm->lblZone->text(), "Italy");
  EXPECT_FALSE(Game().State.MovePending);  // nothing of Germany's there
  ClickZone(germany);
  ASSERT_TRUE(Game().State.MovePending);
  QTest::mouseClick(Frm->pbReserveAll, Qt::LeftButton);
  QTest::mouseClick(Frm->pbActiveLand, Qt::LeftButton);
  const TVexorTileBase& ger = Game().Tile(germany);
  const TVexorTileBase& ita = Game().Tile(italy);
  const int infantry = ger.ActiveUnits[utInfantry], armor = ger.ActiveUnits[utArmor];
  ASSERT_GT(infantry, 0);
  ASSERT_GT(armor, 0);
  EXPECT_EQ(ger.ActiveUnits[utFighter], 0);
  const double before = Game().Current().Resources;
  ClickZone(germany);
  ASSERT_TRUE(Game().State.MovePending);
  ClickZone(italy);
  EXPECT_FALSE(Game().State.MovePending);
  EXPECT_EQ(ita.UnitCounts[nNaziGermany][utInfantry], infantry);
  EXPECT_EQ(ita.UnitCounts[nNaziGermany][utArmor], armor);
  EXPECT_EQ(ger.UnitCounts[nNaziGermany][utInfantry], 0);
  EXPECT_LT(Game().Current().Resources, before);  // a move is paid for
  EXPECT_EQ(Frm->lblResources->text(), QString::number(static_cast<int>(Game().Current().Resources)));

  // Build Forces in Germany: three infantry into the active stack.
  ClickZone(germany);
  ASSERT_TRUE(Frm->pbBuildUnit->isEnabled());
  const int factoriesUsed = Game().Tile(germany).AsLand()->FactoriesUsed;
  Answers.When("Build Forces", [&](QWidget* w) {
    auto* build = qobject_cast<TfrmBuild*>(w);
    ASSERT_NE(build, nullptr) << w->windowTitle().toStdString();
    ClickRow(build->lbUnits, 0);  // Infantry
    ASSERT_EQ(build->lblName->text(), "Infantry");
    build->scrollBuild->setFocus();
    for (int i = 0; i < 3; ++i)
      QTest::mouseClick(build->scrollBuild, Qt::LeftButton, {},
                        QPoint(build->scrollBuild->width() - 4, build->scrollBuild->height() / 2));
    ASSERT_EQ(build->lbBuild->item(0)->text(), "0;3");
    ClickCaptioned(w, "Build into &Active");
  });
  QTest::mouseClick(Frm->pbBuildUnit, Qt::LeftButton);
  EXPECT_EQ(ger.UnitCounts[nNaziGermany][utInfantry], 3);
  EXPECT_EQ(ger.ActiveUnits[utInfantry], 3);
  EXPECT_EQ(Game().Tile(germany).AsLand()->FactoriesUsed, factoriesUsed + 3);

  // Production and Current Score, each closed with its Close button.
  WhenClick("Production", "&Close");
  QTest::mouseClick(Frm->pbViewProd, Qt::LeftButton);
  WhenClick("Current Score", "&Close");
  QTest::mouseClick(Frm->pbScores, Qt::LeftButton);

  // Germany's stacks in Assign Active/Reserves, left as they are; Grant Resources cancelled.
  ASSERT_TRUE(Frm->pbManage->isEnabled());
  WhenClick("Assign Active/Reserves", "&OK");
  QTest::mouseClick(Frm->pbManage, Qt::LeftButton);
  EXPECT_EQ(ger.ActiveUnits[utInfantry], 3);
  ASSERT_TRUE(Frm->pbGrant->isEnabled());
  const double treasury = Game().Current().Resources;
  WhenClick("Grant Resources", "&Cancel");
  QTest::mouseClick(Frm->pbGrant, Qt::LeftButton);
  EXPECT_EQ(Game().Current().Resources, treasury);

  // The two windows that stay beside the map.
  QTest::mouseClick(Frm->pbViewUnits, Qt::LeftButton);
  EXPECT_TRUE(Frm->frmUnitList->isVisible());
  QTest::mouseClick(Frm->pbDeployment, Qt::LeftButton);
  EXPECT_TRUE(Frm->frmDeployment->isVisible());
  Frm->frmUnitList->grab().save(ShotPath("EndToEnd-UnitList"));
  Frm->frmDeployment->grab().save(ShotPath("EndToEnd-Deployment"));
  ClickCaptioned(Frm->frmDeployment, "&Close");
  EXPECT_FALSE(Frm->frmDeployment->isVisible());

  // System Functions: the gallery, the About box, and the game saved through the save dialog.
  WhenClick("System Functions", "&Hi Score Gallery");
  WhenClick("High Score Gallery", "&Close");
  WhenClick("System Functions", "&About");
  WhenClick("About Vexor", "&OK");
  WhenClick("System Functions", "&Save the Game");
  Answers.When("Save Game", ChooseFile(saved));
  WhenClick("System Functions", "Return to the &Game");
  QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
  EXPECT_FALSE(Frm->frmUnitList->isVisible());  // System Functions closes the Unit List
  const QByteArray savedBytes = FileBytes(saved);
  ASSERT_FALSE(savedBytes.isEmpty());

  // The picture of the map: Germany, the selected zone, in its yellow frame; Italy's name
  // on the Axis red (another nation's zone), Germany's on black (the player's own).
  Frm->repaint();
  const QImage shot = Frm->grab().toImage();
  shot.save(ShotPath("EndToEnd-MainWindow"));
  const auto inShot = [&](int zone, int dx, int dy) {
    const TRect& r = Game().Tile(zone).Bounds;
    return Frm->Panel2->mapTo(Frm.get(), QPoint(r.Left + dx, r.Top + dy)) * shot.devicePixelRatio();
  };
  const TRect& g = ger.Bounds;
  ASSERT_TRUE(OnScreen(germany, 0, 0) && OnScreen(germany, g.Width - 1, g.Height - 1));
  ASSERT_TRUE(OnScreen(italy, 0, 0));
  const QColor yellow(255, 255, 0), axisRed(255, 0, 0), black(0, 0, 0);
  for (const QPoint& p : {QPoint(1, 1), QPoint(g.Width / 2, 1), QPoint(1, g.Height / 2),
                          QPoint(g.Width - 2, g.Height / 2), QPoint(g.Width / 2, g.Height - 2)})
    EXPECT_EQ(shot.pixelColor(inShot(germany, p.x(), p.y())), yellow) << p.x() << "," << p.y();
  EXPECT_NE(shot.pixelColor(inShot(italy, 1, 1)), yellow);
  // The name's box: mostly its colour behind the white letters.
  const QRect italyName(inShot(italy, 5, 5), inShot(italy, 30, 12));
  EXPECT_GT(ShareOf(shot, italyName, axisRed), 0.4);
  const QRect germanyName(inShot(germany, 5, 5), inShot(germany, 30, 12));
  EXPECT_GT(ShareOf(shot, germanyName, black), 0.4);
  EXPECT_EQ(ShareOf(shot, germanyName, axisRed), 0.0);

  // End of turn: France's turn runs in the computer player's window, Auto-Close ticked
  // there, then Italy's, whose window closes by itself, Auto-Close kept; the game comes
  // back to a person, the USSR.
  QString computerCaption, italianCaption;
  bool italianAutoClose = false;
  WhenBox("End Your Turn Now?", QMessageBox::Yes);
  Answers.When("Computer Player", [&](QWidget* w) {
    auto* computer = qobject_cast<TfrmComputer*>(w);
    ASSERT_NE(computer, nullptr) << w->windowTitle().toStdString();
    QTest::mouseClick(computer->cbAutoClose, Qt::LeftButton, {}, QPoint(8, computer->cbAutoClose->height() / 2));
    ASSERT_TRUE(computer->cbAutoClose->isChecked());
    computer->grab().save(ShotPath("EndToEnd-ComputerStarting"));
    // The window closes itself once the turn has been played.
    EXPECT_TRUE(WaitFor([computer] { return !computer->isVisible(); }, 5000));
    computerCaption = computer->lblComputer->text();
  });
  Answers.When("Computer Player", [&](QWidget* w) {
    auto* computer = qobject_cast<TfrmComputer*>(w);
    ASSERT_NE(computer, nullptr);
    italianAutoClose = computer->cbAutoClose->isChecked();
    EXPECT_TRUE(WaitFor([computer] { return !computer->isVisible(); }, 5000));
    italianCaption = computer->lblComputer->text();
  });
  // The USSR's production, in the window that showed Germany's: its chart carries the labels
  // of its own axes only, none of those it had for Germany.
  QStringList chartLabels;
  Answers.When("Production", [&](QWidget* w) {
    auto* production = qobject_cast<TfrmProduction*>(w);
    ASSERT_NE(production, nullptr);
    for (const QGraphicsItem* item : production->chartProdHistory->scene()->items())
      if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
          text && text->isVisible() && !text->toPlainText().isEmpty())
        chartLabels << text->toPlainText();
    production->grab().save(ShotPath("EndToEnd-SovietProduction"));
    ClickCaptioned(w, "&Close");
  });
  QTest::mouseClick(Frm->pbEndTurn, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] {
    return Frm->lblPlayer->text() == "USSR" && !Game().TurnStartPending() && !QApplication::activeModalWidget();
  }));
  ASSERT_EQ(ShownBoxes(), std::vector<QString>{"End Your Turn Now?"});
  EXPECT_EQ(Answers.Boxes[0].Icon, QMessageBox::Question);
  EXPECT_EQ(Answers.Boxes[0].Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(computerCaption.toStdString(), "French Computer Player has Completed its Turn");
  EXPECT_TRUE(italianAutoClose);
  EXPECT_EQ(italianCaption.toStdString(), "Italian Computer Player has Completed its Turn");
  EXPECT_EQ(Frm->lblPlayer->text(), "USSR");
  EXPECT_TRUE(Frm->Panel2->isVisible());
  EXPECT_TRUE(Frm->frmComputer->cbAutoClose->isChecked());
  // Every value axis starts at 0: a second "0" is an axis left over (a bar's own figure,
  // the production, may repeat the top label).
  EXPECT_EQ(chartLabels.count("0"), 1) << chartLabels.join(" ").toStdString();

  // Open the saved game: the question about the game in progress answered No, the file
  // chosen in the open dialog; Germany's turn is back exactly as it was saved.
  WhenClick("System Functions", "&Open a Saved Game");
  WhenBox("Do you want to save the game in progress?", QMessageBox::No);
  Answers.When("Open a Saved Game", ChooseFile(saved));
  QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
  ASSERT_EQ(ShownBoxes(), (std::vector<QString>{"End Your Turn Now?", "Do you want to save the game in progress?"}));
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  EXPECT_EQ(ita.UnitCounts[nNaziGermany][utInfantry], infantry);
  EXPECT_EQ(ger.UnitCounts[nNaziGermany][utInfantry], 3);
  const QString again = Folder.filePath("AGAIN.VXG");
  ASSERT_TRUE(Game().SaveGameTo(again.toStdString()));
  EXPECT_EQ(FileBytes(again), savedBytes);

  // Every window was shown with its caption, each through the program's own way to it.
  for (const QString& caption :
       QStringList{GameCaption(), "New Game Options", "New Turn Events", "Production", "Build Forces",
                   "Assign Active/Reserves", "Grant Resources", "Current Score", "System Functions",
                   "High Score Gallery", "About Vexor", "Save Game", "Computer Player", "Open a Saved Game"})
    EXPECT_NE(std::find(Answers.Shown.begin(), Answers.Shown.end(), caption), Answers.Shown.end())
        << caption.toStdString();
  EXPECT_EQ(Frm->frmUnitList->windowTitle(), "Unit List");
  EXPECT_EQ(Frm->frmDeployment->windowTitle(), "Troop Deployment");
  EXPECT_EQ(Frm->windowTitle(), GameCaption());
}

TEST_F(TEndToEndTest, EveryLandZonesNameKeepsClearOfItsValue) {
  // The names are set in the game's serif; on the board as the game starts, each name's box ends before its value's box
  // begins.
  WhenClick(GameCaption(), "Begin a &New Game");
  WhenClick("New Game Options", "&OK");
  StartProgram();
  ASSERT_TRUE(WaitFor([this] { return Game().State.Turn == 1 && !QApplication::activeModalWidget(); }));
  const QImage board = Frm->Panel2->grab().toImage();
  board.save(ShotPath("EndToEnd-Board"));
  ASSERT_EQ(board.size(), QSize(MapWidth, MapHeight));
  const QColor white(255, 255, 255);
  int land = 0;
  for (int i = 0; i < Game().World.Count(); ++i) {
    const TVexorTileBase& zone = Game().Tile(i);
    if (!zone.IsLand()) continue;
    ++land;
    const TRect& r = zone.Bounds;
    // The top rows of both boxes, above the letters: the name's box from its left end at
    // x 5 in its colour, the value's white box from its right end at W - 6.
    for (const int y : {r.Top + 5, r.Top + 6}) {
      const QColor nameBox = board.pixelColor(r.Left + 5, y);
      int nameRight = r.Left + 5;
      while (nameRight + 1 < r.Left + r.Width && board.pixelColor(nameRight + 1, y) == nameBox) ++nameRight;
      ASSERT_EQ(board.pixelColor(r.Left + r.Width - 6, y), white) << zone.TileName;
      int valueLeft = r.Left + r.Width - 6;
      while (valueLeft - 1 > nameRight && board.pixelColor(valueLeft - 1, y) == white) --valueLeft;
      EXPECT_GT(valueLeft - nameRight, 1) << zone.TileName << ": the name's box runs into the value's";
    }
  }
  EXPECT_EQ(land, 61);
}

TEST_F(TEndToEndTest, TheRunningProgramStillEndsWhenTheSystemAsksIt) {
  // Logging out or "kill" ends the program with SIGTERM, Ctrl+C in a terminal with SIGINT;
  // the sound library must not take them over once the program's sound is open.
  Frm = std::make_unique<TfrmMain>(Options(false));
  Frm->show();
  ASSERT_TRUE(TAudioDevice::Shared()->IsOpen());
  for (const int signal : {SIGTERM, SIGINT}) {
    struct sigaction now {};
    ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

}  // namespace
}  // namespace vexor::test
