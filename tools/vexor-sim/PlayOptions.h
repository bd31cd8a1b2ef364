// SPDX-License-Identifier: GPL-3.0-or-later
// The options that play and network play share, and the one parser of them both call.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/Nations.h"

namespace vexor {

struct TPlayOptions {
  std::optional<uint64_t> Seed;
  int Games = 1;
  int Turns = 100;
  std::string Setup, Load, Save;
  bool FreeForAll = false;
  std::optional<double> Randomness, Production;
  bool Timing = false;

  // Any of --setup, --ffa, --randomness and --production: what only a new game takes.
  bool NewGameOptions() const { return !Setup.empty() || FreeForAll || Randomness || Production; }
};

// "GER,USA": nation codes, commas between, repeats ignored; "" is no nation. False names
// the first word that is not a code in bad.
bool ParseNations(const std::string& text, std::vector<TNation>& nations, std::string& bad);

// The whole of text as a number of T.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value);
  return !text.empty() && ec == std::errc() && ptr == last;
}

// Takes the argument after the option into text; false when there is none.
using TOptionValue = std::function<bool(std::string& text)>;
// An option of the caller's own: nullopt when option is none of them, "" when it parses,
// else why not.
using TOwnOption = std::function<std::optional<std::string>(const std::string& option, const TOptionValue& value)>;

// "" when the arguments parse (the shared options into options, the others through own),
// else why not: a bad value, an unknown option, or no --seed.
std::string ParsePlayOptions(int argc, char* argv[], TPlayOptions& options, const TOwnOption& own = {});

}  // namespace vexor
