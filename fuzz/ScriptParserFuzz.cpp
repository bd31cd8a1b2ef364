// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the script parser: every line of the input is a command, nothing or one error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "drivers/ScriptParser.h"
#include "flow/CommandTraits.h"

using namespace vexor;

// Feeds the input line by line to ParseScriptLine and aborts when a result breaks a promise. An
// error must be text that JSON can hold. A command is checked by its kind, and a game command must
// also survive being written by CommandText and parsed again. One constant world serves every
// input, so zone numbers are held to the same count throughout.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TWorld world;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(script, line)) {
    const TScriptParse parsed = ParseScriptLine(line, world);
    // Neither is allowed as well: such a line passes here and is skipped below.
    fuzz::Require(!(parsed.Command && !parsed.Error.empty()), "a line is both a command and an error");
    if (!parsed.Error.empty()) {
      // Errors quote the script's words as JSON: whatever the bytes, the text is UTF-8.
      try {
        (void)nlohmann::json(parsed.Error).dump();
      } catch (const nlohmann::json::exception&) {
        // With its default error handling dump() throws on invalid UTF-8, which leads here.
        fuzz::Fail("an error message that is not UTF-8");
      }
      continue;
    }
    if (!parsed.Command) continue;
    const TScriptCommand& c = *parsed.Command;
    switch (c.Op) {
      case TScriptOp::Game: {
        // A command reads back from the line it writes as itself.
        const TScriptParse again = ParseScriptLine(CommandText(c.Game, world), world);
        // Command is tested first, since the tests after it dereference it.
        fuzz::Require(again.Command && again.Command->Op == TScriptOp::Game && again.Command->Game == c.Game,
                      "a command does not read back from its own text");
        // The round trip would accept a bad number that is written and read back unchanged, so
        // ranges are checked on their own.
        if (const auto* click = std::get_if<cmd::ClickZone>(&c.Game))
          fuzz::Require(click->Zone >= 0 && click->Zone < world.Count(), "a command names no zone");
        if (const auto* go = std::get_if<cmd::GoToZone>(&c.Game))
          fuzz::Require(go->Zone >= 0 && go->Zone < world.Count(), "a command names no zone");
        // 32767 is the largest int16_t: a row with 32767 active units passes, one with 32768
        // aborts.
        if (const auto* assign = std::get_if<cmd::Assign>(&c.Game))
          for (const cmd::TAssignSplit& row : assign->Rows)
            fuzz::Require(row.Type < UnitTypeCount && row.Active >= 0 && row.Active <= 32767 && row.Reserve >= 0 &&
                              row.Reserve <= 32767,
                          "an assign out of range");
        if (const auto* build = std::get_if<cmd::BuildUnits>(&c.Game))
          for (const int count : build->Counts) fuzz::Require(count >= 0 && count <= 32767, "a build out of range");
        if (const auto* grant = std::get_if<cmd::Grant>(&c.Game))
          fuzz::Require(grant->Nation < NationCount && grant->Amount >= 0 && grant->Amount <= 32767,
                        "a grant out of range");
        break;
      }
      case TScriptOp::Load:
      case TScriptOp::Save:
        fuzz::Require(!c.Path.empty(), "a file command without a file");
        break;
      case TScriptOp::New:
        // The flag must be true exactly when at least one entry of Computer is true.
        fuzz::Require(c.AnyComputer == (std::find(c.Computer.begin(), c.Computer.end(), true) != c.Computer.end()),
                      "computer nations and their flag disagree");
        break;
      default:
        break;
    }
  }
  return 0;
}
