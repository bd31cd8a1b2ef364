// SPDX-License-Identifier: GPL-3.0-or-later
// The script line parser: words, arguments and their checks, one error per bad line.
#include "drivers/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "drivers/JsonText.h"
#include "model/Random.h"

namespace vexor {

namespace {

constexpr int MaxCount = 32767;  // unit counts and amounts are 16-bit in the game

struct TCommandSyntax {
  const char* Word;
  TScriptOp Op;
  const char* Usage;
  int Arity;  // words after the command; -1: the rest of the line, -2: the options of new
};

constexpr int RestOfLine = -1;
constexpr int Options = -2;

constexpr TCommandSyntax Syntaxes[] = {
    {"new", TScriptOp::New, "new [seed=N] [computer=NAT,...] [ffa] [setup=FILE]", Options},
    {"load", TScriptOp::Load, "load FILE", RestOfLine},
    {"save", TScriptOp::Save, "save FILE", RestOfLine},
    {"click", TScriptOp::Click, "click CODE", 1},
    {"goto", TScriptOp::GoTo, "goto CODE", 1},
    {"activate-all", TScriptOp::ActivateAll, "activate-all", 0},
    {"reserve-all", TScriptOp::ReserveAll, "reserve-all", 0},
    {"activate", TScriptOp::Activate, "activate land|air|sea", 1},
    {"reserve", TScriptOp::Reserve, "reserve land|air|sea", 1},
    {"swap", TScriptOp::Swap, "swap", 0},
    {"assign", TScriptOp::Assign, "assign TYPE ACTIVE RESERVE", 3},
    {"build", TScriptOp::Build, "build TYPE COUNT active|reserve", 3},
    {"build-factory", TScriptOp::BuildFactory, "build-factory", 0},
    {"build-aa", TScriptOp::BuildAA, "build-aa", 0},
    {"build-airfield", TScriptOp::BuildAirfield, "build-airfield", 0},
    {"air-strike", TScriptOp::AirStrike, "air-strike", 0},
    {"bomb", TScriptOp::Bomb, "bomb", 0},
    {"kamikaze", TScriptOp::Kamikaze, "kamikaze", 0},
    {"abomb", TScriptOp::ABomb, "abomb", 0},
    {"grant", TScriptOp::Grant, "grant NAT N", 2},
    {"research", TScriptOp::Research, "research", 0},
    {"end-turn", TScriptOp::EndTurn, "end-turn", 0},
    {"undo", TScriptOp::Undo, "undo", 0},
    {"answer", TScriptOp::Answer, "answer yes|no|cancel|TEXT", RestOfLine},
    {"dump", TScriptOp::Dump, "dump", 0},
};

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string> SplitWords(std::string_view s) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Digits only: no sign, no blanks, no fraction.
template <typename T>
bool ParseWhole(const std::string& word, T& value) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// Collects errors; the first one wins.
class TLineParser {
 public:
  TLineParser(const TWorld& world, TScriptCommand& command) : World(world), Cmd(command) {}

  std::string Error;
  bool Ok() const { return Error.empty(); }
  void Fail(std::string error) {
    if (Error.empty()) Error = std::move(error);
  }

  void Count(const std::string& word, const char* what, int& value) {
    if (!ParseWhole(word, value) || value > MaxCount)
      Fail(std::string("bad ") + what + " " + Quoted(word) + ": expected a whole number from 0 to " +
           std::to_string(MaxCount));
  }

  void Zone(const std::string& word) {
    Cmd.Zone = World.IndexOf(word);
    if (Cmd.Zone == NoZone) Fail("unknown zone " + Quoted(word));
  }

  void Type(const std::string& word) {
    if (!UnitTypeFromCode(word, Cmd.Type))
      Fail("unknown unit type " + Quoted(word) + " (INF ARM FTR BOM TRA CAR DES SUB BAT)");
  }

  bool Nation(const std::string& word, TNation& nation) {
    nation = NationFromCode(word);
    if (nation < NationCount) return true;
    Fail("unknown nation " + Quoted(word) + " (USA UK FRA RUS GER JAP IT)");
    return false;
  }

  void Class(const std::string& word) {
    if (word == "land")
      Cmd.Class = ucLand;
    else if (word == "air")
      Cmd.Class = ucAir;
    else if (word == "sea")
      Cmd.Class = ucSea;
    else
      Fail("expected land, air or sea, got " + Quoted(word));
  }

