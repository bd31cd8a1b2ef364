// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a vexor-sim script turned into a command, or the reason it is not one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "flow/Command.h"
#include "model/GameState.h"
#include "model/Nations.h"
#include "model/World.h"

namespace vexor {

// A script line: a command of the game (TCommand, as the trait table reads it), or one of
// the script's own, which start, read, write and show the game around the commands.
enum class TScriptOp {
  Game,
  New,
  Load,
  Save,
  Dump,
};

// A parsed line; only the fields of its operation are meaningful.
struct TScriptCommand {
  TScriptOp Op = TScriptOp::Dump;
  std::string Word;  // the command word as written, for messages

  TCommand Game;  // the game's command

  // new
  std::optional<uint64_t> Seed;
  std::array<bool, NationCount> Computer{};
  bool AnyComputer = false;
  bool FreeForAll = false;
  std::string SetupFile;  // "" = the standard one

  std::string Path;  // load, save
};

// What a line holds: nothing (blank or comment), a command, or an error (never both).
struct TScriptParse {
  std::optional<TScriptCommand> Command;
  std::string Error;  // without the line number
};

// Parses one line. Zone codes are looked up in world; everything from "#" on is a comment.
TScriptParse ParseScriptLine(const std::string& line, const TWorld& world);

}  // namespace vexor
