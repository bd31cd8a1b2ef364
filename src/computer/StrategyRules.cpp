// SPDX-License-Identifier: GPL-3.0-or-later
// Strategy rules: parsing the rule lines and adjusting a land target's rating by them.
#include "computer/StrategyRules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "computer/ComputerPlayer.h"
#include "model/TextRoutines.h"

namespace vexor {

namespace {

constexpr size_t MaxRuleLine = 255;

// The rules' own nation codes; they differ from those of the zone unit texts.
struct TRuleCode {
  const char* Code;
  TNation Nation;
};
constexpr TRuleCode RuleCodes[] = {
    {"GER", nNaziGermany}, {"ITL", nItaly},  {"JAP", nJapanOld}, {"USA", nUSA},
    {"UK", nUK},           {"FRA", nFrance}, {"USSR", nUSSR},
};

// The US pull across the oceans: forces in the western Americas favour the far east of
// the map, those in the eastern Americas the middle of it.
constexpr int WestAmericas = 350;
constexpr int EastAmericas = 600;
constexpr int PacificEdge = 2000;
constexpr int OldWorldWest = 1000;
constexpr int OldWorldEast = 1600;
constexpr double OceanBonus = 1000.0;

TNation RuleNation(const std::string& code) {
  for (const TRuleCode& c : RuleCodes)
    if (code == c.Code) return c.Nation;
  return nUSA;
}

// A decimal real after optional blanks, the whole rest of the field; 0 otherwise.
double RuleFactor(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0.0;
  if (text[start] == '+') ++start;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return 0.0;
  return value;
}

}  // namespace

TVexorTileBase* ZoneByName(TWorld& world, const std::string& name) {
  if (name.empty()) return nullptr;
  for (int i = 0; i < world.Count(); ++i)
    if (world.Tile(i).TileName == name) return &world.Tile(i);
  return nullptr;
}

bool ParseRule(const std::string& line, TWorld& world, TRule& rule) {
  TRule parsed;
  std::string rest = line;
  std::string field;
  SplitFirst(field, rest, MaxRuleLine, ';');
  parsed.Nation = RuleNation(field);
  SplitFirst(field, rest, MaxRuleLine, ';');
  parsed.ZoneName = field.substr(0, MaxRuleZoneName);
  SplitFirst(field, rest, MaxRuleLine, ';');
  int add = 0;
  if (!TryStrToInt(field, add) || add < std::numeric_limits<int16_t>::min() ||
      add > std::numeric_limits<int16_t>::max())
    return false;
  parsed.Add = static_cast<int16_t>(add);
  SplitFirst(field, rest, MaxRuleLine, ';');
  parsed.Factor = RuleFactor(field);
  SplitFirst(field, rest, MaxRuleLine, ';');
  if (field == "IN") {
    parsed.Kind = RuleNameContains;
  } else if (field == "=") {
    parsed.Kind = RuleNamedZone;
  } else {
    parsed.Kind = RuleFromZone;
    parsed.Zone2 = ZoneByName(world, rest);
  }
  if (parsed.Kind != RuleNameContains) parsed.Zone = ZoneByName(world, parsed.ZoneName);
  rule = parsed;
  return true;
}

std::vector<std::string> RuleFileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void TComputer::ApplyRules(int a, int b) {
  TZonePlan& target = Plans[b];
  const TVexorTileBase& source = *Plans[a].Zone;
  const TVexorTileBase& zone = *target.Zone;
  const TNation current = Game.State.CurrentNation;
  for (const TRule& rule : Rules) {
    const bool matches = (rule.Kind == RuleNamedZone && rule.Zone == &zone) ||
                         (rule.Kind == RuleNameContains && zone.TileName.find(rule.ZoneName) != std::string::npos) ||
                         (rule.Kind == RuleFromZone && rule.Zone == &zone && rule.Zone2 == &source);
    // A matching rule of another nation does not end the search.
    if (matches && rule.Nation == current) {
      target.Score = (target.Score + rule.Add) * rule.Factor;
      break;
    }
  }
  if (current != nUSA) return;
  const int xa = source.Bounds.Left;
  const int xb = zone.Bounds.Left;
  if (xa < WestAmericas) {
    if (xb > PacificEdge) target.Score += OceanBonus;
  } else if (xa < EastAmericas) {
    if (xb > OldWorldWest && xb < OldWorldEast) target.Score += OceanBonus;
  }
}

}  // namespace vexor
