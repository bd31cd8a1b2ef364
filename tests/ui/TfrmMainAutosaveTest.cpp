// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's autosave: the file is the one the window was told, by default AUTOSAVE.VXG
// in the user's data folder; a person's turn start writes it and Open a Saved Game offers it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUrl>

#include "MainWindowFixture.h"
#include "flow/SystemFunctions.h"

namespace vexor::test {
namespace {

using TfrmMainAutosaveTest = MainWindowTest;

TEST_F(TfrmMainAutosaveTest, APersonsTurnStartWritesTheFileTheWindowWasTold) {
  const QString autosave = Folder.filePath("AUTOSAVE.VXG");
  EXPECT_EQ(Game().Paths.AutosaveFile, autosave.toStdString());
  Frm->show();
  StartNewGame();
  EXPECT_TRUE(QFileInfo(autosave).isFile());
}

TEST_F(TfrmMainAutosaveTest, ByDefaultTheAutosaveIsKeptInTheUsersDataFolder) {
  // The test mode keeps the real user's folders out of it.
  QStandardPaths::setTestModeEnabled(true);
  TfrmMainOptions options = Options();
  options.AutosaveFile.clear();
  TfrmMain frm(options);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  EXPECT_EQ(QString::fromStdString(frm.Game().Paths.AutosaveFile), folder + "/AUTOSAVE.VXG");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  QStandardPaths::setTestModeEnabled(false);
}

TEST_F(TfrmMainAutosaveTest, OpenASavedGameOffersTheAutosavesFolderBesideTheSavesFolderAndOpensIt) {
  Frm->show();
  StartNewGame();
  const TNation nation = Game().State.CurrentNation;
  const int turn = Game().State.Turn;
  QString startFolder;
  QList<QUrl> sidebar;
  Answers.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    startFolder = dialog->directory().absolutePath();
    sidebar = dialog->sidebarUrls();
    // Typed into the name field, as a person types it; the dialog's own accept checks it.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(Folder.filePath("AUTOSAVE.VXG"));
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string path;
  ASSERT_TRUE(Game().View.ChooseOpenGameFile(path));
  EXPECT_EQ(startFolder, QDir(Folder.filePath("saves")).absolutePath());
  EXPECT_TRUE(sidebar.contains(QUrl::fromLocalFile(QDir(Folder.path()).absolutePath())));
  EXPECT_TRUE(sidebar.contains(QUrl::fromLocalFile(QDir(Folder.filePath("saves")).absolutePath())));
  EXPECT_EQ(path, Folder.filePath("AUTOSAVE.VXG").toStdString());
  Game().State.CurrentNation = nItaly;
  ASSERT_TRUE(Game().OpenGameFrom(path));
  EXPECT_EQ(Game().State.CurrentNation, nation);
  EXPECT_EQ(Game().State.Turn, turn);
}

}  // namespace
}  // namespace vexor::test
