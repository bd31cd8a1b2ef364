// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "flow/Events.h"
#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/Victory.h"
#include "model/Messages.h"

namespace vexor {
namespace {

using test::TRecordingView;
using test::TScratchFolder;

// Checks when an alliance has won, how its result is scored and how the game goes on after a
// victory. VictoryStatus and AllianceScore are tried on bare states whose value records are filled
// by hand, here with the Axis nations set and the others zero. HandleVictoryTest instead takes a
// real game to the end of the USA's turn, because victory is tested in the turn start that
// follows, and scripted answers choose between ending, continuing and free-for-all.
THistoryRecord AxisHolding(int germany, int japan, int italy) {
  THistoryRecord r{};
  r[nNaziGermany] = static_cast<int16_t>(germany);
  r[nJapanOld] = static_cast<int16_t>(japan);
  r[nItaly] = static_cast<int16_t>(italy);
  return r;
}

// The Allies win at an Axis total of 40 or less and the Axis at 120 or more. The cases sit on both
// sides of each limit: 40 and 41, 119 and 120.
TEST(VictoryStatus, ThresholdsOnTheAxisTotal) {
  const struct {
    int Germany, Japan, Italy;
    int Status;
  } cases[] = {{20, 10, 10, sideAllies}, {20, 11, 10, VictoryUndecided}, {60, 40, 19, VictoryUndecided},
               {60, 40, 20, sideAxis},   {0, 0, 0, sideAllies},          {200, 0, 0, sideAxis}};
  for (const auto& c : cases) {
    TGameState gs;
    gs.ValueHistory.push_back(AxisHolding(99, 99, 99));  // only the last record counts
    gs.ValueHistory.push_back(AxisHolding(c.Germany, c.Japan, c.Italy));
    EXPECT_EQ(VictoryStatus(gs), c.Status) << c.Germany + c.Japan + c.Italy;
  }
}

TEST(VictoryStatus, UndecidedBeforeTheFirstGameTurn) {
  TGameState gs;
  // With no value record there is nothing to add up, and this must not be taken for a total of 0,
  // which would give the Allies the win.
  EXPECT_EQ(VictoryStatus(gs), VictoryUndecided);
}

TEST(AllianceScore, AxisExampleWithAndWithoutVichy) {
  TGameState gs;
  gs.Turn = 20;
  gs.Nations[nUSA].ProductionFactor = 1.0;
  gs.Nations[nNaziGermany].ProductionFactor = 1.0;
  gs.ValueHistory.push_back(AxisHolding(70, 40, 20));
  // (1 + 10 - 1) x 130 x 10 = 13000, less 25 for each of the 20 turns, gives 12500. Vichy takes
  // off another 250.
  EXPECT_EQ(AllianceScore(gs, sideAxis), 12500);
  gs.AddEvent(evVichyGovernment);
  EXPECT_EQ(AllianceScore(gs, sideAxis), 12250);
  EXPECT_EQ(AllianceScore(gs, sideAllies), -500) << "the Vichy penalty is the Axis' only";
}

TEST(AllianceScore, FactorsFavourTheWeakerAlliance) {
  TGameState gs;
  gs.Turn = 4;
  gs.Nations[nUSA].ProductionFactor = 2.0;
  gs.Nations[nNaziGermany].ProductionFactor = 0.5;
  THistoryRecord r{};
  r[nUSA] = 50;
  r[nUK] = 40;
  r[nFrance] = 10;
  r[nUSSR] = 30;
  gs.ValueHistory.push_back(r);
  // (0.5 + 10 - 2) x 130 x 10 - 100
  EXPECT_EQ(AllianceScore(gs, sideAllies), 10950);
  gs.Turn = 600;
  // 600 turns cost 15000, more than the 11050 points made by the value held, so the result is
  // -3950 and isn't cut off at zero.
  EXPECT_LT(AllianceScore(gs, sideAllies), 0) << "long games may score below zero";
}

class HandleVictoryTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  TRecordingView View;
  TGame Game{View, 3};

