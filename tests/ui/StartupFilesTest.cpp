// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program is given or keeps at start: a saved game named on the command
// line, and the folder Save and Open start in.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

#include "PlayerSession.h"
#include "drivers/HeadlessView.h"
#include "flow/NewGame.h"
#include "ui/ApplicationSetup.h"
#include "ui/windows/TfrmSplash.h"

namespace vexor::test {
namespace {

class StartupFilesTest : public TPlayerSession {
 protected:
  // A game saved where its first turn starts; Germany moves first.
  static void WriteOpeningSave(const QString& path) {
    THeadlessView view;
    TGame game(view, 5);
    ASSERT_TRUE(game.ApplyNewGameOptions(TNewGameOptions{}));
    game.StartGame(true, false);
    ASSERT_TRUE(game.SaveGameTo(path.toStdString()));
  }

  void StartWith(const TfrmMainOptions& options) {
    Frm = std::make_unique<TfrmMain>(options);
    Frm->show();
  }

  bool WaitForGermanysTurn() {
    return WaitFor([this] {
      return Game().State.Turn == 1 && Frm->lblPlayer->text() == "Germany" && !QApplication::activeModalWidget();
    });
  }

  // A file dialog answered with path, noting the folder it started in.
  TPlayerAnswers::TAnswer ChooseNoting(const QString& path, QString& startedIn) {
    return [path, &startedIn](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      startedIn = dialog->directory().absolutePath();
      ChooseFile(path)(w);
    };
  }
};

TEST_F(StartupFilesTest, ASavedGameGivenAtStartOpensWithoutTheStartupDialog) {
  const QString saved = Folder.filePath("GIVEN.VXG");
  WriteOpeningSave(saved);
  TfrmMainOptions options = Options();
  options.OpenFile = saved;
  StartWith(options);
  ASSERT_TRUE(WaitForGermanysTurn());
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(Frm->findChild<TfrmSplash*>(), nullptr);
}

TEST_F(StartupFilesTest, ARefusedFileGivenAtStartIsReportedThenTheStartupDialogShows) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;  // empty: the file does not exist
  };
  const std::vector<TCase> cases = {{"GARBAGE.VXG", QByteArray(900, 'x')}, {"MISSING.VXG", {}}};
  for (const TCase& c : cases) {
    const QString path = Folder.filePath(c.Name);
    if (!c.Bytes.isEmpty()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.Bytes);
    }
    WhenBox("Load data failed!");
    WhenClick(GameCaption(), "Begin a &New Game");
    WhenClick("New Game Options", "&OK");
    TfrmMainOptions options = Options();
    options.OpenFile = path;
    StartWith(options);
    ASSERT_TRUE(WaitForGermanysTurn()) << c.Name;
    EXPECT_EQ(ShownBoxes(), std::vector<QString>{"Load data failed!"}) << c.Name;
    Frm->Game().State.GameOver = true;
    Frm->close();
    Frm.reset();
    Answers.Boxes.clear();
  }
}

TEST_F(StartupFilesTest, SaveAndOpenStartInTheSavesFolderThenInTheFolderLastUsedNextRunToo) {
  const QString saves = Folder.filePath("saves"), elsewhere = Folder.filePath("elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const TfrmMainOptions options = Options();
  ASSERT_EQ(options.SavesFolder, saves);

  QString saveStart, openStart;
  WhenClick(GameCaption(), "Begin a &New Game");
  WhenClick("New Game Options", "&OK");
  StartWith(options);
  ASSERT_TRUE(WaitForGermanysTurn());
  Answers.When("Save Game", ChooseNoting(elsewhere + "/KEPT.VXG", saveStart));
  std::string path;
  ASSERT_TRUE(Frm->Game().View.ChooseSaveGameFile(path));
  EXPECT_EQ(saveStart, QFileInfo(saves).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(saves).isDir());  // made when first needed
  Frm->Game().State.GameOver = true;
  Frm->close();
  Frm.reset();

  // The next run, with the same profile, opens where the game was last saved.
  WhenClick(GameCaption(), "Begin a &New Game");
  WhenClick("New Game Options", "&OK");
  StartWith(options);
  ASSERT_TRUE(WaitForGermanysTurn());
  WriteOpeningSave(elsewhere + "/KEPT.VXG");
  Answers.When("Open a Saved Game", ChooseNoting(elsewhere + "/KEPT.VXG", openStart));
  ASSERT_TRUE(Frm->Game().View.ChooseOpenGameFile(path));
  EXPECT_EQ(openStart, QFileInfo(elsewhere).absoluteFilePath());
  EXPECT_EQ(QString::fromStdString(path), elsewhere + "/KEPT.VXG");
}

}  // namespace
}  // namespace vexor::test
