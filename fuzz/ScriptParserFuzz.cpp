// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the script parser: every line of the input is a command, nothing or one error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "drivers/ScriptParser.h"

using namespace vexor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TWorld world;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(script, line)) {
    const TScriptParse parsed = ParseScriptLine(line, world);
    fuzz::Require(!(parsed.Command && !parsed.Error.empty()), "a line is both a command and an error");
    if (!parsed.Error.empty()) {
      // Errors quote the script's words as JSON: whatever the bytes, the text is UTF-8.
      try {
        (void)nlohmann::json(parsed.Error).dump();
      } catch (const nlohmann::json::exception&) {
        fuzz::Fail("an error message that is not UTF-8");
      }
      continue;
    }
    if (!parsed.Command) continue;
    const TScriptCommand& c = *parsed.Command;
    switch (c.Op) {
      case TScriptOp::Click:
      case TScriptOp::GoTo:
        fuzz::Require(c.Zone >= 0 && c.Zone < world.Count(), "a command names no zone");
        break;
      case TScriptOp::Assign:
        fuzz::Require(
            c.Type < UnitTypeCount && c.Active >= 0 && c.Active <= 32767 && c.Reserve >= 0 && c.Reserve <= 32767,
            "an assign out of range");
        break;
      case TScriptOp::Build:
        fuzz::Require(c.Type < UnitTypeCount && c.Count >= 0 && c.Count <= 32767, "a build out of range");
        break;
      case TScriptOp::Grant:
        fuzz::Require(c.Nation < NationCount && c.Amount >= 0 && c.Amount <= 32767, "a grant out of range");
        break;
      case TScriptOp::Load:
      case TScriptOp::Save:
        fuzz::Require(!c.Path.empty(), "a file command without a file");
        break;
      case TScriptOp::New:
        fuzz::Require(c.AnyComputer == (std::find(c.Computer.begin(), c.Computer.end(), true) != c.Computer.end()),
                      "computer nations and their flag disagree");
        break;
      default:
        break;
    }
  }
  return 0;
}
