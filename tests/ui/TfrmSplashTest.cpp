// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "MainWindowFixture.h"
#include "NetworkTestSupport.h"
#include "VexorVersion.h"
#include "flow/Calendar.h"
#include "model/TextHolders.h"
#include "ui/ApplicationSetup.h"
#include "ui/controls/LevelBox.h"
#include "ui/controls/TClickImage.h"
#include "ui/controls/TCreditsBox.h"
#include "ui/windows/THelpViewer.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmAgainstComputer.h"
#include "ui/windows/TfrmNewGame.h"
#include "ui/windows/TfrmSplash.h"
#include "ui/windows/TfrmZoom.h"

namespace vexor::test {
namespace {

// Plays through the opening dialog: starting, continuing, loading or joining a game, and looking
// at the picture, credits and manual. A test clicks a button on the splash, and the windows that
// follow run modally inside that click, so their answers are queued with Answers beforehand, in
// the order the windows appear. A path that ends in a game must close the splash with Accepted and
// leave the new state in Game(); a cancelled one must leave the splash open and the state alone.
// The turn number serves as the sign of which of the two happened.
class TfrmSplashTest : public MainWindowTest {
 protected:
  // The base comes first, because it makes the game and the main window that the splash is built
  // on.
  void SetUp() override {
    MainWindowTest::SetUp();
    Splash = std::make_unique<TfrmSplash>(Game(), Frm.get());
    Splash->show();
  }
  // The splash was given the main window's pointer, so it is destroyed here, while that window
  // still exists. The help viewer is not the splash's to close and is hidden separately.
  void TearDown() override {
    Splash.reset();
    if (THelpViewer* help = OpenHelpViewer()) help->hide();
  }

  // The next file dialog chooses path.
  void ThenChooseFile(const QString& path, QString* title = nullptr) {
    // The path is copied because the answer runs after ThenChooseFile has returned. The title is
    // written through a pointer, so the caller's string must live until the click is over.
    Answers.Then([path, title](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      if (title) *title = dialog->windowTitle();
      // Typed into the dialog's file name field, as a person would.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      if (!name) {
        ADD_FAILURE() << "no file name field";
        // The dialog has to be closed even on failure, or the click that opened it would never
        // return and the run would hang.
        dialog->reject();
        return;
      }
      name->setText(path);
      // QFileDialog's own accept is protected. Through the QDialog pointer the call is allowed
      // and, being virtual, still runs the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();
    });
  }
  // Rejects whatever dialog comes next, so it serves for New Game Options as well as for file
  // dialogs.
  void ThenCancel() {
    Answers.Then([](QWidget* w) {
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    });
  }

