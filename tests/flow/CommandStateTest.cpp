// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar's flags against the commands themselves: in every position, an enabled
// flag means its command changes the game, a disabled one that the command is refused and
// the game stays as it was.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>

#include "drivers/HeadlessView.h"
#include "economy/Grants.h"
#include "flow/CommandChecks.h"
#include "flow/CommandState.h"
#include "model/VexorTile.h"
#include "support/BoardFixture.h"

namespace vexor::test {
namespace {

// Everything a command of the bar may change, the generator's place in its stream included.
std::string Snapshot(const TGame& game) {
  std::ostringstream out;
  const TGameState& gs = game.State;
  for (const TNationState& n : gs.Nations)
    out << double{n.Resources} << ' ' << double{n.Research} << ' ' << n.Received << ' ' << n.HasBomb << ';';
  out << gs.BombDropped << gs.EnglandBombing << ' ' << double{gs.ResearchDivisor} << '|';
  for (int i = 0; i < game.World.Count(); ++i) {
    const TVexorTileBase& z = game.World.Tile(i);
    for (const auto& row : z.UnitCounts)
      for (int16_t c : row) out << c << ',';
    for (int t = 0; t < UnitTypeCount; ++t)
      out << z.ActiveUnits[t] << '/' << z.ReserveUnits[t] << '/' << z.ActiveMovesUsed[t] << '/' << z.ReserveMovesUsed[t]
          << ',';
    out << z.BombedThisTurn << z.BombardedThisTurn;
    // Sea zones yield null here and add no land fields.
    if (const TVexorTile* land = z.AsLand())
      out << int{land->Factories} << '.' << int{land->FactoriesUsed} << '.' << int{land->AAGuns} << '.'
          << int{land->AirStrips} << '.' << int{land->Value} << '.' << land->BombDamage;
    out << '|';
  }
  // Draws from a copy, so taking the snapshot does not advance the game's own generator. A command
  // that used up a random number shows as a different next value even if nothing else changed.
  TRandom rng = game.Rng;
  out << rng.Random(1 << 30);
  return out.str();
}

// Flag is a pointer to member, so one loop can read a different flag of TCommandState for each
// row. Two rows may share a flag, as Swap and Assign share Manage.
struct TCommand {
  const char* Name;
  bool TCommandState::*Flag;
  std::function<void(TGame&)> Run;
};

// The first type the selected zone holds in its active stack goes one unit into reserve.
void AssignOne(TGame& game) {
  const TVexorTileBase* zone = game.SelectedTile();
  // With nothing selected the zone is null, the loop is skipped and control falls through to the
  // last Execute.
  for (int t = 0; zone && t < UnitTypeCount; ++t)
    if (zone->ActiveUnits[t] > 0) {
      // The command carries the new totals, not the difference: 3 active and 0 in reserve are sent
      // as 2 and 1.
      game.Execute(cmd::Assign{{{static_cast<TUnitType>(t), zone->ActiveUnits[t] - 1, zone->ReserveUnits[t] + 1}}});
      return;
    }
  // Nothing can be moved, but the command is still issued so that its refusal is put to the test.
  game.Execute(cmd::Assign{{{utInfantry, 0, 0}}});
}

// When nobody may receive a grant, the USA is named anyway, so that the command still runs and has
// to be refused.
void GrantOne(TGame& game) {
  const std::vector<TNation> receivers = GrantReceivers(game);
  game.Execute(cmd::Grant{receivers.empty() ? nUSA : receivers.front(), 1});
}

const TCommand Commands[] = {
    {"Swap", &TCommandState::Manage, [](TGame& g) { g.Execute(cmd::Swap{}); }},
    {"Assign", &TCommandState::Manage, AssignOne},
    {"AirStrike", &TCommandState::AirStrike, [](TGame& g) { g.Execute(cmd::AirStrike{}); }},
    {"Bomb", &TCommandState::Bomb, [](TGame& g) { g.Execute(cmd::Bomb{}); }},
    {"Kamikaze", &TCommandState::Kamikaze, [](TGame& g) { g.Execute(cmd::Kamikaze{}); }},
    {"ABomb", &TCommandState::ABomb, [](TGame& g) { g.Execute(cmd::AtomicBomb{}); }},
    {"BuildUnit", &TCommandState::BuildUnit,
     [](TGame& g) {
       // The braces zero every count, so the order is for exactly one infantry.
       std::array<int, UnitTypeCount> counts{};
       counts[utInfantry] = 1;
       g.Execute(cmd::BuildUnits{counts, false});
     }},
    {"BuildFactory", &TCommandState::BuildFactory, [](TGame& g) { g.Execute(cmd::BuildFactory{}); }},
    {"BuildAA", &TCommandState::BuildAA, [](TGame& g) { g.Execute(cmd::BuildAA{}); }},
    {"BuildAirfield", &TCommandState::BuildAirfield, [](TGame& g) { g.Execute(cmd::BuildAirfield{}); }},
    {"Grant", &TCommandState::Grant, GrantOne},
    {"Research", &TCommandState::Research, [](TGame& g) { g.Execute(cmd::Research{}); }},
};

// A fixture made as a plain object, so that a loop can build a new game for every case instead of
// one for each TEST_F. The using lines make the inherited members public for the position lambdas.
class TCommandGame : public TBoardFixture<THeadlessView> {
 public:
  TCommandGame() : TBoardFixture(2024) {}
  // The base test class leaves TestBody pure virtual; without this empty body no object could be
  // created.
  void TestBody() override {}

