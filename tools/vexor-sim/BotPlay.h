// SPDX-License-Identifier: GPL-3.0-or-later
// play --bot: the nations an outside program plays, and its side of the conversation.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "BotProcess.h"
#include "drivers/HeadlessView.h"
#include "flow/Game.h"

namespace vexor {

// Ends the run: the bot broke the conversation.
class EBotFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a bot may take: the silence between two commands (blank lines and comments count as
// silence), and a turn's time and commands.
struct TBotLimits {
  int SilenceMs = 10000;
  int TurnMs = 60000;
  int TurnCommands = 20000;
};

// The silence a bot is allowed: 10 s, or VEXOR_SIM_BOT_TIMEOUT_MS (tests shorten it).
int BotTimeout();

class TBotPlayer {
 public:
  TBotPlayer(TBotProcess& process, const TBotLimits& limits) : Process(process), Limits(limits) {}

  // Plays the current nation's turn: tells the bot, gives its commands to sink one by one
  // and answers each, until a command has ended the turn. Throws EBotFailed.
  void PlayTurn(TGame& game, THeadlessView& view, int gameNumber, TCommandSink& sink);
  // Tells the bot how game number gameNumber ended. Throws EBotFailed.
  void GameOver(int gameNumber, const std::string& end);

 private:
  void Send(const nlohmann::ordered_json& line);

  TBotProcess& Process;
  TBotLimits Limits;
};

// The bot's nations in one game: the player the game asks for their turns.
class TBotSeat : public TPlayer {
 public:
  TBotSeat(TBotPlayer& bot, TGame& game, THeadlessView& view, int gameNumber)
      : Bot(bot), Game(game), View(view), GameNumber(gameNumber) {}
  void PlayTurn(const TGame& game, TCommandSink& commands) override;

 private:
  TBotPlayer& Bot;
  TGame& Game;  // the game it was made for: its script session reads and keeps it
  THeadlessView& View;
  int GameNumber;
};

}  // namespace vexor
