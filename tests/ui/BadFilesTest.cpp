// SPDX-License-Identifier: GPL-3.0-or-later
// The bad files a player can meet, met by the program itself: what it says, that it goes
// on, and that a game in progress is not lost. Files the game reads by name are put in a
// temporary player's data folder, where they are looked for first.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRandomGenerator>
#include <QToolButton>

#include "DialogFixture.h"
#include "PlayerSession.h"
#include "computer/BattleNets.h"
#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "flow/Events.h"
#include "flow/NewGame.h"
#include "model/ProgramDirectory.h"
#include "persistence/SavedGame.h"
#include "ui/ApplicationSetup.h"
#include "ui/controls/TClickImage.h"
#include "ui/controls/TOwnerDrawListBox.h"
#include "ui/media/Art.h"
#include "ui/windows/TfrmHiScore.h"
#include "ui/windows/TfrmNewTurn.h"

namespace vexor::test {
namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Garbage(int size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random.bounded(256));
  return bytes;
}

class TBadFilesTest : public TPlayerSession {
 protected:
  // The bad files are the player's own, in the folder searched before the game's.
  void SetUp() override {
    TPlayerSession::SetUp();
    SetUserDataFolder(WorkDir.path().toStdString());
  }
  void TearDown() override {
    TPlayerSession::TearDown();
    SetUserDataFolder("");
  }

  // The program started as a player starts it, a new game of people only begun from the
  // start-up dialog; returns when Germany's first turn waits for the player.
  void StartWithNewGame() {
    WhenClick(GameCaption(), "Begin a &New Game");
    WhenClick("New Game Options", "&OK");  // as they are: people only
    StartProgram();
    WaitForGermanysTurn();
  }

  void WaitForGermanysTurn() {
    ASSERT_TRUE(WaitFor([this] {
      return Game().State.Turn == 1 && Frm->lblPlayer->text() == "Germany" && !QApplication::activeModalWidget();
    }));
  }

  // A game saved where its first turn starts, from the standard opening.
  static QByteArray OpeningSave(const QString& path) {
    THeadlessView view;
    TGame game(view, 5);
    EXPECT_TRUE(game.ApplyNewGameOptions(TNewGameOptions{}));
    game.StartGame(true, false);
    EXPECT_TRUE(game.SaveGameTo(path.toStdString()));
    return FileBytes(path);
  }

  // The game in memory as a saved game's bytes.
  QByteArray GameBytes(const QString& name) {
    const QString path = Folder.filePath(name);
    // Written as the rules write a file, not as the player's save: the game in progress
    // stays one with changes to lose.
    EXPECT_TRUE(SaveGame(path.toStdString(), Game().State, Game().World, Game().View));
    return FileBytes(path);
  }

  // The message box shown at index: its text, a warning, OK alone.
  void ExpectWarning(size_t index, const QString& text) {
    const std::vector<TSeenBox>& boxes = Answers.Boxes;
    ASSERT_LT(index, boxes.size()) << text.toStdString();
    EXPECT_EQ(boxes[index].Text.toStdString(), text.toStdString());
    EXPECT_EQ(boxes[index].Icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[index].Buttons, QMessageBox::Ok);
  }
};