  std::unique_ptr<TfrmSplash> Splash;
};

TEST_F(TfrmSplashTest, OpensWithItsCaptionPictureAndButtons) {
  EXPECT_EQ(Splash->windowTitle(), GameCaption());
  // A dialog's frame: a close button, nothing to minimise or maximise the game away.
  EXPECT_TRUE(Splash->windowFlags() & Qt::WindowCloseButtonHint);
  // The mask holds both hints, and the result is zero just when neither is set.
  EXPECT_FALSE(Splash->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Nothing was autosaved: nothing to continue.
  EXPECT_FALSE(Splash->pbContinue->isVisible());
  EXPECT_EQ(Splash->pbNewGame->text(), "Begin a &New Game");
  EXPECT_EQ(Splash->pbOpenGame->text(), "&Open a Saved Game");
  EXPECT_EQ(Splash->pbBeginNetwork->text(), "&Begin a Network Game");
  EXPECT_EQ(Splash->pbJoinNetwork->text(), "&Join a Network Game");
  EXPECT_EQ(Splash->pbDocumentation->text(), "View &Documentation");
  EXPECT_EQ(Splash->pbNotThisTime->text(), "Not &This Time");
  EXPECT_EQ(Splash->pbCredits->text(), GameCaption() + " Credits");
  EXPECT_TRUE(Splash->pbCredits->isCheckable());
  EXPECT_EQ(Splash->imSplash->size(), QSize(353, 401));
  EXPECT_FALSE(Splash->imSplash->pixmap().isNull());
  EXPECT_TRUE(Splash->imSplash->isVisible());
  EXPECT_FALSE(Splash->credits->isVisible());
}

TEST_F(TfrmSplashTest, TheCaptionsTheCreditsAndAboutGiveTheBuildsOneVersion) {
  const QString version = QString::fromLatin1(VexorVersion);
  // The number is written out on purpose: the checks below compare places with one another and
  // would pass with a wrong constant. A new version has to be entered here as well.
  EXPECT_EQ(version, "3.05");
  EXPECT_EQ(Frm->windowTitle(), "Vexor " + version);
  EXPECT_EQ(Splash->windowTitle(), "Vexor " + version);
  EXPECT_EQ(Splash->pbCredits->text(), "Vexor " + version + " Credits");
  EXPECT_EQ(QString::fromStdString(CreditLines().Strings.front()), "Vexor Version " + version);
  TfrmAbout about(Game());
  EXPECT_EQ(about.lblVersion->text(), "Version " + version);
}

TEST_F(TfrmSplashTest, TheCreditsBoxIsSetUpAsTheDialogWantsIt) {
  QTest::mouseClick(Splash->pbCredits, Qt::LeftButton);
  const TCreditsBox& credits = *Splash->credits;
  EXPECT_EQ(credits.size(), QSize(353, 401));
  EXPECT_EQ(credits.NumberBalls(), 8);
  EXPECT_EQ(credits.Background(), QColor(Qt::black));
  EXPECT_EQ(credits.FontColor(), QColor(192, 192, 192));
  EXPECT_EQ(credits.Ballcolor(), QColor(128, 128, 128));
  EXPECT_TRUE(credits.Font().bold());
  // The lines are never wrapped: each fits the box in the font it has.
  const QFontMetrics metrics(credits.Font());
  // A line wider than the box's 353 pixels would be cut off, so a longer credit line or a larger
  // font fails here.
  for (const QString& line : credits.Credits())
    EXPECT_LE(metrics.horizontalAdvance(line), credits.width()) << line.toStdString();
  EXPECT_EQ(credits.Increment(), 1);
  // Has to stop the test on a mismatch, since first() and at(1) below need the lines to be there.
  ASSERT_EQ(credits.Credits().size(), static_cast<qsizetype>(CreditLines().Strings.size()));
  EXPECT_TRUE(credits.Credits().first().contains("Vexor"));
  EXPECT_EQ(credits.Credits().at(1), "Credits:");
}

TEST_F(TfrmSplashTest, TheCreditsButtonSwapsPictureAndRollingCredits) {
  QTest::mouseClick(Splash->pbCredits, Qt::LeftButton);
  EXPECT_TRUE(Splash->pbCredits->isChecked());
  EXPECT_FALSE(Splash->imSplash->isVisible());
  EXPECT_TRUE(Splash->credits->isVisible());
  EXPECT_TRUE(Splash->credits->Started());
  // The box is 401 high, so the text starts just under its lower edge and rolls in from below.
  EXPECT_EQ(Splash->credits->TextTop(), 402);
  // The second click undoes the first: the rolling stops, the box goes and the picture returns.
  QTest::mouseClick(Splash->pbCredits, Qt::LeftButton);
  EXPECT_FALSE(Splash->credits->Started());
  EXPECT_FALSE(Splash->credits->isVisible());
  EXPECT_TRUE(Splash->imSplash->isVisible());
}

TEST_F(TfrmSplashTest, ANewGameThroughNewGameOptions) {
  // France and Japan go to the computer; the rest stay human.
  Answers.Then([](QWidget* w) {
    auto* options = qobject_cast<TfrmNewGame*>(w);
    ASSERT_NE(options, nullptr);
    // Each click turns one nation over from human to computer. Nations not clicked, such as
    // Germany and the USA, are checked below to be human still.
    QTest::mouseClick(options->Toggle(nFrance), Qt::LeftButton);
    QTest::mouseClick(options->Toggle(nJapanOld), Qt::LeftButton);
    QTest::mouseClick(options->pbOK, Qt::LeftButton);
  });
  QTest::mouseClick(Splash->pbNewGame, Qt::LeftButton);
  EXPECT_EQ(Splash->result(), QDialog::Accepted);
  EXPECT_FALSE(Splash->isVisible());
  ASSERT_GE(Answers.Texts.size(), 1u);
  EXPECT_EQ(Answers.Texts[0], "New Game Options");
  const TGameState& gs = Game().State;
  EXPECT_EQ(gs.Turn, 1);
  EXPECT_EQ(gs.CurrentNation, nNaziGermany);
  EXPECT_FALSE(gs.GameOver);
  EXPECT_FALSE(gs.NetworkGame);
  EXPECT_TRUE(gs.Nations[nFrance].Computer);
  EXPECT_TRUE(gs.Nations[nJapanOld].Computer);
  EXPECT_FALSE(gs.Nations[nNaziGermany].Computer);
  EXPECT_FALSE(gs.Nations[nUSA].Computer);
  EXPECT_DOUBLE_EQ(gs.Nations[nUSA].Research, 2.0);
}

TEST_F(TfrmSplashTest, CancellingNewGameOptionsKeepsTheDialogOpen) {
  ThenCancel();
  QTest::mouseClick(Splash->pbNewGame, Qt::LeftButton);
  EXPECT_TRUE(Splash->isVisible());
  // Turn 0 means that no game has begun.
  EXPECT_EQ(Game().State.Turn, 0);
}

TEST_F(TfrmSplashTest, OpeningASavedGameResumesIt) {
  StartNewGame();
  const QString path = Folder.filePath("saved.VXG");
  ASSERT_TRUE(Game().SaveGameTo(path.toStdString()));
  // Changed after saving, so that the 1 expected below can come just from the file.
  Game().State.Turn = 0;
  ThenChooseFile(path);
  QTest::mouseClick(Splash->pbOpenGame, Qt::LeftButton);
  EXPECT_EQ(Splash->result(), QDialog::Accepted);
  EXPECT_FALSE(Splash->isVisible());
  EXPECT_EQ(Game().State.Turn, 1);
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  // Searched for rather than taken at a fixed place, because starting the game may have put texts
  // in front of it.
  EXPECT_NE(std::find(Answers.Texts.begin(), Answers.Texts.end(), "Open a Saved Game"), Answers.Texts.end());
}

TEST_F(TfrmSplashTest, TheAutosavedGameIsOfferedWithItsNationAndTurnAndContinued) {
  StartNewGame();  // Germany's turn of game turn 1 is autosaved as it begins
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(Game().Paths.AutosaveFile)));
  // As with a saved game, the turn is spoiled so that continuing has to bring it back from the
  // autosave.
  Game().State.Turn = 0;
  // The fixture's splash was built before there was an autosave and does not offer it; a fresh one
  // is needed to see the button.
  TfrmSplash again(Game(), Frm.get());
  again.show();
  ASSERT_TRUE(again.pbContinue->isVisible());
  EXPECT_EQ(again.pbContinue->text(), "&Continue Last Game\nGermany, " + QString::fromStdString(TurnHeading(1)));
  // Enter takes the last game, wherever the focus stands among the commands.
  EXPECT_TRUE(again.pbContinue->isDefault());
  EXPECT_FALSE(again.pbNewGame->isDefault());
  // In Qt a focused button with autoDefault takes Return for itself. With the focus on Open, this
  // shows that Return still reaches the default button, Continue.
  again.pbOpenGame->setFocus();
  QTest::keyClick(again.pbOpenGame, Qt::Key_Return);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(Game().State.Turn, 1);
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);

  // A file that is no saved game is not offered.
  QFile broken(QString::fromStdString(Game().Paths.AutosaveFile));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a game");
  // Closed before the next splash is made, so that the text is in the file when it is looked at.
  broken.close();
  TfrmSplash none(Game(), Frm.get());
  none.show();
  EXPECT_FALSE(none.pbContinue->isVisible());
  EXPECT_TRUE(none.pbNewGame->isDefault());
}