  void SetUp() override {
    Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
    Game.HighScores.Today = [] { return std::string("05/06/41"); };
    // Every land zone German: the Axis has won at the next game-turn start.
    Game.StartGame(true, false);
    Game.World.ForEachLand([](TVexorTile& z) { z.Nation = nNaziGermany; });
    Game.State.AddEvent(evFallOfFrance);  // the fall of France is told: no Vichy question in the way
    // Step 7 makes the next turn start open a game turn, which is when victory is tested.
    Game.State.TurnStep = 7;
    Game.State.CurrentNation = nUSA;
    Game.State.Nations[nUSA].Computer = true;  // its turn ends without questions
    View.Dialogs.clear();
    View.Messages.clear();
  }

  void EndUsaTurn() {
    Game.Execute(cmd::EndTurn{});
    Game.RunPendingTurnStart();
  }

  bool Asked(const std::string& text) {
    for (const auto& m : View.Messages)
      if (m.Text == text) return true;
    return false;
  }
};

TEST_F(HandleVictoryTest, EndingTheGameShowsTheGalleryAndTheSystemFunctions) {
  View.Answers = {"Blitz", "Fritz", "no"};  // team, Germany's best, no more play
  EndUsaTurn();
  EXPECT_TRUE(Asked("Axis has met their Victory Conditions!"));
  EXPECT_TRUE(Asked(Message(TMsg::ContinueAfterVictory)));
  EXPECT_FALSE(Asked(Message(TMsg::FreeForAll)));
  EXPECT_TRUE(Game.State.GameOver);
  EXPECT_EQ(Game.HighScores.CloseButton, TGalleryClose::Default);
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"events 2", "high scores", "system functions"}))
      << "no turn is played";
  const std::string& team = Game.HighScores.Axis[0];
  // A row is score;date;name. Cutting at the first semicolon leaves out the score, which this test
  // doesn't fix.
  EXPECT_EQ(team.substr(team.find(';')), ";05/06/41;Blitz");
  const std::string& best = Game.HighScores.Nation[nNaziGermany];
  EXPECT_EQ(best.substr(best.find(';')), ";05/06/41;Fritz");
  EXPECT_EQ(Game.HighScores.Nation[nUSA], "0;1/1/1995;Open") << "losers set no bests";
}

TEST_F(HandleVictoryTest, ContinuingPlaysTheTurnOnceAndNeverTestsAgain) {
  // The two cancels answer the name questions, yes continues the game and no declines the
  // free-for-all.
  View.Answers = {"cancel", "cancel", "yes", "no"};
  EndUsaTurn();
  EXPECT_FALSE(Game.State.GameOver);
  EXPECT_TRUE(Game.State.VictoryCheckOff);
  EXPECT_FALSE(Game.State.FreeForAll);
  EXPECT_EQ(Game.HighScores.CloseButton, TGalleryClose::Plain);
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"events 2", "production 4"})) << "production and its dialog once";
  EXPECT_EQ(Game.State.ProductionHistory.size(), 2u);

  View.Messages.clear();
  // Seven turn ends reach the start of turn 3, where victory would be tested again if the check
  // were still on.
  for (int i = 0; i < 7; ++i) {
    Game.Execute(cmd::EndTurn{});
    Game.RunPendingTurnStart();
  }
  EXPECT_EQ(Game.State.Turn, 3);
  EXPECT_FALSE(Asked("Axis has met their Victory Conditions!"));
}

TEST_F(HandleVictoryTest, ContinuingInFreeForAllSeparatesEveryNation) {
  View.Answers = {"cancel", "cancel", "yes", "yes"};
  EndUsaTurn();
  EXPECT_TRUE(Game.State.FreeForAll);
  EXPECT_TRUE(Game.State.VictoryCheckOff);
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Game.State.Turn, 2);
}

}  // namespace
}  // namespace vexor