  // The nation has to be set first, because Current() refers to the nation whose turn it is.
  // Positions call Turn before they place units or set HasBomb, since it also empties the board.
  void Turn(TNation nation, double resources) {
    Game.State.CurrentNation = nation;
    EmptyBoard(nation);
    Game.Current().Resources = resources;
  }
  void Select(const std::string& code) { Game.State.SelectedZone = Game.World.IndexOf(code); }
  using TBoardFixture::Game;
  using TBoardFixture::Put;
  using TBoardFixture::View;
  using TBoardFixture::Z;
};

struct TPosition {
  const char* Name;
  std::function<void(TCommandGame&)> Set;
};

// Between them the positions must switch every flag on at least once and off at least once, which
// EachFlagIsItsOwnCheck enforces. A new command may therefore need a new position here.
const TPosition Positions[] = {
    {"nothing selected", [](TCommandGame& t) { t.Turn(nUSA, 100); }},
    {"own troops at home",
     [](TCommandGame& t) {
       t.Turn(nUSA, 100);
       t.Put("EUSA", nUSA, utInfantry, 3);
       t.Put("EUSA", nUSA, utArmor, 1, true);
       t.Select("EUSA");
     }},
    {"an ally's zone",
     [](TCommandGame& t) {
       t.Turn(nUSA, 100);
       t.Put("ENG", nUK, utInfantry, 2);
       t.Select("ENG");
     }},
    {"a poor nation at home",
     [](TCommandGame& t) {
       // Same home zone as before but with no resources, which separates what a nation may do from
       // what it can pay for.
       t.Turn(nUSA, 0);
       t.Put("EUSA", nUSA, utInfantry, 1);
       t.Select("EUSA");
     }},
    {"bombers and fighters over an enemy holding the bomb",
     [](TCommandGame& t) {
       t.Turn(nNaziGermany, 50);
       t.Game.Current().HasBomb = true;
       t.Put("FRA", nNaziGermany, utBomber, 3);
       t.Put("FRA", nNaziGermany, utFighter, 2);
       t.Put("FRA", nFrance, utInfantry, 2);
       t.Select("FRA");
     }},
    {"bombers over an enemy already bombed, the bomb dropped",
     [](TCommandGame& t) {
       t.Turn(nNaziGermany, 50);
       t.Game.Current().HasBomb = true;
       t.Game.State.BombDropped = true;
       t.Put("FRA", nNaziGermany, utBomber, 2);
       t.Z("FRA").BombedThisTurn = true;
       t.Select("FRA");
     }},
    {"Japanese fighters over enemy ships after the kamikaze event",
     [](TCommandGame& t) {
       t.Turn(nJapanOld, 30);
       // This event is the main difference from the next position, where the fighters face enemy
       // ships without it.
       t.Game.State.AddEvent(evKamikaze);
       t.Put("sENG", nJapanOld, utFighter, 2);
       t.Put("sENG", nUSA, utCarrier, 1);
       t.Select("sENG");
     }},
    {"Japanese fighters over enemy ships before it",
     [](TCommandGame& t) {
       t.Turn(nJapanOld, 30);
       t.Put("sENG", nJapanOld, utFighter, 2);
       t.Put("sENG", nUSA, utBattleship, 1);
       t.Select("sENG");
     }},
    {"Free-For-All with the bomb invented",
     [](TCommandGame& t) {
       t.Turn(nUSA, 100);
       t.Game.State.FreeForAll = true;
       t.Game.Current().HasBomb = true;
       t.Put("EUSA", nUSA, utInfantry, 1);
       t.Select("EUSA");
     }},
};

TEST(CommandState, EveryFlagSaysWhetherItsCommandChangesTheGame) {
  for (const TPosition& position : Positions) {
    for (const TCommand& command : Commands) {
      // Run may change the game, so each pair of position and command gets its own.
      TCommandGame t;
      position.Set(t);
      // Read before the command runs, since the command may itself change what is allowed
      // afterwards.
      const bool enabled = t.Game.Commands().*command.Flag;
      const std::string before = Snapshot(t.Game);
      command.Run(t.Game);
      // One comparison covers both directions: an enabled command that changes nothing fails, and
      // so does a disabled one that changes something.
      EXPECT_EQ(Snapshot(t.Game) != before, enabled)
          << command.Name << (enabled ? " enabled" : " disabled") << " in " << position.Name;
    }
  }
}

TEST(CommandState, EachFlagIsItsOwnCheck) {
  // Every flag is set in some position and clear in another, so no flag can stand in for
  // another one's check unnoticed.
  for (const TCommand& command : Commands) {
    // Both are collected over all positions for one command; a flag stuck at either value leaves
    // one of them false.
    bool seenOn = false, seenOff = false;
    for (const TPosition& position : Positions) {
      TCommandGame t;
      position.Set(t);
      (t.Game.Commands().*command.Flag ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn && seenOff) << command.Name;
  }
}

TEST(CommandState, RefusalsThatAPersonIsTold) {
  TCommandGame t;
  t.Turn(nUSA, 100);
  // No zone has been selected yet, and that is reported in the same way as a zone without own
  // units.
  EXPECT_EQ(ManageRefusal(t.Game), TRefusal::NoOwnUnits);
  EXPECT_EQ(RefusalMessage(TRefusal::NoOwnUnits), TMsg::SelectOwnUnits);
  EXPECT_EQ(RefusalMessage(TRefusal::NeutralPower), TMsg::NoNeutralAttacks);
  // Some refusals have no message, so callers have to handle an empty result.
  EXPECT_EQ(RefusalMessage(TRefusal::NoTarget), std::nullopt);
  // The neutral rule is told even when a class rule refuses the move as well.
  t.Put("sENG", nUSA, utInfantry, 1);
  t.Put("sENG", nUSA, utTransport, 1);
  t.Put("sENG", nUSA, utBattleship, 1);
  EXPECT_EQ(MoveRefusal(t.Game, t.Z("sENG"), t.Z("SPA")), TRefusal::NeutralPower);
  EXPECT_TRUE(t.View.Messages.empty()) << "a check never speaks";
  // The same move by another nation: the neutral rule no longer answers, and the refusal of ships
  // going ashore comes to light.
  t.Game.State.CurrentNation = nNaziGermany;
  EXPECT_EQ(MoveRefusal(t.Game, t.Z("sENG"), t.Z("SPA")), TRefusal::ShipsAshore);
}

}  // namespace
}  // namespace vexor::test