TEST_F(TBadFilesTest, ASavedGameCutShortOrOfGarbageIsRefusedAndTheGameInProgressStays) {
  const QString good = Folder.filePath("GOOD.VXG");
  const QByteArray opening = OpeningSave(good);
  ASSERT_GT(opening.size(), 1000);
  const QString garbage = Folder.filePath("GARBAGE.VXG"), cut = Folder.filePath("CUT.VXG");
  WriteBytes(garbage, Garbage(static_cast<int>(opening.size()), 1));
  WriteBytes(cut, opening.left(opening.size() - 7));

  // From the start-up dialog: refused, and the dialog stays for the next choice.
  WhenClick(GameCaption(), "&Open a Saved Game");
  Answers.When("Open a Saved Game", ChooseFile(garbage));
  WhenBox("Load data failed!");
  WhenClick(GameCaption(), "Begin a &New Game");
  WhenClick("New Game Options", "&OK");
  StartProgram();
  WaitForGermanysTurn();
  ASSERT_EQ(ShownBoxes(), std::vector<QString>{"Load data failed!"});
  ExpectWarning(0, "Load data failed!");

  // A game in progress: Germany's land units moved to Italy.
  const int germany = Zone("GER"), italy = Zone("ITLY");
  QTest::mouseClick(Frm->pbReserveAll, Qt::LeftButton);
  QTest::mouseClick(Frm->pbActiveLand, Qt::LeftButton);
  ClickZone(germany);
  ClickZone(italy);
  ASSERT_GT(Game().Tile(italy).UnitCounts[nNaziGermany][utInfantry], 0);
  const QByteArray inProgress = GameBytes("BEFORE.VXG");

  // Both bad files through System Functions: the question about the game in progress,
  // the open dialog, the warning; the dialog stays open, and Return goes back to the game.
  for (const QString& bad : {cut, garbage}) {
    SCOPED_TRACE(bad.toStdString());
    const size_t before = Answers.Boxes.size();
    WhenClick("System Functions", "&Open a Saved Game");
    WhenBox("Do you want to save the game in progress?", QMessageBox::No);
    Answers.When("Open a Saved Game", ChooseFile(bad));
    WhenBox("Load data failed!");
    WhenClick("System Functions", "Return to the &Game");
    QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
    ASSERT_EQ(Answers.Boxes.size(), before + 2);
    EXPECT_EQ(Answers.Boxes[before].Text, "Do you want to save the game in progress?");
    ExpectWarning(before + 1, "Load data failed!");
    EXPECT_EQ(GameBytes("AFTER.VXG"), inProgress);
    EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  }
  // The game goes on: Germany's turn ends and France's begins.
  WhenBox("End Your Turn Now?", QMessageBox::Yes);
  QTest::mouseClick(Frm->pbEndTurn, Qt::LeftButton);
  EXPECT_TRUE(WaitFor([this] { return Frm->lblPlayer->text() == "France" && !QApplication::activeModalWidget(); }));
}

