// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the options that play and network play share, and hands the others to the caller.
#include "PlayOptions.h"

#include <algorithm>
#include <string>

#include "model/Random.h"

namespace vexor {

// Turns command-line words into settings and stops at the first one it cannot use.
// ParsePlayOptions walks the arguments once, offering each to the caller's handler before its own
// chain; the seed range is checked after the loop, since --seed and --games may come in either
// order. ParseNations stands apart and keeps nations in the order of first mention.
bool ParseNations(const std::string& text, std::vector<TNation>& nations, std::string& bad) {
  nations.clear();
  if (text.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const TNation n = NationFromCode(word);
    if (n >= NationCount) {
      bad = word;
      return false;
    }
    if (std::find(nations.begin(), nations.end(), n) == nations.end()) nations.push_back(n);
    if (comma == std::string::npos) return true;
    // After a trailing comma start equals text.size(), which substr still accepts: "GER," gives
    // one more, empty word for NationFromCode to judge.
    start = comma + 1;
  }
}

std::string ParsePlayOptions(int argc, char* argv[], TPlayOptions& options, const TOwnOption& own) {
  for (int i = 0; i < argc; ++i) {
    const std::string option = argv[i];
    // Moves i itself, so the loop's ++i then steps past the argument taken, even one that begins
    // with dashes.
    const TOptionValue value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    // Asked first, so the caller can take over a shared option's name too.
    if (own) {
      if (const std::optional<std::string> error = own(option, value)) {
        if (!error->empty()) return *error;
        continue;
      }
    }
    std::string text;
    if (option == "--ffa") {
      options.FreeForAll = true;
    } else if (option == "--timing") {
      options.Timing = true;
    } else if (option == "--seed") {
      uint64_t seed = 0;
      // For an unsigned type from_chars takes no minus sign, so "-1" fails instead of wrapping.
      if (!value(text) || !ParseNumber(text, seed) || seed > MaxGameSeed)
        return "--seed needs a whole number from 0 to " + std::to_string(MaxGameSeed);
      options.Seed = seed;
    } else if (option == "--games") {
      // At least 1 keeps Games - 1 from going negative in the cast after the loop.
      if (!value(text) || !ParseNumber(text, options.Games) || options.Games < 1)
        return "--games needs a whole number of 1 or more";
    } else if (option == "--turns") {
      if (!value(text) || !ParseNumber(text, options.Turns) || options.Turns < 1 || options.Turns > INT16_MAX)
        return "--turns needs a whole number from 1 to 32767";
    } else if (option == "--randomness") {
      double r = 0;
      // The negated range also refuses NaN, which from_chars reads from "nan" and which fails both
      // comparisons.
      if (!value(text) || !ParseNumber(text, r) || !(r >= 0 && r <= 20))
        return "--randomness needs a number from 0 to 20";
      options.Randomness = r;
    } else if (option == "--production") {
      double p = 0;
      if (!value(text) || !ParseNumber(text, p) || !(p >= 0.01 && p <= 5))
        return "--production needs a number from 0.01 to 5";
      options.Production = p;
    } else if (option == "--setup" || option == "--load" || option == "--save") {
      if (!value(text) || text.empty()) return option + " needs a file";
      (option == "--setup" ? options.Setup : option == "--load" ? options.Load : options.Save) = text;
    } else {
      return "unknown option \"" + option + "\"";
    }
  }
  if (!options.Seed) return "--seed is required";
  // Game g plays seed N+g-1: the last game's seed must be one of a game of its own too.
  if (*options.Seed + static_cast<uint64_t>(options.Games - 1) > MaxGameSeed)
    return "--seed and --games go past seed " + std::to_string(MaxGameSeed) + ": play fewer games or a lower seed";
  return "";
}

}  // namespace vexor
