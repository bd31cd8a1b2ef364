// SPDX-License-Identifier: GPL-3.0-or-later
// What the trait table (flow/CommandTraits.cpp) says of each kind of command: its script
// verb and arguments, its check, its execution and its undo policy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/Command.h"
#include "flow/CommandWords.h"

namespace vexor {

class TGame;
class TWorld;

// What Execute does about the undo history around a command.
enum class TUndoPolicy : uint8_t {
  // A step when it changed zones or treasuries, nothing when it only selected, and the end
  // of the history when it drew from the generator or revealed another nation's units.
  Record,
  // Leaves the history to the command: Undo takes a step back itself, the turn's end clears
  // it, an answer ahead and the auto-reserve switch change no position.
  Leave,
};

// The script verb of the command's kind ("click", "build", ...).
const char* CommandVerb(const TCommand& command);
// The command as one line of a script, verb and arguments; ParseCommand reads it back to
// the same command.
std::string CommandText(const TCommand& command, const TWorld& world);

struct TCommandParse {
  bool Known = false;  // words[0] is the verb of a kind
  std::optional<TCommand> Command;
  TCommandError Error;  // for a known verb whose arguments are wrong
};
// words: the line's words, the verb first; rest: the line after the verb, trimmed.
TCommandParse ParseCommand(const std::vector<std::string>& words, const std::string& rest, const TWorld& world);

// The command's check: what it would refuse (its button disabled), changing nothing.
TRefusal CommandRefusal(const TGame& game, const TCommand& command);
TUndoPolicy CommandUndoPolicy(const TCommand& command);

}  // namespace vexor