TEST_F(TfrmSplashTest, PlayingAgainstTheComputerTakesANationAndALevelAndRemembersThem) {
  // Germany moves first, so the person's turn begins at once.
  Answers.Then([](QWidget* w) {
    auto* against = qobject_cast<TfrmAgainstComputer*>(w);
    ASSERT_NE(against, nullptr);
    EXPECT_EQ(against->ChosenNation(), nUSA);  // nothing remembered yet
    EXPECT_TRUE(against->pbPlay->isDefault());
    // Found by the nation stored with the entry, so the test does not depend on the order of the
    // list.
    against->cbNation->setCurrentIndex(against->cbNation->findData(static_cast<int>(nNaziGermany)));
    ChooseLevel(*against->cbLevel, TComputerLevel::Hard);
    QTest::mouseClick(against->pbPlay, Qt::LeftButton);
  });
  QTest::mouseClick(Splash->pbAgainstComputer, Qt::LeftButton);
  EXPECT_EQ(Splash->result(), QDialog::Accepted);
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_EQ(Answers.Texts[0], "Play against the Computer");
  const TGameState& gs = Game().State;
  EXPECT_EQ(gs.Turn, 1);
  EXPECT_EQ(gs.CurrentNation, nNaziGermany);
  for (int n = 0; n < NationCount; ++n) {
    EXPECT_EQ(gs.Nations[n].Computer, n != nNaziGermany) << n;
    // The chosen level goes to the computer's nations alone; the person's nation stays at
    // Standard.
    EXPECT_EQ(Game().ComputerLevels[n], n == nNaziGermany ? TComputerLevel::Standard : TComputerLevel::Hard) << n;
    // Randomness and ProductionFactor come out the same for the person and the computer, even at
    // Hard. The level shows in ComputerLevels, not in these two.
    EXPECT_DOUBLE_EQ(gs.Nations[n].Randomness, 5.0) << n;
    EXPECT_DOUBLE_EQ(gs.Nations[n].ProductionFactor, 1.0) << n;
  }
  EXPECT_FALSE(gs.FreeForAll);

  // The next time the same choice is offered; cancelling starts nothing.
  TfrmSplash again(Game(), Frm.get());
  again.show();
  Answers.Then([](QWidget* w) {
    auto* against = qobject_cast<TfrmAgainstComputer*>(w);
    ASSERT_NE(against, nullptr);
    EXPECT_EQ(against->ChosenNation(), nNaziGermany);
    EXPECT_EQ(ChosenLevel(*against->cbLevel), TComputerLevel::Hard);
    QTest::mouseClick(against->pbCancel, Qt::LeftButton);
  });
  // A turn that neither a fresh game (1) nor an idle one (0) would have, so a game started by
  // mistake is noticed.
  Game().State.Turn = 7;
  QTest::mouseClick(again.pbAgainstComputer, Qt::LeftButton);
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(Game().State.Turn, 7);
}

