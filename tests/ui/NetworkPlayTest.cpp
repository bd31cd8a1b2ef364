// SPDX-License-Identifier: GPL-3.0-or-later
// Network play through the main window: beginning and joining from the start-up dialog's
// commands with the shared file's dialogs, the waiting screen that takes a turn when the
// file names a local nation and never looks while one is played, the finished game, the
// exit back to the start-up dialog, and message 79 on every way of leaving.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "MainWindowFixture.h"
#include "NetworkTestSupport.h"
#include "drivers/HeadlessView.h"
#include "flow/NetworkFixture.h"
#include "flow/NetworkWait.h"
#include "ui/NetworkGameCommands.h"
#include "ui/controls/TFlag.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmSystem.h"
#include "ui/windows/TfrmWaiting.h"

namespace vexor::test {
namespace {

const QString Leave = "You are only allowed to leave the network game while another player is taking their turn.";

class NetworkPlayTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Game().Paths.HighScoreFile = Folder.filePath("HISCORE.TXT").toStdString();
    Frm->show();
  }

  std::string SharedFile() const { return Folder.filePath("shared.VXG").toStdString(); }

  TfrmWaiting* Waiting() const { return Frm->findChild<TfrmWaiting*>("frmWaiting"); }
  bool WaitingShown() const { return Waiting() && Waiting()->isVisible(); }

  // The file dialog's answer: the path typed, then the dialog's own accept, which checks it.
  static TModalAnswers::TAnswer PickFile(const std::string& path, QFileDialog::AcceptMode mode) {
    return [path, mode](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr) << w->windowTitle().toStdString();
      EXPECT_EQ(dialog->windowTitle(), "Select Network Save File");
      EXPECT_EQ(dialog->nameFilters(), QStringList({"Vexor (*.VXG)"}));
      EXPECT_EQ(dialog->defaultSuffix(), "VXG");
      EXPECT_EQ(dialog->acceptMode(), mode);
      if (mode == QFileDialog::AcceptSave) {
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite)) << "asks before overwriting";
      } else {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
      }
      // Typed into the name field, which has the focus, as a person types it.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();
    };
  }

  // Germany's program (this one) begins the game that Germany and the USA play.
  void BeginAsGermany() {
    Answers.Then([this](QWidget* w) {
      TNewGameOptions options;
      for (int n = 0; n < NationCount; ++n) options.Computer[n] = n != nNaziGermany && n != nUSA;
      ASSERT_TRUE(Game().ApplyNewGameOptions(options));
      static_cast<QDialog*>(w)->done(QDialog::Accepted);
    });
    Answers.Then(PickFile(SharedFile(), QFileDialog::AcceptSave));
    Answers.Then([](QWidget* w) { PickNations(w, {nNaziGermany}); });
    ASSERT_TRUE(BeginNetworkGameCommand(Game(), Frm.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Game().State.Turn == 1 && !Game().TurnStartPending(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeModalWidget() == nullptr; }, 5000));
  }

  // The other program, Germany's, has begun the game in the shared file.
  void OtherProgramBegins() {
    THeadlessView view;
    TGame other(view, 3);
    ChoosePeople(other, {nNaziGermany, nUSA});
    other.State.NetworkFile = SharedFile();
    other.StartGame(true, true);
  }

  // This program joins as the USA and waits for Germany. The waiting screen's loop runs
  // beneath everything until the screen closes, so what a test does while it waits runs as
  // the screen's answer, and must make the screen close (a turn, the end, the exit button).
  void JoinAsUsa(std::function<void(TfrmWaiting&)> whileWaiting) {
    OtherProgramBegins();
    Answers.Then(PickFile(SharedFile(), QFileDialog::AcceptOpen));
    Answers.Then([](QWidget* w) { PickNations(w, {nUSA}); });
    Answers.Then([whileWaiting](QWidget* w) {
      auto* frm = qobject_cast<TfrmWaiting*>(w);
      ASSERT_NE(frm, nullptr) << w->objectName().toStdString();
      whileWaiting(*frm);
      // Left open, the screen would take the answers meant for what follows it.
      EXPECT_TRUE(QTest::qWaitFor([frm] { return !frm->isVisible(); }, 10000));
    });
    ASSERT_TRUE(JoinNetworkGameCommand(Game(), Frm.get()));
  }

  // The start-up dialog's answer after the exit: noted, and closed as if a game had begun.
  void ThenStartUp() {
    Answers.Then([this](QWidget* w) {
      StartUp = w->objectName();
      static_cast<QDialog*>(w)->done(QDialog::Accepted);
    });
  }

  // Everything the last step opened has closed again.
  static bool Settled() { return QApplication::activeModalWidget() == nullptr; }

  QString StartUp;

  // A message box's answer that notes its text, kind and buttons.
  void NoteBox(QMessageBox::StandardButton button = QMessageBox::Ok) {
    Answers.Then([this, button](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << w->windowTitle().toStdString();
      Boxes.push_back({box->text(), box->icon(), box->standardButtons()});
      box->button(button)->click();
    });
  }

  struct TBox {
    QString Text;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
  };
  std::vector<TBox> Boxes;
};

