// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy rules that bend the computer's choice of land targets nation by nation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Nations.h"
#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

constexpr uint8_t RuleNamedZone = 0;     // "=": the named zone
constexpr uint8_t RuleNameContains = 1;  // "IN": every zone whose name holds the text
constexpr uint8_t RuleFromZone = 2;      // the named zone, for units coming from a second one

constexpr size_t MaxRuleZoneName = 30;

// Every field starts at zero: an unknown nation code leaves a rule for the United States.
struct TRule {
  TNation Nation = nUSA;
  TVexorTileBase* Zone = nullptr;
  double Factor = 0.0;
  int16_t Add = 0;
  uint8_t Kind = RuleNamedZone;
  std::string ZoneName;
  TVexorTileBase* Zone2 = nullptr;
};

// The first zone in zone order whose TileName is exactly name; none for "" (sea zones
// have no name, and a rule that names nothing names no zone).
TVexorTileBase* ZoneByName(TWorld& world, const std::string& name);

// Parses "NATION;zone;add;factor;kind[;source zone]". False, with rule untouched, when the
// add field is no 16-bit decimal integer: the line is no rule.
bool ParseRule(const std::string& line, TWorld& world, TRule& rule);

// The lines of a rules text as its file holds them: CR LF, LF and CR end a line.
std::vector<std::string> RuleFileLines(const std::string& text);

}  // namespace vexor
