// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a vexor-sim script: a game driven by the main window's commands, one a line.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "drivers/HeadlessView.h"
#include "drivers/ScriptParser.h"
#include "flow/Game.h"

namespace vexor {

// The most answers that may wait for their questions at once.
constexpr size_t MaxQueuedAnswers = 100;

struct TScriptRunOptions {
  // Plays the computer nations; without one, "new computer=..." and loading a game with
  // computer nations are refused.
  TPlayer* ComputerPlayer = nullptr;
  // Without ComputerPlayer: makes the computer player of the script's game, once.
  std::function<std::unique_ptr<TPlayer>(TGame&)> MakeComputerPlayer;
  // Where the game keeps its files (the high scores a victory records).
  TGamePaths Paths;
  // The "dump" command's JSON of the game in memory, on one line.
  std::function<std::string(const TGame&)> Dump;
};

// The commands of a script on a game and its view, one at a time: what "run" and the
// players vexor-sim talks to both use, so both speak the same commands.
class TScriptSession {
 public:
  // out receives what "dump" prints. started: a game is already in progress. The game's
  // commands go to commands, the game itself when none is given.
  TScriptSession(TGame& game, THeadlessView& view, const TScriptRunOptions& options, std::ostream& out, bool started,
                 TCommandSink* commands = nullptr);

  // Runs one command, nothing after it (the turn start that ending a turn leaves pending
  // is the caller's); "" when done, else why it was refused.
  std::string Execute(const TScriptCommand& cmd);

 private:
  std::string Command(const TScriptCommand& cmd);
  static std::string Disabled(const TScriptCommand& cmd);
  // Why a command its check refused does not run, and why one whose rule declined it did
  // nothing ("" where that is no fault of the script).
  std::string Refused(const TScriptCommand& cmd, TRefusal refusal) const;
  std::string Declined(const TScriptCommand& cmd) const;
  // The text of the last message shown by the running command, else fallback.
  std::string LastMessage(const std::string& fallback) const;
  bool Shown(const std::string& text) const;
  // The game has a computer player to play its computer nations.
  bool HasComputer() const { return Game.Players.Computer(TComputerLevel::Standard) != nullptr; }
  std::string New(const TScriptCommand& cmd);
  std::string Load(const TScriptCommand& cmd);
  std::string Save(const TScriptCommand& cmd);

  std::ostream& Out;
  const TScriptRunOptions& Options;
  THeadlessView& View;
  TGame& Game;
  TCommandSink& Commands;
  bool Started;
  size_t FirstMessage = 0;
};

// Runs every line of script. Messages and beeps go to out as JSON lines, "dump" prints
// there too; a bad line, a refused command or a failed load stops the script with
// "line N: reason" on err. True when the script ran to its end and every gallery save
// it caused was written.
bool RunScript(std::istream& script, std::ostream& out, std::ostream& err, const TScriptRunOptions& options);

}  // namespace vexor
