// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a command's arguments.
#include "flow/CommandWords.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

namespace {

// Digits only: no sign, no blanks, no fraction.
bool ParseWhole(const std::string& word, int& value) {
  // The empty word needs its own test, as all_of is true for an empty range. On any failure the
  // caller's value is left as it was.
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  // from_chars reports a number too large for int, so "99999999999" fails instead of wrapping
  // round.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// Indexed by TUnitClass, so the order has to follow the enum from ucLand to ucSea.
const char* const ClassWords[] = {"land", "air", "sea"};

}  // namespace

TWordReader::TWordReader(const std::vector<std::string>& words, std::string rest, const TWorld& world)
    : Words(words), RestText(std::move(rest)), World(world) {}

void TWordReader::Fail(std::string before, std::string word, std::string after, bool hasWord) {
  // The first error stays; later reads, which may have lost their place, can't replace it.
  if (!Ok()) return;
  Error = {std::move(before), std::move(word), hasWord, std::move(after)};
}

const std::string& TWordReader::Take() {
  // Static, because a reference to it is returned when the words have run out.
  static const std::string none;
  return Next < Words.size() ? Words[Next++] : none;
}

int TWordReader::Zone() {
  const std::string& word = Take();
  const int zone = World.IndexOf(word);
  if (zone == NoZone) Fail("unknown zone ", word);
  return zone;
}

TUnitClass TWordReader::Class() {
  const std::string& word = Take();
  for (int c = ucLand; c <= ucSea; ++c)
    if (word == ClassWords[c]) return static_cast<TUnitClass>(c);
  Fail("expected land, air or sea, got ", word);
  return ucLand;
}

TUnitType TWordReader::Type() {
  const std::string& word = Take();
  // The fallback is a real type, so callers can index their tables with it even after an error.
  TUnitType type = utInfantry;
  if (!UnitTypeFromCode(word, type)) Fail("unknown unit type ", word, " (INF ARM FTR BOM TRA CAR DES SUB BAT)");
  return type;
}

int TWordReader::Count(const char* what) {
  const std::string& word = Take();
  int value = 0;
  // 32767 passes and 32768 fails.
  if (!ParseWhole(word, value) || value > MaxCommandCount)
    Fail(std::string("bad ") + what + " ", word,
         ": expected a whole number from 0 to " + std::to_string(MaxCommandCount));
  return value;
}

bool TWordReader::IntoReserve() {
  const std::string& word = Take();
  if (word == "reserve") return true;
  if (word != "active") Fail("expected active or reserve, got ", word);
  return false;
}

TNation TWordReader::Nation() {
  TNation nation = nUSA;
  NationOf(Take(), nation);
  return nation;
}

bool TWordReader::NationOf(const std::string& word, TNation& nation) {
  nation = NationFromCode(word);
  // A result of NationCount or above means no nation has that code.
  if (nation < NationCount) return true;
  Fail("unknown nation ", word, " (USA UK FRA RUS GER JAP IT)");
  nation = nUSA;
  return false;
}

// An index off the map is written as "?" instead of reaching past the tiles.
void TWordWriter::Zone(int zone) { Word(zone >= 0 && zone < World.Count() ? World.Tile(zone).Code : "?"); }

void TWordWriter::Class(TUnitClass unitClass) { Word(ClassWords[unitClass]); }

}  // namespace vexor
