// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmSettings.h"
#include "ui/windows/TfrmSystem.h"

namespace vexor::test {
namespace {

// Exercises the System Functions dialog, the hub for saving, loading, sound, settings, help and
// leaving the game. The dialog belongs to the main window and is reused, so its captions and the
// buttons on offer have to follow the game state each time it is shown. Commands that would drop a
// running game first ask about saving, and Cancel there must leave both game and dialog untouched.
// Answers holds the replies queued for these windows and the texts they showed, which the tests
// check afterwards.
class TfrmSystemTest : public MainWindowTest {
 protected:
  // A viewer opened by the help button would otherwise stay on screen into the next test.
  void TearDown() override {
    if (THelpViewer* help = OpenHelpViewer()) help->hide();
  }
  // Shows the main window's own dialog instead of making one. Called again after a hide, it gives
  // the same object, now showing the current state.
  TfrmSystem& Open() {
    Frm->frmSystem->show();
    return *Frm->frmSystem;
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Looks through the texts gathered since the test began, so it tells that a window appeared, not
  // when. Tests that care about the order use an index into Texts instead.
  bool Saw(const QString& text) const {
    return std::find(Answers.Texts.begin(), Answers.Texts.end(), text) != Answers.Texts.end();
  }
};

TEST_F(TfrmSystemTest, OpensWithItsCaptionAndCommands) {
  // Set before opening, because the two captions depend on these flags. A caption names what the
  // click will do, so sound that is on reads "Turn Off".
  Game().State.SoundOn = true;
  Game().State.MusicOn = true;
  TfrmSystem& d = Open();
  EXPECT_EQ(d.windowTitle(), "System Functions");
  EXPECT_EQ(d.pbNewGame->text(), "&Begin a New Game");
  EXPECT_EQ(d.pbOpenGame->text(), "&Open a Saved Game");
  EXPECT_EQ(d.pbSaveGame->text(), "&Save the Game");
  EXPECT_EQ(d.pbAbout->text(), "&About");
  EXPECT_EQ(d.pbHiScores->text(), "&Hi Score Gallery");
  EXPECT_EQ(d.pbSound->text(), "Turn Off So&und");
  EXPECT_EQ(d.pbMusic->text(), "Turn Off &Music");
  EXPECT_EQ(d.pbReturn->text(), "Return to the &Game");
  EXPECT_EQ(d.pbExit->text(), "E&xit Vexor");
  EXPECT_TRUE(d.pbHelp->isVisible());
  EXPECT_FALSE(d.findChild<QLabel*>("imSystem")->pixmap().isNull());
}

TEST_F(TfrmSystemTest, TheSoundAndMusicButtonsSwitchAndNameWhatTheyWillDo) {
  Game().State.SoundOn = true;
  // One flag on and one off, so a button wired to the wrong flag would show the wrong caption.
  Game().State.MusicOn = false;
  TfrmSystem& d = Open();
  EXPECT_EQ(d.pbMusic->text(), "Turn On &Music");
  Click(d.pbSound);
  EXPECT_FALSE(Game().State.SoundOn);
  EXPECT_EQ(d.pbSound->text(), "Turn On So&und");
  Click(d.pbMusic);
  EXPECT_TRUE(Game().State.MusicOn);
  EXPECT_EQ(d.pbMusic->text(), "Turn Off &Music");
  Click(d.pbSound);
  Click(d.pbMusic);
  EXPECT_TRUE(Game().State.SoundOn);
  EXPECT_FALSE(Game().State.MusicOn);
  EXPECT_EQ(d.pbSound->text(), "Turn Off So&und");
  EXPECT_EQ(d.pbMusic->text(), "Turn On &Music");
}

TEST_F(TfrmSystemTest, TheSettingsOpenFromHereAndWhatTheyChangeShowsOnReturn) {
  Game().State.SoundOn = true;
  TfrmSystem& d = Open();
  EXPECT_EQ(d.pbSettings->text(), "Se&ttings");
  QString title;
  Answers.Then([&title](QWidget* w) {
    auto* settings = qobject_cast<TfrmSettings*>(w);
    ASSERT_NE(settings, nullptr);
    title = settings->windowTitle();
    // Changed in the settings window while the system dialog waits behind it. Once accept returns
    // control, the sound button must have caught up with the new state.
    settings->cbSound->click();
    settings->accept();
  });
  Click(d.pbSettings);
  EXPECT_EQ(title, "Settings");
  EXPECT_FALSE(Game().State.SoundOn);
  EXPECT_EQ(d.pbSound->text(), "Turn On So&und");
}

TEST_F(TfrmSystemTest, AFinishedGameOffersNeitherSavingNorReturning) {
  StartNewGame();
  TfrmSystem& d = Open();
  EXPECT_TRUE(d.pbSaveGame->isVisible());
  EXPECT_TRUE(d.pbReturn->isVisible());
  // Hidden and opened again, since the choice of buttons is expected to be made anew when the
  // dialog is shown.
  d.hide();
  Game().State.GameOver = true;
  Open();
  EXPECT_FALSE(d.pbSaveGame->isVisible());
  EXPECT_FALSE(d.pbReturn->isVisible());
  EXPECT_TRUE(d.pbNewGame->isVisible());
  EXPECT_TRUE(d.pbExit->isVisible());
}

TEST_F(TfrmSystemTest, ANewGameAsksAboutSavingThenStartsThroughNewGameOptions) {
  StartNewGame();
  // Any turn but 1 will do; it lets the check at the end prove that a new game replaced the old
  // one.
  Game().State.Turn = 5;
  TfrmSystem& d = Open();
  // Marks where this click's texts begin, so the save question must be at seen and New Game
  // Options at seen + 1.
  const size_t seen = Answers.Texts.size();
  Answers.ThenButton(QMessageBox::No);         // do not save
  Answers.Then(TModalAnswers::DefaultAnswer);  // New Game Options: OK
  Click(d.pbNewGame);
  // Stops the test if fewer than two windows came up, as the next two lines would read past the
  // end.
  ASSERT_GE(Answers.Texts.size(), seen + 2);
  EXPECT_EQ(Answers.Texts[seen], "Do you want to save the game in progress?");
  EXPECT_EQ(Answers.Texts[seen + 1], "New Game Options");
  EXPECT_EQ(Game().State.Turn, 1);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(TfrmSystemTest, AfterTheGameIsOverANewGameAsksNoQuestion) {
  StartNewGame();
  Game().State.GameOver = true;
  TfrmSystem& d = Open();
  const size_t seen = Answers.Texts.size();
  Click(d.pbNewGame);
  ASSERT_GT(Answers.Texts.size(), seen);
  // The first text after the click is already New Game Options: a finished game has nothing left
  // to save, so the question is skipped.
  EXPECT_EQ(Answers.Texts[seen], "New Game Options");
  EXPECT_FALSE(Game().State.GameOver);
}

TEST_F(TfrmSystemTest, CancellingTheSaveQuestionKeepsTheGameAndTheDialog) {
  StartNewGame();
  Game().State.Turn = 5;
  TfrmSystem& d = Open();
  // One answer is enough, because Cancel on the save question ends the command before a file
  // dialog opens.
  Answers.ThenButton(QMessageBox::Cancel);
  Click(d.pbOpenGame);
  EXPECT_EQ(Game().State.Turn, 5);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(TfrmSystemTest, SaveOpensTheSaveDialogAndTheDialogStays) {
  StartNewGame();
  TfrmSystem& d = Open();
  // Cancels the file dialog, so nothing is written; the test is about the dialog opening and the
  // system dialog still being there afterwards.
  Answers.Then([](QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
  });
  Click(d.pbSaveGame);
  EXPECT_TRUE(Saw("Save Game"));
  EXPECT_TRUE(d.isVisible());
}

TEST_F(TfrmSystemTest, AboutAndTheGalleryOpenTheirWindows) {
  TfrmSystem& d = Open();
  Click(d.pbAbout);
  EXPECT_TRUE(Saw("About Vexor"));
  Click(d.pbHiScores);
  EXPECT_TRUE(Saw("High Score Gallery"));
  EXPECT_TRUE(d.isVisible());
}

TEST_F(TfrmSystemTest, ExitAnsweredCancelGoesOn) {
  TfrmSystem& d = Open();
  // Leaving the game asks twice at most, about saving and then about exiting. Cancel on the first
  // must also keep the second from appearing.
  Answers.ThenButton(QMessageBox::Cancel);
  Click(d.pbExit);
  EXPECT_TRUE(Saw("Do you want to save the game in progress?"));
  EXPECT_FALSE(Saw("Are you sure you want to exit?"));
  EXPECT_TRUE(d.isVisible());
}

TEST_F(TfrmSystemTest, ReturnClosesTheDialog) {
  StartNewGame();
  TfrmSystem& d = Open();
  Click(d.pbReturn);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Game().State.Turn, 1);
}

TEST_F(TfrmSystemTest, TheHelpButtonOpensItsPage) {
  TfrmSystem& d = Open();
  Click(d.pbHelp);
  THelpViewer* help = OpenHelpViewer();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The button leads to the page for this dialog, not to the contents page that the splash opens.
  EXPECT_EQ(help->CurrentAnchor(), "system");
}

TEST_F(TfrmSystemTest, TheAboutBoxNamesTheProductAndItsVersion) {
  TfrmAbout& about = *Frm->frmAbout;
  // Shown with show, which does not block, so the labels can be read and OK clicked from here
  // without a queued answer.
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Vexor");
  EXPECT_EQ(about.lblProduct->text(), "Vexor");
  EXPECT_EQ(about.lblVersion->text(), "Version 3.05");
  EXPECT_NE(about.lblLicence->text().indexOf("GNU General Public License, version 3 or any later version"), -1);
  EXPECT_TRUE(about.lblLicence->isVisible());
  // The whole label must lie inside the box, so a longer notice or a smaller box fails here
  // instead of being cut off on screen.
  EXPECT_TRUE(about.rect().contains(about.lblLicence->geometry())) << "the notice fits the box";
  EXPECT_FALSE(about.imLogo->pixmap().isNull());
  EXPECT_EQ(about.pbOK->text(), "&OK");
  Click(about.pbOK);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vexor::test
