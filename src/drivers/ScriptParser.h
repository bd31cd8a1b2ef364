// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a vexor-sim script turned into a command of the main window, or the reason
// it is not one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/GameState.h"
#include "model/Nations.h"
#include "model/World.h"

namespace vexor {

enum class TScriptOp {
  New,
  Load,
  Save,
  Click,
  GoTo,
  ActivateAll,
  ReserveAll,
  Activate,  // one class
  Reserve,   // one class
  Swap,
  Assign,
  Build,
  BuildFactory,
  BuildAA,
  Undo,
  BuildAirfield,
  AirStrike,
  Bomb,
  Kamikaze,
  ABomb,
  Grant,
  Research,
  EndTurn,
  Answer,
  Dump,
};

// A parsed command; only the fields of its operation are meaningful.
struct TScriptCommand {
  TScriptOp Op = TScriptOp::Dump;
  std::string Word;  // the command word as written, for messages

  // new
  std::optional<uint64_t> Seed;
  std::array<bool, NationCount> Computer{};
  bool AnyComputer = false;
  bool FreeForAll = false;
  std::string SetupFile;  // "" = the standard one

  std::string Path;             // load, save
  int Zone = NoZone;            // click, goto
  TUnitClass Class = ucLand;    // activate, reserve
  TUnitType Type = utInfantry;  // assign, build
  int Active = 0;               // assign
  int Reserve = 0;              // assign
  int Count = 0;                // build
  bool IntoReserve = false;     // build
  TNation Nation = nUSA;        // grant
  int Amount = 0;               // grant
  std::string Answer;           // "yes", "no", "cancel" or a text
};

// What a line holds: nothing (blank or comment), a command, or an error (never both).
struct TScriptParse {
  std::optional<TScriptCommand> Command;
  std::string Error;  // without the line number
};

// Parses one line. Zone codes are looked up in world; everything from "#" on is a comment.
TScriptParse ParseScriptLine(const std::string& line, const TWorld& world);

}  // namespace vexor