TEST_F(NetworkPlayTest, BeginningWritesTheFileHandsTheNationsOverAndGermanysTurnStartsAtOnce) {
  BeginAsGermany();
  const TGameState& gs = Game().State;
  EXPECT_TRUE(gs.NetworkGame);
  EXPECT_EQ(gs.NetworkFile, SharedFile());
  EXPECT_EQ(gs.LocalNations, Nations({nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK}));
  EXPECT_EQ(gs.CurrentNation, nNaziGermany);
  EXPECT_EQ(gs.Turn, 1) << "a fresh turn: the new game turn began";
  EXPECT_EQ(gs.ValueHistory.size(), 1u);
  ASSERT_GE(Answers.Texts.size(), 5u);
  EXPECT_EQ(Answers.Texts[2], "Network Game Setup");
  EXPECT_EQ(Answers.Texts[3], "New Turn Events");
  EXPECT_EQ(Answers.Texts[4], "Production");
  // Its own hand-over to a local nation is taken without the screen showing.
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_FALSE(Waiting()->isVisible());
  EXPECT_FALSE(Waiting()->Wait().Waiting());
  EXPECT_FALSE(Waiting()->timerNetwork.isActive());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(SharedFile())));
}

TEST_F(NetworkPlayTest, CancellingTheOptionsOrTheFileDialogBeginsNothing) {
  Answers.Then([](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Rejected); });
  EXPECT_FALSE(BeginNetworkGameCommand(Game(), Frm.get()));
  Answers.Then([](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Accepted); });
  Answers.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(BeginNetworkGameCommand(Game(), Frm.get()));
  Answers.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(JoinNetworkGameCommand(Game(), Frm.get()));
  EXPECT_FALSE(Game().State.NetworkGame);
  EXPECT_EQ(Answers.Seen(), 4);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SharedFile())));
}

TEST_F(NetworkPlayTest, AFileThatCannotBeLoadedIsNotJoined) {
  QFile broken(QString::fromStdString(SharedFile()));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a game");
  broken.close();
  Answers.Then(PickFile(SharedFile(), QFileDialog::AcceptOpen));
  NoteBox();
  EXPECT_FALSE(JoinNetworkGameCommand(Game(), Frm.get()));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Load data failed!");
  EXPECT_FALSE(Game().State.NetworkGame);
  EXPECT_EQ(Waiting(), nullptr);
}

// The host is still in its setup dialog: the file it wrote first is empty. The joiner
// waits in a small dialog until the game is there, or gives up.
TEST_F(NetworkPlayTest, JoiningWhileTheHostSetsTheGameUpWaitsForItsGame) {
  ASSERT_TRUE(WriteFileAtomically(SharedFile(), {}));
  Answers.Then(PickFile(SharedFile(), QFileDialog::AcceptOpen));
  Answers.Then([](QWidget* w) {
    EXPECT_EQ(w->objectName(), "dlgWaitForSetup");
    auto* label = w->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "it shows a file name";
    static_cast<QDialog*>(w)->reject();  // its Cancel
  });
  EXPECT_FALSE(JoinNetworkGameCommand(Game(), Frm.get()));
  EXPECT_FALSE(Game().State.NetworkGame);

  bool waited = false;
  Answers.Then(PickFile(SharedFile(), QFileDialog::AcceptOpen));
  Answers.Then([&](QWidget* w) {
    auto* wait = qobject_cast<QProgressDialog*>(w);
    ASSERT_NE(wait, nullptr) << w->objectName().toStdString();
    EXPECT_EQ(wait->labelText(), "The game in shared.VXG is still being set up. Waiting for it...");
    QTest::qWait(300);
    EXPECT_TRUE(wait->isVisible()) << "still waiting";
    OtherProgramBegins();  // the host's setup is done
    EXPECT_TRUE(QTest::qWaitFor([wait] { return !wait->isVisible(); }, 5000));
    waited = true;
  });
  Answers.Then([](QWidget* w) { PickNations(w, {nUSA}); });
  Answers.Then([](QWidget* w) {
    auto* frm = qobject_cast<TfrmWaiting*>(w);
    ASSERT_NE(frm, nullptr) << w->objectName().toStdString();
    frm->pbExitNetwork->click();
  });
  ThenStartUp();
  EXPECT_TRUE(JoinNetworkGameCommand(Game(), Frm.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StartUp.isEmpty() && Settled(); }, 10000));
  EXPECT_TRUE(waited);
  EXPECT_EQ(Game().State.LocalNations, 0) << "it joined, then left";
}