  void Stack(const std::string& word) {
    if (word == "active")
      Cmd.IntoReserve = false;
    else if (word == "reserve")
      Cmd.IntoReserve = true;
    else
      Fail("expected active or reserve, got " + Quoted(word));
  }

  void NewOptions(const std::vector<std::string>& words, const char* usage) {
    bool seen[4] = {};  // seed, computer, ffa, setup
    auto once = [&](int which, const std::string& name) {
      if (seen[which]) Fail("option " + name + " given twice");
      seen[which] = true;
    };
    for (size_t i = 1; i < words.size() && Ok(); ++i) {
      const std::string& w = words[i];
      if (w == "ffa") {
        once(2, "ffa");
        Cmd.FreeForAll = true;
      } else if (w.starts_with("seed=")) {
        once(0, "seed=");
        uint64_t seed = 0;
        if (!ParseWhole(w.substr(5), seed) || seed > MaxGameSeed)
          Fail("bad seed " + Quoted(w.substr(5)) + ": expected a whole number from 0 to " +
               std::to_string(MaxGameSeed));
        Cmd.Seed = seed;
      } else if (w.starts_with("computer=")) {
        once(1, "computer=");
        Computers(w.substr(9));
      } else if (w.starts_with("setup=")) {
        once(3, "setup=");
        Cmd.SetupFile = w.substr(6);
        if (Cmd.SetupFile.empty()) Fail("setup= needs a file name");
      } else {
        Fail("unknown option " + Quoted(w) + " (usage: " + usage + ")");
      }
    }
  }

 private:
  void Computers(const std::string& list) {
    size_t start = 0;
    while (Ok()) {
      const size_t comma = list.find(',', start);
      const std::string code = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (code.empty()) {
        Fail("computer= needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)");
        return;
      }
      TNation nation;
      if (Nation(code, nation)) Cmd.Computer[nation] = Cmd.AnyComputer = true;
      if (comma == std::string::npos) return;
      start = comma + 1;
    }
  }

  const TWorld& World;
  TScriptCommand& Cmd;
};

}  // namespace

TScriptParse ParseScriptLine(const std::string& line, const TWorld& world) {
  TScriptParse result;
  std::string_view text = line;
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  text = Trim(text);
  const std::vector<std::string> words = SplitWords(text);
  if (words.empty()) return result;

  const auto* const syntax = std::find_if(std::begin(Syntaxes), std::end(Syntaxes),
                                          [&](const TCommandSyntax& s) { return words[0] == s.Word; });
  if (syntax == std::end(Syntaxes)) {
    result.Error = "unknown command " + Quoted(words[0]);
    return result;
  }
  TScriptCommand cmd;
  cmd.Op = syntax->Op;
  cmd.Word = words[0];
  const std::string rest(Trim(text.substr(words[0].size())));
  const int given = static_cast<int>(words.size()) - 1;
  if ((syntax->Arity >= 0 && given != syntax->Arity) || (syntax->Arity == RestOfLine && rest.empty())) {
    result.Error = std::string("wrong number of arguments (usage: ") + syntax->Usage + ")";
    return result;
  }

  TLineParser p(world, cmd);
  switch (cmd.Op) {
    case TScriptOp::New:
      p.NewOptions(words, syntax->Usage);
      break;
    case TScriptOp::Load:
    case TScriptOp::Save:
      cmd.Path = rest;
      break;
    case TScriptOp::Click:
    case TScriptOp::GoTo:
      p.Zone(words[1]);
      break;
    case TScriptOp::Activate:
    case TScriptOp::Reserve:
      p.Class(words[1]);
      break;
    case TScriptOp::Assign:
      p.Type(words[1]);
      p.Count(words[2], "ACTIVE", cmd.Active);
      p.Count(words[3], "RESERVE", cmd.Reserve);
      break;
    case TScriptOp::Build:
      p.Type(words[1]);
      p.Count(words[2], "COUNT", cmd.Count);
      p.Stack(words[3]);
      break;
    case TScriptOp::Grant:
      p.Nation(words[1], cmd.Nation);
      p.Count(words[2], "N", cmd.Amount);
      break;
    case TScriptOp::Answer: {
      // The three answer words in any capitals: "answer No" must not pass as a name and
      // so as Yes.
      const std::string word = Lower(rest);
      cmd.Answer = word == "yes" || word == "no" || word == "cancel" ? word : rest;
      break;
    }
    default:
      break;
  }
  if (p.Ok())
    result.Command = std::move(cmd);
  else
    result.Error = p.Error;
  return result;
}

}  // namespace vexor
