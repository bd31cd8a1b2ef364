// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for a test: its profile and high scores in a folder of their own, no
// start-up dialog, and the modal windows it opens answered.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "ModalAnswers.h"
#include "flow/Game.h"
#include "flow/NewGame.h"
#include "ui/windows/TfrmMain.h"

namespace vexor::test {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Frm = std::make_unique<TfrmMain>(Options());
    Frm->resize(1000, 700);
  }

  TfrmMainOptions Options() const {
    TfrmMainOptions options;
    options.ProfilePath = Folder.filePath("ORBANE.INI");
    options.HighScoreFile = Folder.filePath("HISCORE.TXT");
    options.AutosaveFile = Folder.filePath("AUTOSAVE.VXG");
    options.SavesFolder = Folder.filePath("saves");
    options.FirstActivation = false;
    return options;
  }

  TGame& Game() { return Frm->Game(); }

  // A new game with every nation played by a person; Germany's turn has begun.
  void StartNewGame() {
    TNewGameOptions options;
    ASSERT_TRUE(Game().ApplyNewGameOptions(options));
    Game().StartGame(true, false);
  }

  // Lets queued events (the next turn start) run.
  static void Pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  QTemporaryDir Folder;
  TModalAnswers Answers;
  std::unique_ptr<TfrmMain> Frm;
};

}  // namespace vexor::test