TEST_F(TBadFilesTest, UnreadableSetupFilesAreAnnouncedAndTheStandardOpeningIsPlayed) {
  // The opening the shipped setup gives, read before the player's folder holds bad ones.
  THeadlessView view;
  TGame standard(view, 3);
  ASSERT_TRUE(standard.ApplyNewGameOptions(TNewGameOptions{}));
  standard.StartGame(true, false);
  ASSERT_TRUE(view.Messages.empty());
  const auto expectStandardOpening = [&] {
    for (int i = 0; i < standard.World.Count(); ++i) {
      const TVexorTileBase& want = standard.World.Tile(i);
      const TVexorTileBase& got = Game().Tile(i);
      SCOPED_TRACE(want.Code);
      EXPECT_EQ(got.UnitCounts, want.UnitCounts);
      if (!want.IsLand()) continue;
      EXPECT_EQ(got.AsLand()->Nation, want.AsLand()->Nation);
      EXPECT_EQ(got.AsLand()->Value, want.AsLand()->Value);
      EXPECT_EQ(got.AsLand()->Factories, want.AsLand()->Factories);
    }
    EXPECT_DOUBLE_EQ(Game().Current().Resources, standard.Current().Resources);
  };
  // One of the right length but of garbage, to be chosen in New Game Options, and the
  // standard one cut in half, both in the player's data folder.
  const QByteArray setup = FileBytes(QString::fromStdString(DataDirectory() + "BASIC.VXS"));
  ASSERT_GT(setup.size(), 200);
  WriteBytes(WorkDir.filePath("BROKEN.VXS"), Garbage(static_cast<int>(setup.size()), 9));
  WriteBytes(WorkDir.filePath("BASIC.VXS"), setup.left(setup.size() / 2));

  WhenClick(GameCaption(), "Begin a &New Game");
  Answers.When("New Game Options", [](QWidget* w) {
    auto* tick = qobject_cast<QCheckBox*>(ButtonCaptioned(w, "Load Setup File"));
    ASSERT_NE(tick, nullptr);
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    ASSERT_TRUE(tick->isChecked());
    QListWidget* files = nullptr;
    for (QListWidget* list : w->findChildren<QListWidget*>())
      if (list->isVisible()) files = list;
    ASSERT_NE(files, nullptr);
    const QList<QListWidgetItem*> broken = files->findItems("BROKEN.VXS", Qt::MatchExactly);
    ASSERT_EQ(broken.size(), 1);
    ClickRow(files, files->row(broken.first()));
    ClickCaptioned(w, "&OK");
  });
  WhenBox("Could not locate setup file.");
  StartProgram();
  WaitForGermanysTurn();
  ASSERT_EQ(ShownBoxes(), std::vector<QString>{"Could not locate setup file."});
  EXPECT_EQ(Answers.Boxes[0].Icon, QMessageBox::Information);
  EXPECT_EQ(Answers.Boxes[0].Buttons, QMessageBox::Ok);
  EXPECT_EQ(Game().State.SetupFile, "BROKEN.VXS");
  expectStandardOpening();

  // A move, then a new game from System Functions with the standard file, which is cut short.
  QTest::mouseClick(Frm->pbReserveAll, Qt::LeftButton);
  QTest::mouseClick(Frm->pbActiveLand, Qt::LeftButton);
  ClickZone(Zone("GER"));
  ClickZone(Zone("ITLY"));
  ASSERT_EQ(Game().Tile(Zone("GER")).UnitCounts[nNaziGermany][utInfantry], 0);
  WhenClick("System Functions", "&Begin a New Game");
  WhenBox("Do you want to save the game in progress?", QMessageBox::No);
  Answers.When("New Game Options", [](QWidget* w) {
    auto* tick = qobject_cast<QCheckBox*>(ButtonCaptioned(w, "Load Setup File"));
    ASSERT_TRUE(tick && tick->isChecked());
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    ClickCaptioned(w, "&OK");
  });
  WhenBox("Could not locate setup file.");
  QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
  WaitForGermanysTurn();
  EXPECT_EQ(ShownBoxes(),
            (std::vector<QString>{"Could not locate setup file.", "Do you want to save the game in progress?",
                                  "Could not locate setup file."}));
  EXPECT_EQ(Game().State.SetupFile, "BASIC.VXS");
  expectStandardOpening();
}

