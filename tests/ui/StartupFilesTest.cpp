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
#include "ui/GameArguments.h"
#include "ui/windows/TfrmSplash.h"

namespace vexor::test {
namespace {

class StartupFilesTest : public TPlayerSession {
 protected:
  // A game saved where its first turn starts; Germany moves first.
  static void WriteOpeningSave(const std::string& path) {
    THeadlessView view;
    TGame game(view, 5);
    ASSERT_TRUE(game.ApplyNewGameOptions(TNewGameOptions{}));
    game.StartGame(true, false);
    ASSERT_TRUE(game.SaveGameTo(path));
  }
  static void WriteOpeningSave(const QString& path) { WriteOpeningSave(QFile::encodeName(path).toStdString()); }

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

// Sets an environment variable (unsets it for nullptr) while it lives.
class TEnvironment {
 public:
  TEnvironment(const char* name, const char* value)
      : Name(name), Was(qgetenv(name)), Had(qEnvironmentVariableIsSet(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~TEnvironment() {
    if (Had)
      qputenv(Name, Was);
    else
      qunsetenv(Name);
  }
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

 private:
  const char* Name;
  QByteArray Was;
  bool Had;
};

// Never the root's ".local/share/vexor" nor a folder relative to wherever the game started.
TEST(GameDataFolder, IsNoneWithoutAnAbsoluteHomeOrDataHome) {
  const struct {
    const char *DataHome, *Home;
    QString Start;  // "" for no folder
  } cases[] = {{nullptr, nullptr, ""}, {"", "", ""},
               {"data", "home", ""},   {nullptr, "/h", "/h/.local/share/"},
               {"/d", nullptr, "/d/"}, {"data", "/h", "/h/.local/share/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.DataHome ? c.DataHome : "(unset)") + " " + (c.Home ? c.Home : "(unset)"));
    const TEnvironment dataHome("XDG_DATA_HOME", c.DataHome);
    const TEnvironment home("HOME", c.Home);
    const QString folder = GameDataFolder();
    EXPECT_EQ(folder.isEmpty(), c.Start.isEmpty()) << folder.toStdString();
    EXPECT_TRUE(c.Start.isEmpty() || folder.startsWith(c.Start)) << folder.toStdString();
  }
}

// Read as main reads its arguments. The shell can give any bytes as a name: "lat\xe9" is
// Latin-1, not UTF-8, and a trip through QString would open "lat\xef\xbf\xbd" instead.
TEST_F(StartupFilesTest, ASavedGameGivenAtStartOpensWithoutTheStartupDialog) {
  for (const std::string name : {"GIVEN.VXG", "lat\xe9.VXG"}) {
    const std::string saved = QFile::encodeName(Folder.path()).toStdString() + "/" + name;
    WriteOpeningSave(saved);
    const char* const argv[] = {"vexor", "-platform", "offscreen", saved.c_str()};
    TfrmMainOptions options = Options();
    options.OpenFile = ParseGameArguments(4, argv).File;
    StartWith(options);
    ASSERT_TRUE(WaitForGermanysTurn()) << name;
    EXPECT_TRUE(ShownBoxes().empty()) << name;
    EXPECT_EQ(Frm->findChild<TfrmSplash*>(), nullptr) << name;
    Frm->Game().State.GameOver = true;
    Frm->close();
    Frm.reset();
  }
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
    options.OpenFile = QFile::encodeName(path).toStdString();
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
