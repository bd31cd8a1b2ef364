// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a command line: reading a command's arguments with one error for the first
// bad word, and writing them back. The error keeps the offending word apart, so whoever
// shows it can quote it as its output needs.
#pragma once

#include <string>
#include <vector>

#include "model/Nations.h"

namespace vexor {

class TWorld;

constexpr int MaxCommandCount = 32767;  // unit counts and amounts are 16-bit in the game

// "Before" + the quoted word + "After"; without a word, Before alone.
struct TCommandError {
  std::string Before;
  std::string Word;
  bool HasWord = false;
  std::string After;
  bool Empty() const { return Before.empty() && !HasWord; }
};

class TWordReader {
 public:
  // words: what follows the command word; rest: the same as one text, trimmed.
  TWordReader(const std::vector<std::string>& words, std::string rest, const TWorld& world);

  TCommandError Error;
  bool Ok() const { return Error.Empty(); }
  void Fail(std::string before, std::string word = {}, std::string after = {}, bool hasWord = true);

  int Given() const { return static_cast<int>(Words.size()); }
  bool AtEnd() const { return Next >= Words.size(); }
  const std::string& Rest() const { return RestText; }

  // Each reads the next word.
  int Zone();
  TUnitClass Class();
  TUnitType Type();
  int Count(const char* what);  // a whole number 0..MaxCommandCount
  bool IntoReserve();           // "active" or "reserve"
  TNation Nation();
  // A nation code as such (also for lists of them).
  bool NationOf(const std::string& word, TNation& nation);

 private:
  const std::string& Take();

  const std::vector<std::string>& Words;
  std::string RestText;
  const TWorld& World;
  size_t Next = 0;
};

class TWordWriter {
 public:
  TWordWriter(std::string verb, const TWorld& world) : Text(std::move(verb)), World(world) {}
  void Word(const std::string& word) { Text += ' ' + word; }
  void Zone(int zone);
  void Class(TUnitClass unitClass);
  void Type(TUnitType type) { Word(UnitCode(type)); }
  void Count(int count) { Word(std::to_string(count)); }
  void IntoReserve(bool intoReserve) { Word(intoReserve ? "reserve" : "active"); }
  void Nation(TNation nation) { Word(NationCode(nation)); }
  std::string Text;

 private:
  const TWorld& World;
};

}  // namespace vexor