TEST_F(TBadFilesTest, AGarbageGalleryFileIsNamedOnceAndTheGalleryShowsItsInitialLines) {
  QByteArray junk;
  for (int i = 0; i < 40; ++i) junk += Garbage(30, 100 + i).replace('\n', ' ') + "\n";
  WriteBytes(Folder.filePath("HISCORE.TXT"), junk);
  StartWithNewGame();

  QStringList allies, axis, nations;
  WhenClick("System Functions", "&Hi Score Gallery");
  Answers.When("High Score Gallery", [&](QWidget* w) {
    auto* gallery = qobject_cast<TfrmHiScore*>(w);
    ASSERT_NE(gallery, nullptr) << w->windowTitle().toStdString();
    for (int row = 0; row < gallery->lbAllies->count(); ++row) allies << gallery->lbAllies->item(row)->text();
    for (int row = 0; row < gallery->lbAxis->count(); ++row) axis << gallery->lbAxis->item(row)->text();
    for (int row = 0; row < gallery->lbNation->count(); ++row) nations << gallery->lbNation->item(row)->text();
    ClickCaptioned(w, "&Close");
  });
  WhenClick("System Functions", "Return to the &Game");
  QTest::mouseClick(Frm->pbSystem, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
  const QString fresh = "0;1/1/1995;Open";
  EXPECT_EQ(allies.join('|').toStdString(), QStringList(10, fresh).join('|').toStdString());
  EXPECT_EQ(axis.join('|').toStdString(), QStringList(10, fresh).join('|').toStdString());
  EXPECT_EQ(nations.join('|').toStdString(), QStringList(7, fresh).join('|').toStdString());
  ASSERT_EQ(Answers.Boxes.size(), 1u);
  ExpectWarning(
      0, Folder.filePath("HISCORE.TXT") + ": 27 damaged lines were skipped; the gallery keeps the other entries.");
  // Nothing was recorded, so the file is left as it was.
  EXPECT_EQ(FileBytes(Folder.filePath("HISCORE.TXT")), junk);
}

TEST_F(TBadFilesTest, BrokenLinesOfTheRulesFileAreNamedInOneMessageAndLeftOut) {
  WriteBytes(WorkDir.filePath("RULES.TXT"),
             "GER;Spain;150;0.3;=\r\n"
             "\r\n"
             "GER;Spain;lots;0.5;=\r\n"
             "   \r\n"
             "this is no rule\r\n"
             "IT;Italian East Africa;0;2;IN\r\n");
  StartWithNewGame();
  ASSERT_EQ(Answers.Boxes.size(), 1u);
  ExpectWarning(0, WorkDir.filePath("RULES.TXT") +
                       ": 2 lines are not rules (the third field must be a whole number); they are left out:\n"
                       "line 3: \"GER;Spain;lots;0.5;=\"\nline 5: \"this is no rule\"");
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
}

TEST_F(TBadFilesTest, ShortWeightsFilesAreNamedAndTheBuiltInWeightsServe) {
  // What the shipped weights answer for Germany's opening attack on France.
  THeadlessView view;
  TGame standard(view, 3);
  ASSERT_TRUE(standard.ApplyNewGameOptions(TNewGameOptions{}));
  standard.StartGame(true, false);
  TBattleNets& nets = ProgramNets();
  nets.netLand.SetActive(false);
  nets.netSea.SetActive(false);
  nets.Open();
  ASSERT_TRUE(nets.TakeWarnings().empty());
  const double shipped =
      Odds(standard, nets, standard.Tile(standard.World.IndexOf("GER")), standard.Tile(standard.World.IndexOf("FRA")));
  ASSERT_GT(shipped, 0.0);

  // The program is started again with a weights file cut short and an empty one.
  nets.netLand.SetActive(false);
  nets.netSea.SetActive(false);
  const QByteArray land = FileBytes(QString::fromStdString(DataDirectory() + "LANDUNIT.NET"));
  ASSERT_GT(land.size(), 40);
  WriteBytes(WorkDir.filePath("LANDUNIT.NET"), land.left(land.size() / 2));
  WriteBytes(WorkDir.filePath("SEAUNIT.NET"), QByteArray());
  StartWithNewGame();
  ASSERT_EQ(Answers.Boxes.size(), 2u);
  ExpectWarning(
      0, "Network weights file too short: " + WorkDir.filePath("LANDUNIT.NET") + ". Using the built-in weights.");
  ExpectWarning(1,
                "Network weights file too short: " + WorkDir.filePath("SEAUNIT.NET") + ". Using the built-in weights.");
  EXPECT_DOUBLE_EQ(Odds(Game(), Game().Tile(Zone("GER")), Game().Tile(Zone("FRA"))), shipped);
}

TEST_F(TBadFilesTest, AnUnplayableSoundIsSilentAndABrokenEventPictureGivesWayToTheGamesOwn) {
  WriteBytes(WorkDir.filePath("GOODMOV.WAV"), Garbage(5000, 7));
  const QString picture = QString::fromStdString(EventPicture(9));  // the first game turn's event
  ASSERT_FALSE(picture.isEmpty());
  WriteBytes(WorkDir.filePath(picture), Garbage(3000, 8));

  QPixmap shown;
  Answers.When("New Turn Events", [&](QWidget* w) {
    auto* events = qobject_cast<TfrmNewTurn*>(w);
    ASSERT_NE(events, nullptr) << w->windowTitle().toStdString();
    shown = events->imImage->pixmap();
    EXPECT_TRUE(events->imImage->isVisible());
    ClickCaptioned(w, "&Close");
  });
  StartWithNewGame();
  EXPECT_EQ(Game().State.CurrentEvent, evOpeningOfWar);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(ArtEventWidth, ArtEventHeight));
  EXPECT_EQ(shown.toImage(), EventPicture(QString("NO-SUCH-DIR/") + picture).toImage());

  // The sound works, and the move's bad sound file is silence: no message, the move made.
  ASSERT_TRUE(Game().State.SoundOn);
  Frm->Sound().Play("DRUM.WAV");
  const bool device = Frm->Sound().NowPlaying() == "DRUM.WAV";
  EXPECT_TRUE(device) << "no sound device: the silence below says nothing";
  const int germany = Zone("GER"), italy = Zone("ITLY");
  QTest::mouseClick(Frm->pbReserveAll, Qt::LeftButton);
  QTest::mouseClick(Frm->pbActiveLand, Qt::LeftButton);
  ClickZone(germany);
  ClickZone(italy);
  EXPECT_GT(Game().Tile(italy).UnitCounts[nNaziGermany][utInfantry], 0);
  if (device) {
    EXPECT_EQ(Frm->Sound().NowPlaying(), "");
  }
  EXPECT_TRUE(Answers.Boxes.empty());
}

