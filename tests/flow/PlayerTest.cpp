// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays a nation: the game asks the right player at each turn start, hands it the game
// to read and itself for the commands, and ends a computer nation's turn once its player
// returns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"
#include "flow/Player.h"

namespace vexor {
namespace {

// Counts the turn start's dialogs, and knows when a computer turn runs.
class TComputerTurnView : public THeadlessView {
 public:
  // Grows in the order of showing and is not cleared here, so its size at any moment is the number
  // of dialogs shown so far.
  std::vector<std::string> Dialogs;
  bool InComputerTurn = false;
  void ShowNewTurnEvents(TGame&) override { Dialogs.emplace_back("events"); }
  void ShowProduction(TGame&) override { Dialogs.emplace_back("production"); }
  // The flag is true only while playTurn runs, which lets a player asked from inside it tell that
  // the view is running the turn.
  void RunComputerTurn(TGame&, const std::function<void()>& playTurn) override {
    InComputerTurn = true;
    playTurn();
    InComputerTurn = false;
  }
};

// Notes each turn it is asked to play; a person's turn it ends, as a person would.
class TNotingPlayer : public TPlayer {
 public:
  // A snapshot taken at the moment of asking; the tests read it after the game has moved on.
  struct TAsked {
    TNation Nation;
    bool OnTheGame;      // read the game, given the game for its commands
    int DialogsShown;    // the turn start's dialogs before it
    bool RunAsComputer;  // inside the view's computer turn
  };
  explicit TNotingPlayer(const TGame& game, bool endsTurn = false) : Game(game), EndsTurn(endsTurn) {}
  // The entry is noted before EndTurn is executed, as that command moves the game on and the entry
  // must show the state the player was asked in. The addresses are compared, so a copy of the game
  // or another command sink would make OnTheGame false.
  void PlayTurn(const TGame& game, TCommandSink& commands) override {
    Asked.push_back({game.State.CurrentNation, &game == &Game && &commands == &Game,
                     static_cast<int>(View().Dialogs.size()), View().InComputerTurn});
    if (EndsTurn) commands.Execute(cmd::EndTurn{});
  }
  std::vector<TAsked> Asked;

 private:
  // The cast to a reference throws std::bad_cast for a view of another type, so this player only
  // works on a game built with a TComputerTurnView.
  const TComputerTurnView& View() const { return dynamic_cast<const TComputerTurnView&>(Game.View); }
  // Held by reference, so the game must outlive each call to the player.
  const TGame& Game;
  bool EndsTurn;
};

// The order of choice is the nation's own player, then for a person the Person player, and for a
// computer the player of its level, with Standard standing in when the Hard one is not given. A
// person without a player yields nullptr and does not fall back to a computer player.
TEST(Players, EachNationIsPlayedByItsOwnThePersonsOrItsLevelsPlayer) {
  TComputerTurnView view;
  TGame game(view, 1);
  TNotingPlayer standard(game), hard(game), person(game), own(game);
  struct TCase {
    const char* Name;
    bool Computer;
    TComputerLevel Level;
    // The Standard player has no flag, since every case sets it.
    bool HardGiven, PersonGiven, OwnGiven;
    TPlayer* Expected;
  };
  const TCase cases[] = {
      {"a person", false, TComputerLevel::Standard, true, true, false, &person},
      {"a person played as events come", false, TComputerLevel::Standard, true, false, false, nullptr},
      {"a person's level is no matter", false, TComputerLevel::Hard, true, true, false, &person},
      {"a Standard computer", true, TComputerLevel::Standard, true, true, false, &standard},
      {"a Hard computer", true, TComputerLevel::Hard, true, true, false, &hard},
      {"Hard without its player", true, TComputerLevel::Hard, false, true, false, &standard},
      {"a computer nation's own", true, TComputerLevel::Hard, true, true, true, &own},
      {"a person nation's own", false, TComputerLevel::Standard, true, true, true, &own},
  };
  for (const TCase& c : cases) {
    // Cleared for each case, because a pointer left from the case before would hide the absence
    // that this case is about.
    game.Players = {};
    game.Players.Computer(TComputerLevel::Standard) = &standard;
    if (c.HardGiven) game.Players.Computer(TComputerLevel::Hard) = &hard;
    if (c.PersonGiven) game.Players.Person = &person;
    if (c.OwnGiven) game.Players.Own[nItaly] = &own;
    game.State.Nations[nItaly].Computer = c.Computer;
    game.SetComputerLevel(nItaly, c.Level);
    // CurrentPlayer goes by the nation to move, so Italy is put on turn to let both lookups be
    // held against the same expectation.
    game.State.CurrentNation = nItaly;
    EXPECT_EQ(game.PlayerOf(nItaly), c.Expected) << c.Name;
    EXPECT_EQ(game.CurrentPlayer(), c.Expected) << c.Name;
  }
  game.Players = {};
  game.State.Nations[nItaly].Computer = true;
  EXPECT_EQ(game.PlayerOf(nItaly), nullptr) << "no players given";
  EXPECT_EQ(game.PlayerOf(nCanada), nullptr) << "the neutral powers have no turn";
}

TEST(Players, TheTurnStartAsksThePlayerOfTheNationToMove) {
  TComputerTurnView view;
  TGame game(view, 7);
  // Only the person's player ends its turn itself. The computer's player just returns, so the game
  // can get past a computer nation only by ending that turn on its own.
  TNotingPlayer computer(game), person(game, true);
  game.Players.Computer(TComputerLevel::Standard) = &computer;
  game.Players.Person = &person;
  for (TNationState& n : game.State.Nations) n.Computer = true;
  game.State.Nations[nNaziGermany].Computer = false;
  game.State.Nations[nUK].Computer = false;

  // Germany's turn start runs inside this call, and its player is asked and ends the turn before
  // the call returns.
  game.StartGame(true, false);
  // Stops the test here if nobody was asked, as the lines below index the first entry.
  ASSERT_EQ(person.Asked.size(), 1u);
  EXPECT_EQ(person.Asked[0].Nation, nNaziGermany);
  EXPECT_TRUE(person.Asked[0].OnTheGame);
  EXPECT_FALSE(person.Asked[0].RunAsComputer);
  EXPECT_EQ(person.Asked[0].DialogsShown, 2) << "after the turn's events and its Production dialog";
  // Ending the turn does not start the next nation's at once: the start is left pending, and the
  // loop below runs the starts until game turn 2 is reached.
  EXPECT_TRUE(game.TurnStartPending()) << "the person's player ended its turn through the game";

  while (game.TurnStartPending() && game.State.Turn == 1) game.RunPendingTurnStart();
  std::vector<TNation> computers, people;
  for (const auto& asked : computer.Asked) {
    computers.push_back(asked.Nation);
    EXPECT_TRUE(asked.OnTheGame);
    EXPECT_TRUE(asked.RunAsComputer) << "a computer nation's turn runs in the view's computer turn";
  }
  for (const auto& asked : person.Asked) people.push_back(asked.Nation);
  EXPECT_EQ(computers, (std::vector<TNation>{nFrance, nItaly, nUSSR, nJapanOld, nUSA}));
  // Germany appears twice because its second start is the one that brings the game to turn 2, and
  // the loop looks at the turn number only after that start has run.
  EXPECT_EQ(people, (std::vector<TNation>{nNaziGermany, nUK, nNaziGermany}));
  EXPECT_EQ(game.State.Turn, 2) << "the game ended each computer turn once its player returned";
}

}  // namespace
}  // namespace vexor