TEST_F(NetworkPlayTest, JoiningWaitsOnAMaximizedScreenThatNamesTheNationToMove) {
  bool checked = false;
  JoinAsUsa([&](TfrmWaiting& frm) {
    EXPECT_EQ(QApplication::activeModalWidget(), &frm);
    EXPECT_EQ(frm.lblWaiting->text(), "Waiting for Germany...");
    for (TFlag* flag : {frm.Flag1, frm.Flag2, frm.Flag3, frm.Flag4}) EXPECT_EQ(flag->Nation(), nNaziGermany);
    EXPECT_EQ(frm.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_TRUE(frm.timerNetwork.isActive());
    EXPECT_EQ(Game().State.LocalNations, Nations({nUSA}));
    EXPECT_TRUE(Game().State.NetworkGame);
    // Nothing for this program: the screen keeps waiting, reading the unchanged file again
    // after a while.
    const int reads = frm.Wait().Reads();
    QTest::qWait(1500);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_GT(frm.Wait().Reads(), reads);
    EXPECT_EQ(Game().State.Turn, 0);
    checked = true;
    frm.pbExitNetwork->click();
  });
  ThenStartUp();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StartUp.isEmpty() && Settled(); }, 10000));
  EXPECT_TRUE(checked);
}

TEST_F(NetworkPlayTest, TheScreenTakesTheTurnWhenTheFileNamesALocalNationAndStartsItFresh) {
  JoinAsUsa([this](TfrmWaiting&) { WriteSharedFile(SharedFile(), nUSA); });
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Game().State.CurrentNation == nUSA && !WaitingShown() && Settled(); }, 10000));
  TfrmWaiting* frm = Waiting();
  EXPECT_EQ(Game().State.Turn, 1);
  EXPECT_FALSE(frm->timerNetwork.isActive());
  EXPECT_FALSE(frm->Wait().Waiting());
  EXPECT_EQ(Answers.Texts.back(), "Production") << "the USA's turn began with its production";
  EXPECT_TRUE(Frm->Panel2->isVisible());

  // While the USA's turn is played the file is not looked at, whatever it names.
  const int reads = frm->Wait().Reads();
  WriteSharedFile(SharedFile(), nUSA, 2);
  QTest::qWait(500);
  EXPECT_EQ(frm->Wait().Reads(), reads);
  EXPECT_EQ(Game().State.Turn, 1);
}

TEST_F(NetworkPlayTest, EndingTheLocalTurnWritesTheFileAndWaitsForTheNextNation) {
  JoinAsUsa([this](TfrmWaiting&) { WriteSharedFile(SharedFile(), nUSA); });
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Game().State.CurrentNation == nUSA && !WaitingShown() && Settled(); }, 10000));
  Answers.ThenButton(QMessageBox::Yes);  // "End Your Turn Now?"
  QString label;
  std::vector<uint8_t> bytes;
  Answers.Then([&](QWidget* w) {
    auto* frm = qobject_cast<TfrmWaiting*>(w);
    ASSERT_NE(frm, nullptr);
    label = frm->lblWaiting->text();
    EXPECT_TRUE(ReadWholeFile(SharedFile(), bytes));
    frm->pbExitNetwork->click();
  });
  ThenStartUp();
  Frm->pbEndTurn->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StartUp.isEmpty() && Settled(); }, 10000));
  EXPECT_EQ(label, "Waiting for Germany...");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], nNaziGermany) << "the file names the nation to move";
}

// Another game is put in the shared file while this program waits, and it names this
// program's nation: it is told once, over the waiting screen, which keeps waiting.
TEST_F(NetworkPlayTest, ASwappedFileIsToldOnceAndTheScreenKeepsWaiting) {
  const QString told = QString::fromStdString(DifferentGameText(SharedFile()));
  const auto timesTold = [&] { return std::count(Answers.Texts.begin(), Answers.Texts.end(), told); };
  bool stillWaiting = false;
  long toldWhileWaiting = 0;
  JoinAsUsa([&](TfrmWaiting& frm) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(SharedFile(), bytes));
    TGameState gs;
    TWorld world;
    ASSERT_TRUE(DecodeSavedGame(bytes, gs, world));
    gs.Nations[nUK].Computer = false;  // another game: other people
    gs.Turn = 5;
    gs.TurnStep = static_cast<uint8_t>(StepOfNation(nUSA));
    gs.CurrentNation = nUSA;
    gs.Nations[nUSA].Resources = TReal48(777);
    ASSERT_TRUE(WriteFileAtomically(SharedFile(), EncodeSavedGame(gs, world)));
    // The message box takes the default answer, OK.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timesTold() == 1 && QApplication::activeModalWidget() == &frm; }, 5000));
    QTest::qWait(1500);  // more looks at the same file, one of them a full read
    toldWhileWaiting = timesTold();
    stillWaiting = frm.isVisible() && frm.Wait().Waiting() && Game().State.Turn == 0;
    ThenStartUp();
    frm.pbExitNetwork->click();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StartUp.isEmpty() && Settled(); }, 10000));
  EXPECT_EQ(toldWhileWaiting, 1) << "told once";
  EXPECT_TRUE(stillWaiting);
}

