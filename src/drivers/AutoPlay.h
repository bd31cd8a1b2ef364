// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with every nation played by the computer (or some from outside): what vexor-sim play and the
// soundness tests run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drivers/HeadlessView.h"
#include "flow/Game.h"

namespace vexor {

struct TAutoPlayOptions {
  uint64_t Seed = 1;
  int Turns = 100;  // the last game turn that is played
  // A new game from these (positions of the New Game Options bars, both alliances alike)...
  bool FreeForAll = false;
  int RandomnessPosition = 50;   // tenths: 50 is Randomness 5.0
  int ProductionPosition = 100;  // hundredths: 100 is a production factor of 1.0
  std::string SetupFile;         // "" the standard one
  // ...or the saved game at this path, played on from where it stands.
  std::string LoadFile;
  std::string RulesPath;  // the computer player's RULES.TXT
  TGamePaths Paths;       // where a victory keeps its high scores
  // Checks the game after every nation turn and stops it at the first fault.
  bool CheckSoundness = true;
  // The level each nation's computer plays at.
  std::array<TComputerLevel, NationCount> Levels{};
  // The Expert computer's threads (0: the cores, at most 8); they never change a game.
  int ExpertThreads = 0;
  // Nations played instead by a player the caller makes (a tool's or a test's opponent).
  std::array<bool, NationCount> StandIn{};
  std::function<std::unique_ptr<TPlayer>(TGame&)> MakeStandIn;
  // Nations that are people to the rules (not quiet; their turns wait for commands), played
  // by the player MakePerson makes for the game and its view. Each of their turns starts
  // with its dialogs answered; the view records what the turn shows and answers its
  // questions, unless an answer is queued, as the computer would. The player ends the turn
  // before it returns, or throws to stop the game.
  std::array<bool, NationCount> People{};
  std::function<std::unique_ptr<TPlayer>(TGame&, THeadlessView&)> MakePerson;
};

enum class TAutoPlayEnd { Allies, Axis, Turns, Failed };

struct TAutoPlayResult {
  TAutoPlayEnd End = TAutoPlayEnd::Failed;
  int Turns = 0;      // the game turn in which the game ended
  std::string Error;  // Failed: what went wrong
};

struct TAutoPlayHooks {
  // A game turn has begun: Germany has had its turn start (event, history, production, the
  // victory test); also, once, for the game turn in which a victory ends the game.
  std::function<void(const TGame&)> GameTurnStarted;
  // The computer has played a nation's turn; ms is its planning time.
  std::function<void(const TGame&, double ms)> NationTurnPlayed;
  // The game is over; the last chance to look at it (or save it).
  std::function<void(TGame&, const TAutoPlayResult&)> GameEnded;
};

// Plays one game. Questions are answered as the computer would: yes to the Vichy question
// and to everything else except going on after a victory; no name for the high scores.
TAutoPlayResult PlayComputerGame(const TAutoPlayOptions& options, const TAutoPlayHooks& hooks);

const char* AutoPlayEndName(TAutoPlayEnd end);  // "allies", "axis", "turns", "failed"

// The computer's answer to a message it is shown: OK to a plain message, no to going on
// after a victory (a won game ends), yes to every other question.
TMsgResult ComputerAnswer(const std::string& text, TMsgButtons buttons);

}  // namespace vexor
