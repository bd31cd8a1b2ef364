// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "flow/SystemFunctions.h"
#include "model/Messages.h"
#include "model/VexorTile.h"
#include "ui/ApplicationSetup.h"
#include "ui/TQtView.h"
#include "ui/windows/TfrmSplash.h"

namespace vexor::test {
namespace {

using TQtViewTest = MainWindowTest;

TEST_F(TQtViewTest, MessageBoxesHaveTheKindAndButtonsAsked) {
  Frm->show();
  QMessageBox::StandardButtons seen;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString caption;
  // The handler is set up before the call, since ShowMessage returns only once the box is closed.
  // It copies what it sees into locals so that the checks can run after the box has gone.
  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    seen = box->standardButtons();
    icon = box->icon();
    caption = box->windowTitle();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(Game().View.ShowMessage("Sure?", TMsgKind::Confirmation, TMsgButtons::YesNoCancel), TMsgResult::No);
  EXPECT_EQ(seen, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(icon, QMessageBox::Question);
  // The call passes no title, so the caption has to come from the message kind.
  EXPECT_EQ(caption, "Confirm");

  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    seen = box->standardButtons();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(Game().View.ShowMessage("Careful", TMsgKind::Warning, TMsgButtons::Ok), TMsgResult::Ok);
  EXPECT_EQ(seen, QMessageBox::Ok);
  EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST_F(TQtViewTest, AMessageBoxClosedWithoutAButtonAnswersCautiously) {
  Frm->show();
  Answers.Then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); });
  // reject() closes the box with no button pressed. With Cancel on offer that counts as Cancel;
  // the next question has only Yes and No, so there it counts as No. Neither case may come back as
  // Yes.
  EXPECT_EQ(Game().View.ShowMessage("Save?", TMsgKind::Confirmation, TMsgButtons::YesNoCancel), TMsgResult::Cancel);
  Answers.Then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); });
  EXPECT_EQ(Game().View.ShowMessage("Go?", TMsgKind::Confirmation, TMsgButtons::YesNo), TMsgResult::No);
}

// A question where either answer costs something: a key typed as it comes up was meant for
// what came before and is dropped; Enter then gives the careful answer.
TEST_F(TQtViewTest, ACarefulQuestionDropsTheFirstKeysAndEnterGivesTheCarefulAnswer) {
  // The shipped value is pinned before the test changes it.
  EXPECT_EQ(TQtView::StrayKeyMs, 600);
  Frm->show();
  QPushButton* defaultButton = nullptr;
  QAbstractButton* no = nullptr;
  // The keys come within the first moments however slow the machine: the moment is long.
  TQtView::StrayKeyMs = 3'600'000;
  // Y is the key that would answer Yes, and Return presses the default button. Both arrive within
  // the hour set above, so both must be swallowed.
  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    defaultButton = box->defaultButton();
    no = box->button(QMessageBox::No);
    QTest::keyClick(box, Qt::Key_Y);  // would be Yes
    // If this early Return were accepted, the call would still give the expected No. The result
    // alone cannot show that the key was dropped, which is why the box must still be visible
    // afterwards.
    QTest::keyClick(box, Qt::Key_Return);
    // The box stays up through both keys; once the moment has passed, Enter answers.
    ASSERT_TRUE(box->isVisible());
    // The box is already open, so this works only if the limit is looked up when a key arrives and
    // not when the box is made.
    TQtView::StrayKeyMs = 0;
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(Game().View.AskCarefully("Impose?", TMsgKind::Confirmation, TMsgButtons::YesNo, TMsgResult::No),
            TMsgResult::No);
  // The box has been closed by now, so the two pointers are compared but not followed.
  EXPECT_EQ(defaultButton, no);

  // Once the moment has passed, the answer's own key answers.
  Answers.Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Y); });
  // StrayKeyMs is still 0 from the first handler, so a key sent at once counts.
  EXPECT_EQ(Game().View.AskCarefully("Impose?", TMsgKind::Confirmation, TMsgButtons::YesNo, TMsgResult::No),
            TMsgResult::Yes);
  // The field is static and would stay at 0 for later tests in the same process.
  TQtView::StrayKeyMs = TQtView::DefaultStrayKeyMs;
}

