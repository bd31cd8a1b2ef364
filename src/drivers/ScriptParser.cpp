// SPDX-License-Identifier: GPL-3.0-or-later
// The script line parser: the game's commands as the trait table reads them, the script's
// own words (new, load, save, dump) here; one error per bad line.
#include "drivers/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "drivers/JsonText.h"
#include "flow/CommandTraits.h"
#include "model/Random.h"

namespace vexor {

namespace {

// One of the script's own words. ParseScriptLine looks the first word of a line up by Word, checks
// the word count against Arity and shows Usage when the count is wrong.
struct TScriptSyntax {
  const char* Word;
  TScriptOp Op;
  const char* Usage;
  int Arity;  // words after the command; -1: the rest of the line, -2: the options of new
};

constexpr int RestOfLine = -1;
constexpr int Options = -2;

constexpr TScriptSyntax Syntaxes[] = {
    {"new", TScriptOp::New, "new [seed=N] [computer=NAT,...] [ffa] [setup=FILE]", Options},
    {"load", TScriptOp::Load, "load FILE", RestOfLine},
    {"save", TScriptOp::Save, "save FILE", RestOfLine},
    {"dump", TScriptOp::Dump, "dump", 0},
};

// The cast is needed because isspace is undefined for negative values, which bytes above 127 have
// where char is signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The result is a view into the same characters, so it may be used only while the original text
// lives.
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
    // Trailing blanks leave i equal to start at the end of the text; the test keeps them from
    // adding an empty word.
    if (i > start) words.emplace_back(s.substr(start, i - start));
  }
  return words;
}

// Digits only: no sign, no blanks, no fraction.
bool ParseSeed(const std::string& word, uint64_t& value) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  // The digits may still be too many for 64 bits; from_chars then sets ec instead of wrapping
  // round.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// Only an error that has a word puts it, quoted, between its two texts; otherwise Before is the
// whole message.
std::string ErrorText(const TCommandError& error) {
  return error.HasWord ? error.Before + Quoted(error.Word) + error.After : error.Before;
}

// The options of new, in any order, each at most once.
void ReadNewOptions(TWordReader& reader, const std::vector<std::string>& words, const char* usage,
                    TScriptCommand& cmd) {
  bool seen[4] = {};  // seed, computer, ffa, setup
  auto once = [&](int which, const std::string& name) {
    if (seen[which]) reader.Fail("option " + name + " given twice", {}, {}, false);
    seen[which] = true;
  };
  auto computers = [&](const std::string& list) {
    size_t start = 0;
    // For "USA,UK" the first pass takes "USA" up to the comma at 3 and goes on from 4; the second
    // finds no comma, takes "UK" and returns. "USA," leaves an empty code after the comma, which
    // is an error.
    while (reader.Ok()) {
      const size_t comma = list.find(',', start);
      const std::string code = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (code.empty()) {
        reader.Fail("computer= needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)", {}, {}, false);
        return;
      }
      TNation nation;
      if (reader.NationOf(code, nation)) cmd.Computer[nation] = cmd.AnyComputer = true;
      if (comma == std::string::npos) return;
      start = comma + 1;
    }
  };
  // Starts at 1 because words still holds the command itself, and stops at the first option that
  // fails.
  for (size_t i = 1; i < words.size() && reader.Ok(); ++i) {
    const std::string& w = words[i];
    if (w == "ffa") {
      once(2, "ffa");
      cmd.FreeForAll = true;
    } else if (w.starts_with("seed=")) {
      once(0, "seed=");
      uint64_t seed = 0;
      // ParseSeed takes any number that fits in 64 bits, so the game's own limit is tested
      // separately.
      if (!ParseSeed(w.substr(5), seed) || seed > MaxGameSeed)
        reader.Fail("bad seed ", w.substr(5), ": expected a whole number from 0 to " + std::to_string(MaxGameSeed));
      cmd.Seed = seed;
    } else if (w.starts_with("computer=")) {
      once(1, "computer=");
      computers(w.substr(9));
    } else if (w.starts_with("setup=")) {
      once(3, "setup=");
      // The line was split at blanks, so this name cannot hold one; load and save take the rest of
      // the line and can.
      cmd.SetupFile = w.substr(6);
      if (cmd.SetupFile.empty()) reader.Fail("setup= needs a file name", {}, {}, false);
    } else {
      reader.Fail("unknown option ", w, std::string(" (usage: ") + usage + ")");
    }
  }
}

}  // namespace

TScriptParse ParseScriptLine(const std::string& line, const TWorld& world) {
  TScriptParse result;
  std::string_view text = line;
  // A # starts a comment wherever it stands, even inside a word: "save a#b" is read as "save a".
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  text = Trim(text);
  const std::vector<std::string> words = SplitWords(text);
  // A blank line or a line with only a comment is no mistake: it returns with neither command nor
  // error filled in.
  if (words.empty()) return result;
  // The text is trimmed, so the first word begins at 0 and its length cuts it off exactly. Blanks
  // inside the rest are kept, as file names need them.
  const std::string rest(Trim(text.substr(words[0].size())));

  TScriptCommand cmd;
  cmd.Word = words[0];
  const auto* const syntax = std::find_if(std::begin(Syntaxes), std::end(Syntaxes),
                                          [&](const TScriptSyntax& s) { return words[0] == s.Word; });
  // The script's own words are looked up first; only a word that is not among them goes to the
  // game's commands.
  if (syntax == std::end(Syntaxes)) {
    TCommandParse parse = ParseCommand(words, rest, world);
    if (!parse.Known) {
      result.Error = "unknown command " + Quoted(words[0]);
    } else if (parse.Command) {
      cmd.Op = TScriptOp::Game;
      cmd.Game = std::move(*parse.Command);
      result.Command = std::move(cmd);
    } else {
      result.Error = ErrorText(parse.Error);
    }
    return result;
  }
  cmd.Op = syntax->Op;
  const int given = static_cast<int>(words.size()) - 1;
  // "dump x" fails with 1 word given against 0, and a bare "load" fails on its empty rest. The
  // options of new pass here and are judged by ReadNewOptions.
  if ((syntax->Arity >= 0 && given != syntax->Arity) || (syntax->Arity == RestOfLine && rest.empty())) {
    result.Error = std::string("wrong number of arguments (usage: ") + syntax->Usage + ")";
    return result;
  }
  // The reader gets the words after the command, while ReadNewOptions also gets the full list.
  const std::vector<std::string> arguments(words.begin() + 1, words.end());
  TWordReader reader(arguments, rest, world);
  if (cmd.Op == TScriptOp::New) ReadNewOptions(reader, words, syntax->Usage, cmd);
  if (cmd.Op == TScriptOp::Load || cmd.Op == TScriptOp::Save) cmd.Path = rest;
  // The command is handed over only if the reader met no error, so a half-read one never leaves
  // this function.
  if (reader.Ok())
    result.Command = std::move(cmd);
  else
    result.Error = ErrorText(reader.Error);
  return result;
}

}  // namespace vexor
