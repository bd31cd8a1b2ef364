// SPDX-License-Identifier: GPL-3.0-or-later
// A bot's turn: the game's state out, the bot's commands in, each run as a script line
// and answered with what it did.
#include "BotPlay.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "GameJson.h"
#include "PlayOptions.h"
#include "drivers/JsonText.h"
#include "drivers/ScriptParser.h"
#include "drivers/ScriptRunner.h"

namespace vexor {

namespace {

// Plays a turn with a bot in another process: PlayTurn sends the state, then reads a command, runs
// it in a script session and sends a reply, over and over until the turn or the game ends. A
// failed read or write, a passed limit or a line that does not parse throws EBotFailed, while a
// command that is refused or fails is answered with ok false and the turn goes on. TBotSeat hands
// its own game and view to the same loop.
std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// The games are vexor-sim's: a bot plays its nations' turns, it neither starts nor keeps games.
bool ForBots(TScriptOp op) { return op != TScriptOp::New && op != TScriptOp::Load && op != TScriptOp::Save; }

}  // namespace

void TBotPlayer::Send(const nlohmann::ordered_json& line) {
  // WriteLine reports a failure as text; an empty string means the line went out.
  if (const std::string error = Process.WriteLine(JsonText(line)); !error.empty()) throw EBotFailed(error);
}

void TBotPlayer::PlayTurn(TGame& game, THeadlessView& view, int gameNumber, TCommandSink& sink) {
  Send({{"yourTurn", NationCode(game.State.CurrentNation)},
        {"game", gameNumber},
        {"turn", game.State.Turn},
        {"state", DumpJson(game.State, game.World)}});
  std::ostringstream scriptLines;  // what the session writes for a script: a bot's replies say it instead
  TScriptRunOptions options;
  // The reply carries the state itself: the script's own dump line is not made.
  options.Dump = [](const TGame&) { return std::string(); };
  TScriptSession session(game, view, options, scriptLines, true, &sink);
  const std::string nation = NationCode(game.State.CurrentNation);
  const TBotProcess::TClock::time_point turnEnd = TBotProcess::TClock::now() + std::chrono::milliseconds(Limits.TurnMs);
  int commands = 0;
  while (!game.TurnStartPending() && !game.State.GameOver) {
    // Tested before the next read: with a limit of 5 the bot may give five commands, and the turn
    // fails if it is still open after the fifth.
    if (commands == Limits.TurnCommands)
      throw EBotFailed("the bot gave " + std::to_string(commands) + " commands in " + nation +
                       "'s turn without ending it, the most a turn may take");
    // The silence is counted from the last answer: blank lines and comments do not break it.
    const TBotProcess::TClock::time_point silenceEnd =
        TBotProcess::TClock::now() + std::chrono::milliseconds(Limits.SilenceMs);
    std::string line, readError;
    TBotProcess::TRead read = TBotProcess::TRead::Line;
    std::optional<TScriptParse> parsed;
    while (!parsed || !parsed->Command) {
      read = Process.ReadLine(line, std::min(turnEnd, silenceEnd), readError);
      if (read != TBotProcess::TRead::Line) break;
      parsed = ParseScriptLine(line, game.World);
      if (!parsed->Error.empty())
        throw EBotFailed("the bot sent " + Quoted(line) + ", which is no command: " + parsed->Error);
    }
    if (read == TBotProcess::TRead::Failed) throw EBotFailed(readError);
    // The earlier deadline ended the wait, and a tie counts as the turn's limit. With 60 s for the
    // turn, 10 s of silence and the last answer at 55 s, the turn's end comes first.
    if (read == TBotProcess::TRead::TimedOut)
      throw EBotFailed(turnEnd <= silenceEnd
                           ? nation + "'s turn passed its limit of " + LimitText(Limits.TurnMs) + " without an end-turn"
                           : "the bot sent nothing for " + LimitText(Limits.SilenceMs));
    ++commands;
    const TScriptCommand& cmd = *parsed->Command;
    // The view keeps the messages and beeps of earlier commands, so their counts are noted here
    // and the reply carries just what this command added.
    const size_t firstMessage = view.Messages.size();
    const int beeps = view.Beeps;
    scriptLines.str("");
    // A refused command still counts towards the turn's limit.
    std::string error = ForBots(cmd.Op) ? session.Execute(cmd) : Quoted(cmd.Word) + " is not a bot's command";
    // An end-turn can run without an error and yet leave the turn open. Answered with ok, the bot
    // could take its turn as over, stop sending and run into the silence limit.
    if (error.empty() && cmd.Op == TScriptOp::Game && std::holds_alternative<cmd::EndTurn>(cmd.Game) &&
        !game.TurnStartPending())
      error = "the turn goes on: a question on ending it was answered no";
    nlohmann::ordered_json reply = {{"done", Trimmed(line)}, {"ok", error.empty()}};
    if (!error.empty()) reply["error"] = error;
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (size_t i = firstMessage; i < view.Messages.size(); ++i)
      messages.push_back({{"message", view.Messages[i].Text}, {"kind", MsgKindName(view.Messages[i].Kind)}});
    reply["messages"] = std::move(messages);
    reply["beep"] = view.Beeps > beeps;
    if (cmd.Op == TScriptOp::Dump && error.empty()) reply["state"] = DumpJson(game.State, game.World);
    Send(reply);
  }
}

void TBotSeat::PlayTurn(const TGame& game, TCommandSink& commands) {
  // The caller's game is const, but the bot's commands change the one this seat refers to.
  // Comparing addresses makes sure that both are the same object before anything is played.
  if (&game != &Game) throw std::logic_error("TBotSeat::PlayTurn: not the game this player was made for");
  Bot.PlayTurn(Game, View, GameNumber, commands);
}

// Limit in milliseconds from the environment; a variable that is unset, not a number, zero or
// negative gives 10000.
int BotTimeout() {
  constexpr int DefaultMs = 10000;
  int ms = 0;
  const char* text = std::getenv("VEXOR_SIM_BOT_TIMEOUT_MS");
  return text && ParseNumber(std::string(text), ms) && ms > 0 ? ms : DefaultMs;
}

void TBotPlayer::GameOver(int gameNumber, const std::string& end) { Send({{"gameOver", gameNumber}, {"end", end}}); }

}  // namespace vexor
