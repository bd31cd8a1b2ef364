// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays a nation's turn: the person at the window, the Standard or Hard computer, a bot,
// a test's opponent. The game asks the nation's player at every turn start; the player reads
// the game and answers with commands.
#pragma once

#include <array>
#include <cstddef>

#include "flow/Command.h"
#include "flow/ComputerLevel.h"
#include "model/Nations.h"

namespace vexor {

class TGame;

// Where a player's commands go: the game's Execute, or whatever stands between the player
// and the game (a log, a recorder) and passes each command on.
class TCommandSink {
 public:
  virtual ~TCommandSink() = default;
  virtual TExecution Execute(const TCommand& command) = 0;
};

class TPlayer {
 public:
  virtual ~TPlayer() = default;
  // game.State.CurrentNation's turn has begun (its turn start done): the player reads the
  // game and gives its commands to commands. A computer nation's player plays the whole turn
  // before it returns, and the game then ends it. A person's player ends the turn itself
  // (cmd::EndTurn) before it returns, or returns at once when the turn is driven by events
  // that come later (the window's clicks).
  virtual void PlayTurn(const TGame& game, TCommandSink& commands) = 0;
};

// The players a game asks, none of them owned by it.
struct TPlayers {
  // The computer's players by level; a level without its own is played by the Standard one.
  std::array<TPlayer*, ComputerLevelCount> Computers{};
  // The people's nations; none where the commands come as a driver gives them (a script).
  TPlayer* Person = nullptr;
  // A nation's own player, asked before any of the above: a bot, a test's opponent.
  std::array<TPlayer*, NationCount> Own{};

  TPlayer*& Computer(TComputerLevel level) { return Computers[static_cast<size_t>(level)]; }
  TPlayer* Computer(TComputerLevel level) const { return Computers[static_cast<size_t>(level)]; }
  // The player of nation: its own, else the person's or the computer's of its level.
  TPlayer* Of(TNation nation, bool computer, TComputerLevel level) const {
    if (TPlayer* own = Own[static_cast<size_t>(nation)]) return own;
    if (!computer) return Person;
    if (TPlayer* leveled = Computer(level)) return leveled;
    return Computer(TComputerLevel::Standard);
  }
};

}  // namespace vexor
