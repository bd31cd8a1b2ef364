// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the game-flow tests: a view that records the dialogs in order, a
// scratch folder, and zone set-ups.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/VexorTile.h"

namespace vexor::test {

// Stands in for the player's screen: the dialogs overridden here are logged in one list as short
// labels, in the order the game opens them, and those that need an answer get it at once from
// fields the test fills beforehand. Some labels carry the turn or the nation, as in "events 2" or
// "production 4", so a test can compare the whole list. The helpers after it give a test its own
// folder, reach zones by their code and empty the board.
class TRecordingView : public THeadlessView {
 public:
  std::vector<std::string> Dialogs;
  int PendingNotices = 0;
  std::string SavePath;  // the save dialog's answer; "" cancels it
  std::string OpenPath;  // the open dialog's answer; "" cancels it
  bool NewGameOptionsOk = false;

  void ShowNewTurnEvents(TGame& game) override { Dialogs.push_back("events " + std::to_string(game.State.Turn)); }
  void ShowProduction(TGame& game) override {
    Dialogs.push_back("production " + std::to_string(game.State.CurrentNation));
  }
  void ShowHighScores(TGame&) override { Dialogs.push_back("high scores"); }
  void ShowSystemFunctions(TGame&) override { Dialogs.push_back("system functions"); }
  bool ShowNewGameOptions(TGame&) override {
    Dialogs.push_back("new game options");
    return NewGameOptionsOk;
  }
  bool ChooseSaveGameFile(std::string& path) override {
    Dialogs.push_back("save dialog");
    path = SavePath;
    return !SavePath.empty();
  }
  bool ChooseOpenGameFile(std::string& path) override {
    Dialogs.push_back("open dialog");
    path = OpenPath;
    return !OpenPath.empty();
  }
  void TurnStartPending(TGame&) override { ++PendingNotices; }

  int Count(const std::string& prefix) const {
    int n = 0;
    // The match is at position 0 only: "events 1" counts "events 1" and "events 12", but no label
    // that holds it further on.
    for (const auto& d : Dialogs) n += d.rfind(prefix, 0) == 0;
    return n;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : Messages) texts.push_back(m.Text);
    return texts;
  }
};

// A folder of its own for each test, removed at the end.
class TScratchFolder {
 public:
  TScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs that run side by side apart. Construct it inside a
    // running test, since current_test_info() is null elsewhere.
    Path = std::filesystem::temp_directory_path() / ("vexor-flow-" + std::string(info->test_suite_name()) + "-" +
                                                     info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~TScratchFolder() {
    std::error_code ec;
    // With an error code a failed removal does not throw, which a destructor must not do.
    std::filesystem::remove_all(Path, ec);
  }
  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

// The code must name a land zone. ASSERT macros need a void function, hence EXPECT here.
inline TVexorTile& Land(TGame& game, const std::string& code) {
  TVexorTileBase* zone = game.World.Find(code);
  EXPECT_NE(zone, nullptr) << code;
  EXPECT_NE(zone->AsLand(), nullptr) << code;
  return *zone->AsLand();
}

inline TVexorTileBase& Zone(TGame& game, const std::string& code) {
  TVexorTileBase* zone = game.World.Find(code);
  EXPECT_NE(zone, nullptr) << code;
  return *zone;
}

// Every unit of every zone gone.
inline void ClearAllUnits(TGame& game) {
  for (int i = 0; i < game.World.Count(); ++i) {
    TVexorTileBase& zone = game.World.Tile(i);
    // Counts and stacks go together, as a stack left without its count would break the rule that
    // active plus reserve equals the count.
    zone.UnitCounts = {};
    zone.ActiveUnits = {};
    zone.ReserveUnits = {};
  }
}

}  // namespace vexor::test