TEST_F(TfrmSplashTest, CancellingTheOpenDialogKeepsTheDialogOpen) {
  ThenCancel();
  QTest::mouseClick(Splash->pbOpenGame, Qt::LeftButton);
  EXPECT_TRUE(Splash->isVisible());
}

TEST_F(TfrmSplashTest, BeginningANetworkGameWritesTheSharedFileAndCloses) {
  // Germany's program begins the game Germany and the USA play; Germany moves first, here.
  const QString path = Folder.filePath("shared.VXG");
  QString title;
  Answers.Then([this](QWidget* w) {  // New Game Options
    auto* options = qobject_cast<TfrmNewGame*>(w);
    ASSERT_NE(options, nullptr);
    // These five go to the computer, which leaves Germany and the USA as the human nations of the
    // shared game.
    for (TNation n : {nUK, nUSSR, nFrance, nItaly, nJapanOld}) QTest::mouseClick(options->Toggle(n), Qt::LeftButton);
    QTest::mouseClick(options->pbOK, Qt::LeftButton);
  });
  // Second of three answers: New Game Options, then the shared file, then the nations played here.
  // They are used up in this order, so a new window in between would need its own answer.
  ThenChooseFile(path, &title);
  Answers.Then([](QWidget* w) { PickNations(w, {nNaziGermany}); });
  QTest::mouseClick(Splash->pbBeginNetwork, Qt::LeftButton);
  EXPECT_EQ(title, "Select Network Save File");
  EXPECT_TRUE(Game().State.NetworkGame);
  // The game must remember the very path that was chosen, and the file must exist by the time the
  // click returns.
  EXPECT_EQ(Game().State.NetworkFile, path.toStdString());
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(Splash->result(), QDialog::Accepted);
  EXPECT_FALSE(Splash->isVisible());
}