TEST_F(TQtViewTest, TheStrandedAircraftWarningNamesTheZonesAndCounts) {
  StartNewGame();
  Frm->show();
  // The new game may have placed German aircraft, and any left over could add lines to the
  // warning. The nation's count and the zone's active and reserve numbers are cleared together so
  // that they agree.
  for (int i = 0; i < Game().World.Count(); ++i) {
    TVexorTileBase& zone = Game().Tile(i);
    for (TUnitType type : {utFighter, utBomber}) {
      zone.UnitCounts[nNaziGermany][type] = 0;
      zone.ActiveUnits[type] = zone.ReserveUnits[type] = 0;
    }
  }
  TVexorTileBase& sea = Game().Tile(Game().World.IndexOf("sENG"));
  sea.UnitCounts[nNaziGermany][utBomber] = 2;
  // The active number is set along with the nation's count, here 2 for both, to keep the two in
  // step.
  sea.ActiveUnits[utBomber] = 2;
  TVexorTileBase& england = Game().Tile(Game().World.IndexOf("ENG"));
  england.UnitCounts[nNaziGermany][utFighter] = 1;
  england.ActiveUnits[utFighter] = 1;
  QString details;
  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    details = box->informativeText();
    box->button(QMessageBox::No)->click();
  });
  // Pressing No must come back as false. The details take one line for each zone and type with
  // aircraft, with the unit, the count and the zone's full name.
  EXPECT_FALSE(Game().View.ConfirmStrandedAircraft(Game(), Message(TMsg::StrandedAir)));
  // In the world's order of the zones.
  EXPECT_EQ(details, "Bomber: 2 in Sea off England and France\nFighter: 1 in England");
}

TEST_F(TQtViewTest, TextInputReturnsTheTextOrRefuses) {
  Frm->show();
  Answers.Then([](QWidget* w) {
    auto* input = qobject_cast<QInputDialog*>(w);
    input->setTextValue("The Allies");
    input->accept();
  });
  // The string goes both ways: it is passed in holding a text and is overwritten only when the
  // dialog is accepted.
  std::string value = "Team";
  EXPECT_TRUE(Game().View.InputText("High Score", "Name:", value));
  EXPECT_EQ(value, "The Allies");
  Answers.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  // The first call left its answer in the string, so it is set again to show that a refused dialog
  // does not touch it.
  value = "Team";
  EXPECT_FALSE(Game().View.InputText("High Score", "Name:", value));
  EXPECT_EQ(value, "Team");
}

// A file name or a saved game's text may look like markup; the player sees it as written.
constexpr const char* CraftedName = "<b style=\"color:red\">YOUR GAME IS LOST</b>";

TEST_F(TQtViewTest, AMessageAndATextPromptShowMarkupLiterally) {
  Frm->show();
  // AutoText is Qt's default and would render this name as bold red text. Starting from it means
  // that PlainText can only have come from the box.
  Qt::TextFormat format = Qt::AutoText;
  QString shown;
  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    format = box->textFormat();
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  Game().View.ShowMessage(CraftedName, TMsgKind::Information, TMsgButtons::Ok);
  EXPECT_EQ(format, Qt::PlainText);
  // text() gives back the source string whether or not it is rendered as markup, so the format
  // check above is the one that decides.
  EXPECT_EQ(shown, CraftedName);

  format = Qt::AutoText;
  Answers.Then([&](QWidget* w) {
    // This time the crafted name is the prompt and not the title, so the label inside the dialog
    // is the widget to look at.
    auto* label = w->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    format = label->textFormat();
    shown = label->text();
    qobject_cast<QDialog*>(w)->reject();
  });
  std::string value;
  Game().View.InputText("High Score", CraftedName, value);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, CraftedName);
}

TEST_F(TQtViewTest, TheTextPromptIsWideEnoughForItsTitle) {
  Frm->show();
  const QString title = "Congratulations! You have made the National Bests";
  int width = 0, needed = 0;
  Answers.Then([&](QWidget* w) {
    width = w->width();
    // The title is measured in the dialog's own font. A title 300 pixels wide, for example, needs
    // a dialog of more than 400.
    needed = w->fontMetrics().horizontalAdvance(title);
    qobject_cast<QDialog*>(w)->reject();
  });
  std::string value;
  Game().View.InputText(title.toStdString(), "Name:", value);
  EXPECT_GT(width, needed + 100);  // the title and the frame's buttons
}