TEST_F(NetworkPlayTest, AGameFinishedElsewhereIsAnnouncedThenTheSystemFunctionsOfAFinishedGame) {
  JoinAsUsa([this](TfrmWaiting&) { WriteSharedFile(SharedFile(), nNaziGermany, 1, {20, 20, 10, 20, 60, 40, 30}); });
  NoteBox();
  bool systemShown = false, offersReturn = true;
  Answers.Then([&](QWidget* w) {
    auto* system = qobject_cast<TfrmSystem*>(w);
    ASSERT_NE(system, nullptr) << w->windowTitle().toStdString();
    systemShown = true;
    offersReturn = system->pbReturn->isVisible();
    system->done(QDialog::Accepted);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return systemShown && Settled(); }, 10000));
  EXPECT_FALSE(WaitingShown());
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Axis has met their Victory Conditions!");
  EXPECT_EQ(Boxes[0].Icon, QMessageBox::Information);
  EXPECT_FALSE(offersReturn);
  EXPECT_TRUE(Game().State.GameOver);
  const int seen = Answers.Seen();
  EXPECT_TRUE(Frm->close()) << "a finished game may be left without a question";
  EXPECT_EQ(Answers.Seen(), seen);
}

TEST_F(NetworkPlayTest, ExitTheNetworkGameGoesBackToTheStartUpDialog) {
  JoinAsUsa([](TfrmWaiting& frm) { frm.pbExitNetwork->click(); });
  ThenStartUp();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StartUp.isEmpty() && Settled(); }, 10000));
  EXPECT_EQ(StartUp, "frmSplash");
  EXPECT_FALSE(WaitingShown());
  EXPECT_FALSE(Waiting()->Wait().Waiting());
  EXPECT_FALSE(Waiting()->timerNetwork.isActive());
  EXPECT_FALSE(Game().State.NetworkGame);
  EXPECT_TRUE(Game().State.GameOver);
  const int seen = Answers.Seen();
  EXPECT_TRUE(Frm->close()) << "left: no message 79, no question";
  EXPECT_EQ(Answers.Seen(), seen);
}

TEST_F(NetworkPlayTest, WhileALocalNationMovesNewGameOpenExitAndClosingAreRefusedWithMessage79) {
  BeginAsGermany();
  const std::vector<uint8_t> before = EncodeSavedGame(Game().State, Game().World);
  NoteBox();
  Frm->frmSystem->pbNewGame->click();
  NoteBox();
  Frm->frmSystem->pbOpenGame->click();
  // Exit asks nothing first: the refusal is its one answer.
  NoteBox();
  Frm->frmSystem->pbExit->click();
  NoteBox();
  EXPECT_FALSE(Frm->close());
  ASSERT_EQ(Boxes.size(), 4u);
  for (size_t i = 0; i < Boxes.size(); ++i) {
    EXPECT_EQ(Boxes[i].Text, Leave) << i;
    EXPECT_EQ(Boxes[i].Icon, QMessageBox::Information) << i;
    EXPECT_EQ(Boxes[i].Buttons, QMessageBox::Ok) << i;
  }
  EXPECT_EQ(Answers.Seen(), 4 + 5) << "no options dialog, no file dialog";
  EXPECT_TRUE(Frm->isVisible());
  EXPECT_EQ(EncodeSavedGame(Game().State, Game().World), before);
  EXPECT_TRUE(Game().State.NetworkGame);
}

TEST_F(NetworkPlayTest, WhileAnotherPlayerMovesClosingTheWindowIsRefusedAndTheWaitingGoesOn) {
  bool closed = true, stillWaiting = false;
  JoinAsUsa([&](TfrmWaiting& frm) {
    closed = Frm->close();
    stillWaiting = frm.isVisible() && frm.Wait().Waiting() && frm.timerNetwork.isActive();
    WriteSharedFile(SharedFile(), nUSA);
  });
  NoteBox();
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Game().State.CurrentNation == nUSA && !WaitingShown() && Settled(); }, 10000));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(stillWaiting);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, Leave);
  EXPECT_TRUE(Frm->isVisible());
}

}  // namespace
}  // namespace vexor::test
