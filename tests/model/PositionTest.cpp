// SPDX-License-Identifier: GPL-3.0-or-later
// The position: a copy of everything that decides play, equal exactly when play would go
// on the same, and set back into a game as it was taken.
#include <gtest/gtest.h>

#include <functional>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "model/Position.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

// Changes one part of a running game at a time and compares positions taken before and after, then
// carries a position from one game into another. Game.Position() takes the copy, operator== judges
// it and SetPosition writes it back into a state and a world. The sound and music switches live in
// the same State but must affect neither the comparison nor the restore.
TEST(Position, EveryPartOfPlayMakesADifference) {
  const struct {
    const char* Name;
    // Find, AsLand and AsSea are dereferenced unchecked, so a new case must use an existing zone
    // code of the right kind.
    std::function<void(TGame&)> Change;
  } cases[] = {
      {"a unit", [](TGame& g) { ++g.World.Find("GER")->UnitCounts[nNaziGermany][utInfantry]; }},
      {"a move used", [](TGame& g) { g.World.Find("sENG")->ActiveMovesUsed[utDestroyer] = 1; }},
      {"a holder", [](TGame& g) { g.World.Find("FRA")->AsLand()->Nation = nNaziGermany; }},
      {"an original value", [](TGame& g) { ++g.World.Find("FRA")->AsLand()->OriginalValue; }},
      {"a port mark", [](TGame& g) { g.World.Find("sENG")->AsSea()->IsPort = true; }},
      {"a treasury", [](TGame& g) { g.State.Nations[nUK].Resources = 7.5; }},
      {"the selection", [](TGame& g) { g.State.SelectedZone = 3; }},
      {"auto-reserve", [](TGame& g) { g.State.AutoReserve = true; }},
      {"a history record", [](TGame& g) { g.State.ValueHistory.push_back({}); }},
  };
  for (const auto& c : cases) {
    // A fresh game for each case keeps the changes from adding up, so a failure points at the one
    // part named in the message.
    THeadlessView view;
    TGame game(view, 1);
    const TPosition before = game.Position();
    c.Change(game);
    EXPECT_FALSE(game.Position() == before) << c.Name;
  }
}

TEST(Position, SoundAndMusicStayBesideIt) {
  THeadlessView view;
  TGame game(view, 1);
  const TPosition before = game.Position();
  // Flipping the switches rather than setting them guarantees a real change whatever their
  // defaults are.
  game.State.SoundOn = !game.State.SoundOn;
  game.State.MusicOn = !game.State.MusicOn;
  EXPECT_TRUE(game.Position() == before);
}

TEST(Position, SetBackItIsTheSameGameAgain) {
  THeadlessView view;
  TGame game(view, 1);
  game.World.Find("GER")->UnitCounts[nNaziGermany][utArmor] = 9;
  game.World.Find("sENG")->AsSea()->IsPort = true;
  game.World.Find("FRA")->AsLand()->Factories = 4;
  game.State.Turn = 6;
  const TPosition taken = game.Position();

  THeadlessView otherView;
  TGame other(otherView, 2);
  // Set before SetPosition runs, because the last check on this game wants its own setting to
  // outlast the call.
  other.State.SoundOn = false;
  SetPosition(taken, other.State, other.World);
  // Taking the position again from the receiving game compares everything a position holds; the
  // Factories check after it looks at the world directly.
  EXPECT_TRUE(other.Position() == taken);
  EXPECT_EQ(other.World.Find("FRA")->AsLand()->Factories, 4);
  EXPECT_FALSE(other.State.SoundOn) << "the switches are not the position's";

  const TPosition copy = taken;  // plain data: a copy is equal and independent
  EXPECT_TRUE(copy == taken);
}

}  // namespace
}  // namespace vexor
