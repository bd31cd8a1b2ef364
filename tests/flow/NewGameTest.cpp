// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/NewGame.h"

namespace vexor {
namespace {

using test::TRecordingView;

// The refusal is checked against the whole state: FreeForAll is set in the options as well, so an
// option applied before the check for a person would show in the final comparison.
TEST(NewGameOptions, AllComputerIsRefusedAndChangesNothing) {
  TRecordingView view;
  TGame game(view, 1);
  game.StartGame(true, false);
  // An accepted hand-over sets Resources to 0, so a value of 12.5 that survives shows that no
  // nation was reset.
  game.State.Nations[nUK].Resources = 12.5;
  const TGameState before = game.State;
  TNewGameOptions options;
  options.Computer.fill(true);
  options.FreeForAll = true;
  EXPECT_FALSE(game.ApplyNewGameOptions(options));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Please make at least one Player Human.");
  EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::Ok);
  EXPECT_TRUE(game.State == before);
}

// Each field starts at a non-zero value that differs from the expected one, so a field the
// hand-over skipped would fail its check.
TEST(NewGameOptions, HandsOverPerNationAndPerAlliance) {
  TRecordingView view;
  TGame game(view, 1);
  for (auto& n : game.State.Nations) {
    n.Resources = 9;
    n.Reserved = 3;
    n.BlockadeLoss = 2;
    n.Received = 4;
    n.Research = 7;
    n.HasBomb = true;
  }
  TNewGameOptions options;
  options.Computer.fill(true);
  options.Computer[nItaly] = false;
  // Slot 0 serves the nations up to nUSSR, slot 1 the others. Randomness is the position divided
  // by 10 (33 gives 3.3), the production factor the position divided by 100 (250 gives 2.5).
  options.RandomnessPosition = {33, 200};
  options.ProductionPosition = {250, 1};
  ASSERT_TRUE(game.ApplyNewGameOptions(options));
  EXPECT_TRUE(view.Messages.empty());
  for (int n = 0; n < NationCount; ++n) {
    const TNationState& s = game.State.Nations[n];
    const bool allied = n <= nUSSR;
    EXPECT_EQ(s.Computer, n != nItaly) << n;
    // 3.3 and 0.01 have no exact binary form, so the expected value is rounded through TReal48 too
    // before it is compared.
    EXPECT_EQ(s.Randomness, TReal48(allied ? 3.3 : 20.0)) << n;
    EXPECT_EQ(s.ProductionFactor, TReal48(allied ? 2.5 : 0.01)) << n;
    EXPECT_EQ(s.Resources, 0.0);
    EXPECT_EQ(s.Reserved, 0);
    EXPECT_EQ(s.BlockadeLoss, 0);
    EXPECT_EQ(s.Received, 0);
    EXPECT_EQ(s.Research, n == nUSA ? 2.0 : 0.0) << n;
    EXPECT_FALSE(s.HasBomb);
  }
  EXPECT_FALSE(game.State.FreeForAll);
  EXPECT_FALSE(game.State.VictoryCheckOff);
  EXPECT_EQ(game.State.SetupFile, "BASIC.VXS");
}

TEST(NewGameOptions, FreeForAllTurnsVictoryOffAndASetupFileIsTaken) {
  TRecordingView view;
  TGame game(view, 1);
  TNewGameOptions options;
  options.FreeForAll = true;
  options.SetupFile = "WAR.VXS";
  // Positions are brought to the nearest end of their bar: -5 becomes 0 and 900 becomes 200,
  // giving 0.0 and 20.0. For production 0 becomes 1 and 9000 becomes 500, giving 0.01 and 5.0.
  options.RandomnessPosition = {-5, 900};  // out of the bars' range
  options.ProductionPosition = {0, 9000};
  ASSERT_TRUE(game.ApplyNewGameOptions(options));
  EXPECT_TRUE(game.State.FreeForAll);
  EXPECT_TRUE(game.State.VictoryCheckOff);
  EXPECT_EQ(game.State.SetupFile, "WAR.VXS");
  EXPECT_EQ(game.State.Nations[nUSA].Randomness, 0.0);
  EXPECT_EQ(game.State.Nations[nItaly].Randomness, 20.0);
  EXPECT_EQ(game.State.Nations[nUSA].ProductionFactor, TReal48(0.01));
  EXPECT_EQ(game.State.Nations[nItaly].ProductionFactor, 5.0);
}

}  // namespace
}  // namespace vexor