TEST_F(TfrmSplashTest, CancellingANetworkFileKeepsTheDialogOpen) {
  Answers.Then(TModalAnswers::DefaultAnswer);  // New Game Options: OK
  ThenCancel();                                // the shared file
  QTest::mouseClick(Splash->pbBeginNetwork, Qt::LeftButton);
  EXPECT_TRUE(Splash->isVisible());
  EXPECT_FALSE(Game().State.NetworkGame);
  QString title;
  Answers.Then([&title](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    // Beginning and joining use the same dialog title. The accept mode tells them apart: joining
    // opens a file that is already there.
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->reject();
  });
  QTest::mouseClick(Splash->pbJoinNetwork, Qt::LeftButton);
  EXPECT_EQ(title, "Select Network Save File");
  EXPECT_TRUE(Splash->isVisible());
  EXPECT_FALSE(Game().State.NetworkGame);
}

TEST_F(TfrmSplashTest, ThePictureOpensTheFactBoxWithTheBattleshipFacts) {
  QString text, title;
  Answers.Then([&](QWidget* w) {
    auto* zoom = qobject_cast<TfrmZoom*>(w);
    ASSERT_NE(zoom, nullptr);
    title = zoom->windowTitle();
    text = zoom->memoZoom->toPlainText();
    // The text is read and the window closed in here, because the click on the picture does not
    // return until the Fact Box is gone.
    QTest::mouseClick(zoom->pbClose, Qt::LeftButton);
  });
  QTest::mouseClick(Splash->imSplash, Qt::LeftButton);
  EXPECT_EQ(title, "Fact Box");
  QStringList lines;
  for (const std::string& line : IowaFacts().Strings) lines << QString::fromStdString(line);
  // The facts appear as one running text, with two spaces where one line ends and the next begins.
  EXPECT_EQ(text, lines.join("  "));
  EXPECT_TRUE(Splash->isVisible());
}

TEST_F(TfrmSplashTest, ViewDocumentationOpensTheManualAtItsContents) {
  QTest::mouseClick(Splash->pbDocumentation, Qt::LeftButton);
  THelpViewer* help = OpenHelpViewer();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentAnchor(), "contents");
  EXPECT_TRUE(Splash->isVisible());
}

TEST_F(TfrmSplashTest, EscapeDoesNotCloseIt) {
  // A plain QDialog rejects itself on Escape; this one must stay open, as it does after a
  // cancelled choice.
  QTest::keyClick(Splash.get(), Qt::Key_Escape);
  EXPECT_TRUE(Splash->isVisible());
}

}  // namespace
}  // namespace vexor::test
