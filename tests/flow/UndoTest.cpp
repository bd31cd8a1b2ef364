// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back a person's commands: what may be undone comes back exactly, what drew from
// the generator or ended the turn leaves nothing to undo.
#include <gtest/gtest.h>

#include <functional>

#include "military/MoveFixture.h"
#include "model/VexorTile.h"
#include "persistence/SavedGame.h"

namespace vexor::test {
namespace {

class Undo : public TMoveFixture {
 protected:
  void SetUp() override {
    StartTurn(nUK);
    TVexorTile& eng = L("ENG");
    eng.Factories = 12;
    eng.FactoriesUsed = 0;
  }

  // Everything undo must restore, and where the generator stands (a command that can be
  // taken back never drew from it).
  struct TTaken {
    TPosition Position;
    uint64_t Draws = 0;
    bool operator==(const TTaken&) const = default;
  };
  TTaken Position() { return {Game.Position(), Game.Rng.Draws()}; }
};

TEST_F(Undo, EachCommandWithoutChanceComesBackExactly) {
  // Prepare places units and makes the clicks before the command (a move is armed by its
  // first click); the command's position before it is what undo brings back.
  const auto select = [this](const char* code) { Game.Execute(cmd::ClickZone{I(code)}); };
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    std::function<void(TGame&)> Command;
  } cases[] = {
      {"a move into an empty sea zone",
       [&] {
         Put("sENG", nUK, utDestroyer, 2);
         select("sENG");
       },
       [](TGame& g) { g.Execute(cmd::ClickZone{g.World.IndexOf("sC")}); }},
      {"a move into a friendly zone",
       [&] {
         L("ITLY").Nation = nUK;
         Put("ITLY", nUK, utArmor, 1);
         Put("FRA", nUK, utInfantry, 2);
         select("FRA");
       },
       [](TGame& g) { g.Execute(cmd::ClickZone{g.World.IndexOf("ITLY")}); }},
      {"reserve all",
       [&] {
         Put("ENG", nUK, utInfantry, 3);
         select("ENG");
       },
       [](TGame& g) { g.Execute(cmd::ReserveAll{}); }},
      {"activate air",
       [&] {
         Put("ENG", nUK, utFighter, 2, true);
         select("ENG");
       },
       [](TGame& g) { g.Execute(cmd::Activate{ucAir}); }},
      {"swap",
       [&] {
         Put("ENG", nUK, utInfantry, 2);
         Put("ENG", nUK, utArmor, 1, true);
         select("ENG");
       },
       [](TGame& g) { g.Execute(cmd::Swap{}); }},
      {"assign",
       [&] {
         Put("ENG", nUK, utInfantry, 4);
         select("ENG");
       },
       [](TGame& g) {
         ASSERT_TRUE(g.Execute(cmd::Assign{{{utInfantry, 1, 3}}}));
       }},
      {"building units", [&] { select("ENG"); },
       [](TGame& g) {
         std::array<int, UnitTypeCount> counts{};
         counts[utInfantry] = 2;
         counts[utDestroyer] = 1;
         ASSERT_TRUE(g.Execute(cmd::BuildUnits{counts, true}));
       }},
      {"a grant", [&] { select("sN"); },
       [](TGame& g) {
         ASSERT_TRUE(g.Execute(cmd::Grant{nUSA, 7}));
       }},
      // Research makes every later purchase of the game turn worth less: that comes back too.
      {"atomic research",
       [&] {
         Game.Current().Resources = TReal48(500);
         Game.State.ResearchDivisor = 3.0;
       },
       [](TGame& g) { g.Execute(cmd::Research{}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Game.CancelPendingMove();  // the last case's undo left its move armed
    c.Prepare();
    // Clicks that only select are no steps of their own.
    EXPECT_FALSE(Game.CanUndo());
    const TTaken before = Position();
    c.Command(Game);
    ASSERT_FALSE(Position() == before);
    ASSERT_TRUE(Game.CanUndo());
    EXPECT_TRUE(Game.Commands().Undo);
    ASSERT_TRUE(Game.Execute(cmd::Undo{}));
    EXPECT_TRUE(Position() == before);
    EXPECT_FALSE(Game.CanUndo());
    EXPECT_FALSE(Game.Execute(cmd::Undo{}));
  }
}

TEST_F(Undo, TwoMovesComeBackLastFirst) {
  Put("sENG", nUK, utDestroyer, 1);
  const TTaken start = Position();
  ClickMove("sENG", "sC");
  const TTaken afterFirst = Position();
  ClickMove("sC", "sN");
  ASSERT_EQ(Game.Undos.Size(), 2u);
  ASSERT_TRUE(Game.Execute(cmd::Undo{}));
  // Back in sC with the second move armed again, the zones as the first move left them.
  EXPECT_EQ(Position().Position.Zones, afterFirst.Position.Zones);
  EXPECT_EQ(Game.State.SelectedZone, I("sC"));
  EXPECT_TRUE(Game.State.MovePending);
  ASSERT_TRUE(Game.Execute(cmd::Undo{}));
  EXPECT_EQ(Z("sENG").UnitCounts[nUK][utDestroyer], 1);
  EXPECT_EQ(Z("sC").UnitCounts[nUK][utDestroyer], 0);
  EXPECT_EQ(start.Position.State.Nations, Game.State.Nations);
  EXPECT_EQ(start.Position.Zones, Position().Position.Zones);
}

TEST_F(Undo, NothingToTakeBackAfterABattleOrForTheComputer) {
  Put("sENG", nUK, utDestroyer, 1);
  ClickMove("sENG", "sC");
  ASSERT_TRUE(Game.CanUndo());
  // A battle draws from the generator: it and every step before it stay.
  Put("FRA", nUK, utInfantry, 3);
  Put("GER", nNaziGermany, utInfantry, 1);
  const uint64_t draws = Game.Rng.Draws();
  ClickMove("FRA", "GER");
  ASSERT_GT(Game.Rng.Draws(), draws);
  EXPECT_FALSE(Game.CanUndo());
  EXPECT_FALSE(Game.Execute(cmd::Undo{}));
  EXPECT_FALSE(Game.Commands().Undo);

  // The computer's commands leave no steps behind.
  Game.State.Nations[nUK].Computer = true;
  Put("ENG", nUK, utInfantry, 1);
  Game.Execute(cmd::ClickZone{I("ENG")});
  Game.Execute(cmd::ReserveAll{});
  EXPECT_FALSE(Game.CanUndo());
}

TEST_F(Undo, TheEndOfTheTurnClearsTheHistory) {
  Put("sENG", nUK, utDestroyer, 1);
  ClickMove("sENG", "sC");
  // A turn end the person declines keeps the steps.
  View.Answers = {"no"};
  Game.Execute(cmd::EndTurn{});
  EXPECT_TRUE(Game.CanUndo());
  View.Answers = {"yes"};
  Game.Execute(cmd::EndTurn{});
  EXPECT_FALSE(Game.CanUndo());
  EXPECT_TRUE(Game.Undos.Empty());
}

}  // namespace
}  // namespace vexor::test