TEST_F(TQtViewTest, TheProfileIsReadAtCreationAndWrittenAtTheEnd) {
  Game().State.MusicOn = false;
  Game().State.AutoReserve = true;
  // Destroying the window is what writes the profile, so the file is opened only afterwards. Music
  // and Auto were changed from their defaults, while Sound was left on.
  Frm.reset();
  QFile file(Folder.filePath("ORBANE.INI"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("Music=0"));
  EXPECT_TRUE(text.contains("Auto=1"));
  EXPECT_TRUE(text.contains("Sound=1"));
  // A second window with the same options reads the same file, so the changed settings must show
  // up in its new game state.
  Frm = std::make_unique<TfrmMain>(Options());
  EXPECT_FALSE(Game().State.MusicOn);
  EXPECT_TRUE(Game().State.AutoReserve);
  EXPECT_TRUE(Game().State.SoundOn);
}

TEST_F(TQtViewTest, TheHighScoreFileGoesWhereTheWindowWasTold) {
  EXPECT_EQ(Game().Paths.HighScoreFile, Folder.filePath("HISCORE.TXT").toStdString());
}

TEST_F(TQtViewTest, TheComputerPlayerIsInPlace) {
  EXPECT_NE(Game().Players.Computer(TComputerLevel::Standard), nullptr);
}

TEST_F(TQtViewTest, TheFirstActivationShowsTheStartUpDialogThatStartsANewGame) {
  TfrmMainOptions options = Options();
  options.FirstActivation = true;
  // The fixture's window is replaced, because the option has to be given at construction. The
  // handler must be in place before show(), as the start-up dialog comes up from the events that
  // follow.
  Frm = std::make_unique<TfrmMain>(options);
  Answers.Then([](QWidget* w) {
    auto* splash = qobject_cast<TfrmSplash*>(w);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->windowTitle(), GameCaption());
    splash->pbNewGame->click();
  });
  Frm->show();
  // Activation happens while events are processed, so the loop runs until it is done, and gives up
  // after 20 rounds so that a failure cannot hang the test.
  for (int i = 0; i < 20 && !Frm->Activated(); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(Frm->Activated());
  EXPECT_EQ(Game().State.Turn, 1);
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  EXPECT_TRUE(Frm->pbHelp->text().isEmpty());
  // The size is asserted first because the entries are then read by index. They show the order:
  // the start-up dialog, then the new game's options.
  ASSERT_GE(Answers.Texts.size(), 3u);
  EXPECT_EQ(Answers.Texts[0], GameCaption());
  EXPECT_EQ(Answers.Texts[1], "New Game Options");
}

TEST_F(TQtViewTest, TheStartUpDialogCannotBeEscaped) {
  TfrmSplash splash(Game(), Frm.get());
  // show() returns at once, unlike exec(), so the test can send the key itself. A plain QDialog
  // would be rejected and hidden by Escape.
  splash.show();
  QTest::keyClick(&splash, Qt::Key_Escape);
  EXPECT_TRUE(splash.isVisible());
}

TEST_F(TQtViewTest, SoundsPlayThroughTheWindowsWavePlayer) {
  Game().View.PlaySound("BLAST.WAV");
  EXPECT_EQ(Frm->Sound().NowPlaying(), "BLAST.WAV");
  Game().View.PlaySound("NOSUCHSOUND.WAV");  // a missing file is silent
  // A sound that exists must still play after the failed one.
  Game().View.PlaySound("GOODMOV.WAV");
  EXPECT_EQ(Frm->Sound().NowPlaying(), "GOODMOV.WAV");
}

TEST_F(TQtViewTest, TheMusicTogglePausesAndTheSystemSwitchStops) {
  TMusicPlayer& music = Frm->Soundtrack();
  music.Play();
  // Without a usable piece or soundfont the player may never reach Playing, and none of the modes
  // below could then be expected.
  if (music.Mode() != TMusicMode::Playing) GTEST_SKIP() << "no music on this machine";
  // Play was called on the player directly, so the flag is set by hand to match it; the first
  // click then turns the music off.
  Game().State.MusicOn = true;
  Frm->imMusicClick();
  EXPECT_FALSE(Game().State.MusicOn);
  EXPECT_EQ(music.Mode(), TMusicMode::Paused);
  Frm->imMusicClick();
  EXPECT_TRUE(Game().State.MusicOn);
  EXPECT_EQ(music.Mode(), TMusicMode::Playing);
  // MusicOn is true again here, so this switches it off too, but through the game and not the
  // window's button. The player ends up Stopped, not Paused, so a later Play would start from the
  // top.
  Game().ToggleMusic();
  EXPECT_EQ(music.Mode(), TMusicMode::Stopped);
}

}  // namespace
}  // namespace vexor::test