TEST_F(TBadFilesTest, AnEventPictureFoundNowhereLeavesAPlainPlaceholder) {
  // The first game turn's picture broken in every place it is looked for: the bitmap by its
  // name and the game's own drawing of it, both in the player's data folder, which comes first.
  const QString picture = QString::fromStdString(EventPicture(9));
  WriteBytes(WorkDir.filePath(picture), Garbage(3000, 10));
  ASSERT_TRUE(QDir(WorkDir.path()).mkpath("art/events"));
  WriteBytes(WorkDir.filePath("art/events/" + QFileInfo(picture).completeBaseName() + ".svg"), "<svg broken");
  ReleaseArt();  // pictures drawn before come from the data folder

  bool plain = false, visible = false;
  QSize placeholder;
  Answers.When("New Turn Events", [&](QWidget* w) {
    auto* events = qobject_cast<TfrmNewTurn*>(w);
    ASSERT_NE(events, nullptr);
    visible = events->imImage->isVisible();
    placeholder = events->imImage->size();
    // Nothing drawn in it: one colour from corner to corner.
    const QImage shot = events->imImage->grab().toImage();
    plain = !shot.isNull() && events->imImage->pixmap().isNull();
    for (int y = 0; plain && y < shot.height(); ++y)
      for (int x = 0; plain && x < shot.width(); ++x) plain = shot.pixel(x, y) == shot.pixel(0, 0);
    events->grab().save(QCoreApplication::applicationDirPath() + "/../test-shots/BadFiles-NoEventPicture.png");
    ClickCaptioned(w, "&Close");
  });
  StartWithNewGame();
  EXPECT_EQ(Game().State.CurrentEvent, evOpeningOfWar);
  EXPECT_TRUE(visible);
  EXPECT_EQ(placeholder, QSize(ArtEventWidth, ArtEventHeight));
  EXPECT_TRUE(plain);
  EXPECT_TRUE(Answers.Boxes.empty());
  // The pictures of the data folder for the tests after this one.
  QDir::setCurrent(PreviousDir);
  ReleaseArt();
}

}  // namespace
}  // namespace vexor::test
