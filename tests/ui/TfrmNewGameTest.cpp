// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "DialogShots.h"
#include "MainWindowFixture.h"
#include "drivers/HeadlessView.h"
#include "model/ProgramDirectory.h"
#include "ui/controls/LevelBox.h"
#include "ui/controls/TFlag.h"
#include "ui/windows/TfrmNewGame.h"

namespace vexor::test {
namespace {

// Drives the new game dialog through its own widgets and checks what it shows, what it hands to
// the game and what it keeps in the profile. The dialog belongs to the main window, so most tests
// open it there, click toggles and move bars, and then read either the dialog's Options() and
// Levels() or, after OK, the game's state. Both OK and Cancel leave the choices in the dialog and
// its profile, but only OK passes them to the game. Tests of a later program run destroy the main
// window and build a new one on the same profile, after which the dialog has to be fetched again.
class TfrmNewGameTest : public MainWindowTest {
 protected:
  // The reference is good only as long as the main window lives; after Frm.reset() it must not be
  // used.
  TfrmNewGame& Dialog() { return *Frm->frmNewGame; }
  // Opens the dialog modelessly, as its first activation does.
  TfrmNewGame& Open() {
    // show() returns at once, unlike exec(), so the test itself can go on to work the widgets.
    Dialog().show();
    return Dialog();
  }
  // Sends a real press and release through Qt, so the widget's own signals run as they do for a
  // person.
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(TfrmNewGameTest, OpensWithItsCaptionRowsAndBars) {
  TfrmNewGame& d = Open();
  EXPECT_EQ(d.windowTitle(), "New Game Options");
  // Each name carries the letter that takes the focus to its toggle.
  const char* names[] = {"&United States", "United &Kingdom", "USS&R", "&France", "&Germany", "&Italy", "&Japan"};
  for (int row = 0; row < NationCount; ++row) {
    EXPECT_EQ(d.flags[row]->objectName(), QString("Flag%1").arg(row + 1));
    // Rows do not follow the nations' numbers: the USSR stands in the third row and France in the
    // fourth, though France comes first by number. RowNations translates, and tests that mean a
    // nation use Toggle(nation) instead of a row index.
    EXPECT_EQ(d.flags[row]->Nation(), TfrmNewGame::RowNations[row]);
    EXPECT_EQ(d.lblNations[row]->text(), names[row]);
    EXPECT_EQ(d.pbControls[row]->text(), "Human");
  }
  // Index 0 is the Allies' pair of bars and index 1 the Axis's. The bars hold whole numbers that
  // the labels scale: randomness in tenths, so 50 reads 5.0, and production in hundredths, so 100
  // reads 1.00.
  for (int a = 0; a < 2; ++a) {
    EXPECT_EQ(d.scrollRandom[a]->minimum(), 0);
    EXPECT_EQ(d.scrollRandom[a]->maximum(), 200);
    EXPECT_EQ(d.scrollRandom[a]->value(), 50);
    EXPECT_EQ(d.scrollRandom[a]->pageStep(), 10);
    EXPECT_EQ(d.scrollProd[a]->minimum(), 1);
    EXPECT_EQ(d.scrollProd[a]->maximum(), 500);
    EXPECT_EQ(d.scrollProd[a]->value(), 100);
    EXPECT_EQ(d.scrollProd[a]->pageStep(), 10);
    EXPECT_EQ(d.lblRandom[a]->text(), "5.0");
    EXPECT_EQ(d.lblProd[a]->text(), "1.00");
  }
  EXPECT_EQ(d.cbFreeForAll->text(), "Free For &All Mode");
  EXPECT_EQ(d.cbSetupFile->text(), "&Load Setup File");
  EXPECT_FALSE(d.lbSetupFiles->isVisible());
  EXPECT_EQ(d.pbOK->text(), "&OK");
  EXPECT_TRUE(d.pbOK->isDefault());
  EXPECT_EQ(d.pbCancel->text(), "&Cancel");
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

TEST_F(TfrmNewGameTest, AToggleSwitchesItsOwnNationAndOpensItsLevelToAChoice) {
  TfrmNewGame& d = Open();
  // Every level is offered, in every row, and only a computer's can be chosen.
  for (QComboBox* levels : d.cbLevels) {
    // Stops here if the counts differ, since the item texts are read by position next.
    ASSERT_EQ(levels->count(), static_cast<int>(ComputerLevelChoices().size()));
    EXPECT_EQ(levels->itemText(0), "Standard");
    EXPECT_EQ(levels->itemText(1), "Hard");
    EXPECT_TRUE(levels->isVisible());
    EXPECT_FALSE(levels->isEnabled());
  }
  const struct {
    const char* Caption;
    bool Computer;
  } cycle[] = {{"Computer", true}, {"Human", false}, {"Computer", true}};
  // Three clicks go there, back and there again, which shows that the toggle has two states. Each
  // step compares caption, option and level list, because the three could drift apart, and looks
  // at Japan to see that only one row reacts.
  for (const auto& step : cycle) {
    Click(d.Toggle(nItaly));
    EXPECT_EQ(d.Toggle(nItaly)->text(), step.Caption);
    EXPECT_EQ(d.Options().Computer[nItaly], step.Computer) << step.Caption;
    EXPECT_EQ(d.LevelList(nItaly)->isEnabled(), step.Computer) << step.Caption;
    EXPECT_EQ(d.Toggle(nJapanOld)->text(), "Human");
    EXPECT_FALSE(d.LevelList(nJapanOld)->isEnabled());
  }
  // The cycle ended on Computer, so Italy's list is enabled and its level counts.
  ChooseLevel(*d.LevelList(nItaly), TComputerLevel::Hard);
  EXPECT_EQ(d.Levels()[nItaly], TComputerLevel::Hard);
  // A person plays at no level, whatever the list last said.
  ChooseLevel(*d.LevelList(nJapanOld), TComputerLevel::Hard);
  // The list can still be set from code while it is disabled. Levels() must look at the toggle
  // first and answer Standard for a person.
  EXPECT_EQ(d.Levels()[nJapanOld], TComputerLevel::Standard);
  SaveShot(d, "new-game-hard-computer");
}

TEST_F(TfrmNewGameTest, OkHandsTheLevelsToTheGameBesideItsComputerFlags) {
  TfrmNewGame& d = Open();
  Click(d.Toggle(nUSSR));  // Computer, Standard
  Click(d.Toggle(nItaly));
  ChooseLevel(*d.LevelList(nItaly), TComputerLevel::Hard);
  Click(d.pbOK);
  ASSERT_EQ(d.result(), QDialog::Accepted);
  // Goes through all nations, so a flag or level that lands on the wrong one is caught too. The
  // USSR tells the two apart: it is a computer and still Standard.
  for (int n = 0; n < NationCount; ++n) {
    EXPECT_EQ(Game().State.Nations[n].Computer, n == nUSSR || n == nItaly) << n;
    EXPECT_EQ(Game().ComputerLevels[n], n == nItaly ? TComputerLevel::Hard : TComputerLevel::Standard) << n;
  }
}

// Works without the main window: the headless view keeps the names of the sounds it is asked for,
// and the profile lies in a temporary folder, so no other settings are touched.
TEST(TfrmNewGame, AToggleBeatsTheDrumEvenWithSoundOff) {
  QTemporaryDir folder;
  QSettings profile(folder.filePath("ORBANE.INI"), QSettings::IniFormat);
  THeadlessView view;
  TGame game(view, 1);
  // The dialog must ask for the drum regardless of this setting. Both directions of the toggle
  // count, hence two entries below.
  game.State.SoundOn = false;
  TfrmNewGame d(game, profile);
  d.show();
  QTest::mouseClick(d.Toggle(nUSA), Qt::LeftButton);
  QTest::mouseClick(d.Toggle(nUSA), Qt::LeftButton);
  EXPECT_EQ(view.Sounds, (std::vector<std::string>{"DRUM.WAV", "DRUM.WAV"}));
}

TEST_F(TfrmNewGameTest, TheLabelsFollowTheBars) {
  TfrmNewGame& d = Open();
  // Both ends of each bar are tried, and the decimals must stay even at whole values: 200 gives
  // 20.0 and 1 gives 0.01.
  d.scrollRandom[0]->setValue(200);
  d.scrollProd[0]->setValue(1);
  d.scrollRandom[1]->setValue(0);
  d.scrollProd[1]->setValue(500);
  EXPECT_EQ(d.lblRandom[0]->text(), "20.0");
  EXPECT_EQ(d.lblProd[0]->text(), "0.01");
  EXPECT_EQ(d.lblRandom[1]->text(), "0.0");
  EXPECT_EQ(d.lblProd[1]->text(), "5.00");
  // One page is 10 steps, so 500 goes to 490 and the label from 5.00 to 4.90.
  d.scrollProd[1]->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(d.lblProd[1]->text(), "4.90");
}

TEST_F(TfrmNewGameTest, OkHandsTheChoicesToTheGame) {
  TfrmNewGame& d = Open();
  Click(d.Toggle(nUSSR));
  Click(d.Toggle(nItaly));
  // The two sides get different values, so a mix-up of Allies and Axis would show in the loop
  // below.
  d.scrollRandom[0]->setValue(0);
  d.scrollProd[0]->setValue(150);
  d.scrollRandom[1]->setValue(120);
  d.scrollProd[1]->setValue(75);
  Click(d.cbFreeForAll);
  Click(d.pbOK);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  const TGameState& gs = Game().State;
  for (int n = 0; n < NationCount; ++n) {
    // By number the four Allies come first and the USSR is the last of them. They take the first
    // pair of bars, 0 / 10 = 0.0 and 150 / 100 = 1.5; the others take the second, 120 / 10 = 12.0
    // and 75 / 100 = 0.75.
    const bool allied = n <= nUSSR;
    EXPECT_EQ(gs.Nations[n].Computer, n == nUSSR || n == nItaly) << n;
    EXPECT_DOUBLE_EQ(gs.Nations[n].Randomness, allied ? 0.0 : 12.0) << n;
    EXPECT_DOUBLE_EQ(gs.Nations[n].ProductionFactor, allied ? 1.5 : 0.75) << n;
  }
  EXPECT_TRUE(gs.FreeForAll);
  // No control was touched for this one: choosing Free For All also turns the victory check off.
  EXPECT_TRUE(gs.VictoryCheckOff);
  // The setup box was left unticked, so the game falls back to the standard file.
  EXPECT_EQ(gs.SetupFile, "BASIC.VXS");
}

TEST_F(TfrmNewGameTest, AllComputerIsRefusedWithMessage78AndCancelChangesNothing) {
  // A game is under way first, so that there is a turn and a nation which the refused and then
  // cancelled dialog could wrongly change.
  StartNewGame();
  const int turn = Game().State.Turn;
  const TNation current = Game().State.CurrentNation;
  TfrmNewGame& d = Open();
  for (QPushButton* toggle : d.pbControls) Click(toggle);
  // Starting the game may have brought up boxes of its own, so only the one added by the click on
  // OK is counted.
  const size_t seen = Answers.Texts.size();
  Click(d.pbOK);
  ASSERT_EQ(Answers.Texts.size(), seen + 1);
  EXPECT_EQ(Answers.Texts.back(), "Please make at least one Player Human.");
  // A refusal leaves the dialog open with its choices, so the player can correct them.
  EXPECT_TRUE(d.isVisible());
  Click(d.pbCancel);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  // The dialog still has all seven toggles on Computer; none of that may have reached the game.
  for (int n = 0; n < NationCount; ++n) EXPECT_FALSE(Game().State.Nations[n].Computer);
  EXPECT_EQ(Game().State.Turn, turn);
  EXPECT_EQ(Game().State.CurrentNation, current);
}

TEST_F(TfrmNewGameTest, TheSetupFileListComesWithItsBoxAndItsChoiceIsHandedOver) {
  TfrmNewGame& d = Open();
  Click(d.cbSetupFile);
  EXPECT_TRUE(d.lbSetupFiles->isVisible());
  ASSERT_FALSE(d.lbSetupFiles->findItems("BASIC.VXS", Qt::MatchExactly).isEmpty());
  // Ticked, nothing chosen: the standard file.
  d.lbSetupFiles->clearSelection();
  // A Qt list keeps its current item apart from the selection, so both are cleared to get a list
  // in which nothing is chosen.
  d.lbSetupFiles->setCurrentItem(nullptr);
  EXPECT_EQ(d.Options().SetupFile, "");
  d.lbSetupFiles->setCurrentItem(d.lbSetupFiles->findItems("BASIC.VXS", Qt::MatchExactly).first());
  EXPECT_EQ(d.Options().SetupFile, "BASIC.VXS");
  Click(d.cbSetupFile);
  EXPECT_FALSE(d.lbSetupFiles->isVisible());
  // The row is still current in the hidden list, but without the tick it must not count.
  EXPECT_EQ(d.Options().SetupFile, "");
}

TEST_F(TfrmNewGameTest, SetupFilesOfThePlayersDataFolderAreListedAndNotThoseOfTheCurrentFolder) {
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir().mkpath(Folder.filePath("user")));
  ASSERT_TRUE(QDir().mkpath(Folder.filePath("current")));
  // Three cases in one: a file found only in the player's folder, one that bears the standard
  // file's name, and one in the working folder that must be ignored. Empty files will do, as only
  // names are listed.
  for (const QString& name : {QString("user/MYWORLD.VXS"), QString("user/BASIC.VXS"), QString("current/STRAY.VXS")}) {
    QFile file(Folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir::setCurrent(Folder.filePath("current")));
  // The data folder and the working folder hold for the whole process. The names are therefore
  // fetched first and both settings put back before anything is checked, so that later tests do
  // not inherit them.
  SetUserDataFolder(Folder.filePath("user").toStdString());
  const QStringList names = TfrmNewGame::SetupFileNames(QString());
  SetUserDataFolder("");
  QDir::setCurrent(previous);
  EXPECT_TRUE(names.contains("MYWORLD.VXS"));
  EXPECT_TRUE(names.contains("BASIC.VXS"));
  // The player's folder has a BASIC.VXS of its own, yet the name may appear only once in the list.
  EXPECT_EQ(names.count("BASIC.VXS"), 1);
  EXPECT_FALSE(names.contains("STRAY.VXS"));
}

TEST_F(TfrmNewGameTest, TheProfileKeysAreWrittenAtCloseAndReadBackNextRun) {
  {
    // The inner block ends the life of this reference before the window that owns the dialog is
    // destroyed.
    TfrmNewGame& d = Open();
    Click(d.Toggle(nUK));
    Click(d.Toggle(nJapanOld));
    d.scrollRandom[0]->setValue(33);
    d.scrollRandom[1]->setValue(140);
    d.scrollProd[0]->setValue(250);
    d.scrollProd[1]->setValue(7);
    Click(d.pbCancel);  // a cancelled dialog keeps its choices too
  }
  {
    // Read through a separate QSettings on the same file, so the check sees what was stored and
    // not what the dialog remembers.
    QSettings ini(Folder.filePath("ORBANE.INI"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VEXOR/Control1").toString(), "Human");
    EXPECT_EQ(ini.value("VEXOR/Control2").toString(), "Computer");
    // The keys are numbered by row, starting at 1: the United Kingdom is 2 and Japan 7. The bars
    // are stored as their raw positions, so 33 is written and not 3.3.
    EXPECT_EQ(ini.value("VEXOR/Control3").toString(), "Human");
    EXPECT_EQ(ini.value("VEXOR/Control4").toString(), "Human");
    EXPECT_EQ(ini.value("VEXOR/Control5").toString(), "Human");
    EXPECT_EQ(ini.value("VEXOR/Control6").toString(), "Human");
    EXPECT_EQ(ini.value("VEXOR/Control7").toString(), "Computer");
    EXPECT_EQ(ini.value("VEXOR/RandomAllies").toInt(), 33);
    EXPECT_EQ(ini.value("VEXOR/RandomAxis").toInt(), 140);
    EXPECT_EQ(ini.value("VEXOR/ProdAllies").toInt(), 250);
    EXPECT_EQ(ini.value("VEXOR/ProdAxis").toInt(), 7);
  }
  // The next run of the program: a new main window on the same profile.
  Frm.reset();
  // The old window is gone by now, so the values can only have come from the profile.
  Frm = std::make_unique<TfrmMain>(Options());
  TfrmNewGame& d = Open();
  EXPECT_EQ(d.Toggle(nUK)->text(), "Computer");
  EXPECT_EQ(d.Toggle(nJapanOld)->text(), "Computer");
  EXPECT_EQ(d.Toggle(nUSA)->text(), "Human");
  EXPECT_EQ(d.scrollRandom[0]->value(), 33);
  EXPECT_EQ(d.scrollRandom[1]->value(), 140);
  EXPECT_EQ(d.scrollProd[0]->value(), 250);
  EXPECT_EQ(d.scrollProd[1]->value(), 7);
  // The labels must be worked out from the loaded positions as well, 33 to 3.3 and 7 to 0.07, and
  // not keep their starting texts.
  EXPECT_EQ(d.lblRandom[0]->text(), "3.3");
  EXPECT_EQ(d.lblProd[1]->text(), "0.07");
}

TEST_F(TfrmNewGameTest, TheLevelGoesToItsOwnKeyAndAnOlderProfileStillLoads) {
  {
    TfrmNewGame& d = Open();
    Click(d.Toggle(nUK));  // Computer, Standard
    Click(d.Toggle(nJapanOld));
    ChooseLevel(*d.LevelList(nJapanOld), TComputerLevel::Hard);
    Click(d.pbCancel);
  }
  {
    QSettings ini(Folder.filePath("ORBANE.INI"), QSettings::IniFormat);
    const struct {
      const char* Control;
      int Level;
    } rows[] = {{"Human", 0}, {"Computer", 0}, {"Human", 0}, {"Human", 0}, {"Human", 0}, {"Human", 0}, {"Computer", 1}};
    // Every row gets a Level key, the people's rows too, with 0 for Standard and 1 for Hard. They
    // are compared as text because that is how an INI file gives its values back.
    for (int row = 0; row < NationCount; ++row) {
      EXPECT_EQ(ini.value(QString("VEXOR/Control%1").arg(row + 1)).toString(), rows[row].Control) << row;
      EXPECT_EQ(ini.value(QString("VEXOR/Level%1").arg(row + 1)).toString(), QString::number(rows[row].Level)) << row;
    }
  }
  // The next run: the dialog and the game's levels come from the profile.
  Frm.reset();
  Frm = std::make_unique<TfrmMain>(Options());
  // Checked before the dialog is opened: the game must get its levels when the window is built,
  // not only once the player looks at the options.
  EXPECT_EQ(Game().ComputerLevels[nJapanOld], TComputerLevel::Hard);
  EXPECT_EQ(Game().ComputerLevels[nUK], TComputerLevel::Standard);
  {
    TfrmNewGame& d = Open();
    EXPECT_EQ(d.Toggle(nUK)->text(), "Computer");
    EXPECT_EQ(d.Toggle(nJapanOld)->text(), "Computer");
    EXPECT_EQ(ChosenLevel(*d.LevelList(nJapanOld)), TComputerLevel::Hard);
    EXPECT_EQ(ChosenLevel(*d.LevelList(nUK)), TComputerLevel::Standard);
    EXPECT_EQ(d.Toggle(nUSA)->text(), "Human");
  }

  // A profile from before the level: Control keys alone, a Level left on a person, and a
  // level number no build knows.
  Frm.reset();
  {
    QSettings ini(Folder.filePath("ORBANE.INI"), QSettings::IniFormat);
    // Removes the Level keys written above, so that the first row really has a Control key alone.
    ini.clear();
    ini.setValue("VEXOR/Control1", "Computer");
    ini.setValue("VEXOR/Control5", "Computer");
    // Three ways to end at Standard: row 1 has no level, row 5 has a number that matches no
    // choice, and row 6 has the number for Hard but is a person.
    ini.setValue("VEXOR/Level5", 77);
    ini.setValue("VEXOR/Control6", "Human");
    ini.setValue("VEXOR/Level6", 1);
    // Writes the changes to the file now, before the new window reads it.
    ini.sync();
  }
  Frm = std::make_unique<TfrmMain>(Options());
  for (int n = 0; n < NationCount; ++n) EXPECT_EQ(Game().ComputerLevels[n], TComputerLevel::Standard) << n;
  TfrmNewGame& d = Open();
  EXPECT_EQ(d.pbControls[0]->text(), "Computer");
  EXPECT_EQ(d.pbControls[4]->text(), "Computer");
  EXPECT_EQ(ChosenLevel(*d.cbLevels[4]), TComputerLevel::Standard);
  EXPECT_EQ(d.pbControls[5]->text(), "Human");
  EXPECT_FALSE(d.cbLevels[5]->isEnabled());
  // This row has no Control key at all and must come up as Human.
  EXPECT_EQ(d.pbControls[1]->text(), "Human");
}

TEST_F(TfrmNewGameTest, LaterOpeningsKeepWhatThePlayerLeft) {
  // The main window is not rebuilt in this test, so the reference stays valid and the second
  // opening shows the very same dialog.
  TfrmNewGame& d = Open();
  Click(d.Toggle(nFrance));
  d.scrollProd[1]->setValue(321);
  Click(d.pbCancel);
  // Someone else's value in the profile does not come back while the program runs.
  Frm->ProfileSettings().setValue("VEXOR/Control4", "Human");
  // Only the first opening reads the profile. Reading it again here would put France, the fourth
  // row, back to Human.
  Open();
  EXPECT_EQ(d.Toggle(nFrance)->text(), "Computer");
  EXPECT_EQ(d.scrollProd[1]->value(), 321);
}

TEST_F(TfrmNewGameTest, TheMainWindowsOptionsAnswerTrueOnlyOnOk) {
  // Queued beforehand, because ShowNewGameOptions does not return until the dialog is closed; the
  // handler is what closes it.
  Answers.Then([](QWidget* w) {
    auto* d = qobject_cast<TfrmNewGame*>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->pbCancel, Qt::LeftButton);
  });
  EXPECT_FALSE(Frm->ShowNewGameOptions());
  Answers.Then([](QWidget* w) {
    auto* d = qobject_cast<TfrmNewGame*>(w);
    ASSERT_NE(d, nullptr);
    // OK is accepted here because no toggle was changed and the rows are still Human, so the
    // refusal for an all-computer game does not come up.
    QTest::mouseClick(d->pbOK, Qt::LeftButton);
  });
  EXPECT_TRUE(Frm->ShowNewGameOptions());
}

}  // namespace
}  // namespace vexor::test
