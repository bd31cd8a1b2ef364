// SPDX-License-Identifier: GPL-3.0-or-later
// match: computer levels against each other, every pairing from both sides, with the share of
// games each side won, its 95 % interval and an Elo table over all the games.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BotPlay.h"
#include "BotProcess.h"
#include "Commands.h"
#include "PlayLines.h"
#include "PlayOptions.h"
#include "ScratchFolder.h"
#include "drivers/AutoPlay.h"
#include "model/Nations.h"
#include "model/ProgramDirectory.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Plays a tournament between computer levels and outside programs, with the same number of games
// for each ordered pair of players. ParseMatchArgs checks the whole command line before CmdMatch
// starts a game. Within a pairing, worker threads draw game indexes from one atomic counter and
// write to separate result slots; after the join one thread counts the results, prints a JSON line
// and adds the points to the scored and played tables. Those tables grow over the pairings, and
// EloRatings reads them once at the end. A failed game ends the command before the Elo table is
// printed.
constexpr const char* MatchUsage =
    "usage: vexor-sim match --players P,P,... --games N --seed S [--turns T] [--threads T]\n"
    "       players: standard, hard, expert, bot:CMD (an outside program, CMD without commas); threads: games side by "
    "side (default: the cores, at most 8)\n";

struct TMatchArgs {
  std::vector<std::string> Players;
  // 0 stands for "not given": ParseMatchArgs refuses an explicit 0, so its final check can tell
  // the two apart.
  int Games = 0;
  // Optional because 0 is a valid seed and could not double as "not given".
  std::optional<uint64_t> Seed;
  int Turns = 100;
  // 0 lets CmdMatch choose from the number of cores.
  int Threads = 0;
};

// "bot:CMD": the program CMD plays the side through the bot protocol.
constexpr std::string_view BotPrefix = "bot:";

// The command after the prefix, or "" for a name that is not a bot. A bare "bot:" also gives "",
// so KnownLevel treats it as an unknown player.
std::string BotCommandOf(const std::string& name) {
  return name.rfind(BotPrefix, 0) == 0 ? name.substr(BotPrefix.size()) : std::string();
}

// Returns false and leaves level unset for an unknown name. Matching is exact, so "Hard" is
// refused.
bool KnownLevel(const std::string& name, TComputerLevel& level) {
  if (!BotCommandOf(name).empty()) {
    level = TComputerLevel::Standard;  // unused: the bot plays
    return true;
  }
  if (name == "standard") {
    level = TComputerLevel::Standard;
    return true;
  }
  if (name == "hard") {
    level = TComputerLevel::Hard;
    return true;
  }
  if (name == "expert") {
    level = TComputerLevel::Expert;
    return true;
  }
  return false;
}

// Returns "" on success, else the reason, which CmdMatch prints above the usage text. Each option
// takes one value, and the needed ones are checked after the loop so that they may come in any
// order.
std::string ParseMatchArgs(int argc, char* argv[], TMatchArgs& args) {
  for (int k = 0; k < argc; ++k) {
    const std::string option = argv[k];
    if (option.rfind("--", 0) != 0) return "unexpected " + option;
    if (k + 1 >= argc) return option + " needs a value";
    const std::string text = argv[++k];
    if (option == "--players") {
      // A repeated --players replaces the earlier list instead of adding to it.
      args.Players.clear();
      // The bound is <= so that an empty last item is seen too. "hard,expert" has 11 characters:
      // the first pass takes "hard" and sets start to 5, the second finds no comma, takes "expert"
      // up to 11 and sets start to 12, which ends the loop. "hard," yields "hard" and "", and the
      // empty name is then refused as unknown.
      for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        args.Players.push_back(text.substr(start, comma - start));
        start = comma + 1;
      }
      for (size_t i = 0; i < args.Players.size(); ++i) {
        TComputerLevel level;
        if (!KnownLevel(args.Players[i], level)) return "unknown player '" + args.Players[i] + "'";
        // Looks for the name among the players before it. Names must differ because they become
        // the keys of the Elo table, where a second entry would overwrite the first.
        if (std::find(args.Players.begin(), args.Players.begin() + static_cast<long>(i), args.Players[i]) !=
            args.Players.begin() + static_cast<long>(i))
          return "'" + args.Players[i] + "' is named twice";
      }
    } else if (option == "--games") {
      if (!ParseNumber(text, args.Games) || args.Games < 1 || args.Games > 100000)
        return "--games needs a whole number from 1 to 100000";
    } else if (option == "--seed") {
      uint64_t seed = 0;
      if (!ParseNumber(text, seed) || seed > UINT32_MAX) return "--seed needs a whole number from 0 to 4294967295";
      args.Seed = seed;
    } else if (option == "--turns") {
      if (!ParseNumber(text, args.Turns) || args.Turns < 1 || args.Turns > INT16_MAX)
        return "--turns needs a whole number from 1 to 32767";
    } else if (option == "--threads") {
      if (!ParseNumber(text, args.Threads) || args.Threads < 1 || args.Threads > 256)
        return "--threads needs a whole number from 1 to 256";
    } else {
      return "unknown option " + option;
    }
  }
  if (args.Players.size() < 2) return "--players needs at least two players";
  if (args.Games == 0) return "--games is needed";
  if (!args.Seed) return "--seed is needed";
  return "";
}

// The Wilson score interval: honest at rates of 0 and 1, where the normal one collapses.
std::pair<double, double> Wilson95(int wins, int games) {
  // No games say nothing about the rate, so the interval is the full range; this also avoids
  // dividing by zero.
  if (games == 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = games, p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  // At rates of 0 and 1 a bound falls on the edge of the range, and rounding errors could push it
  // just outside.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Rounded(double x, double unit) { return std::round(x / unit) * unit; }

// Ratings of the Bradley-Terry model fitted to the games (an unfinished game half won by
// each), by the minorisation-maximisation steps; one drawn game between every two players
// keeps a player that won or lost everything finite. Elo points, averaging 1500.
std::vector<double> EloRatings(const std::vector<std::vector<double>>& scored,
                               const std::vector<std::vector<int>>& played) {
  const size_t n = scored.size();
  std::vector<double> strength(n, 1.0);
  for (int step = 0; step < 10000; ++step) {
    double moved = 0;
    for (size_t i = 0; i < n; ++i) {
      double won = 0, weight = 0;
      for (size_t j = 0; j < n; ++j) {
        if (i == j) continue;
        // Half a point here and one game in the weight below make up the added draw. It keeps won
        // above 0, so the logarithms further down stay finite.
        won += scored[i][j] + 0.5;
        weight += (played[i][j] + 1.0) / (strength[i] + strength[j]);
      }
      const double next = won / weight;
      // Measures the change as a ratio, since the strengths have no fixed scale. The loop stops
      // when the largest change in a full round is negligible, or after 10000 rounds.
      moved = std::max(moved, std::fabs(std::log(next / strength[i])));
      // Stored at once, so the players after i in this round already use the new value.
      strength[i] = next;
    }
    if (moved < 1e-12) break;
  }
  std::vector<double> elo(n);
  double mean = 0;
  for (size_t i = 0; i < n; ++i) {
    elo[i] = 400 * std::log10(strength[i]);
    mean += elo[i];
  }
  mean /= static_cast<double>(n);
  // Only differences between ratings carry meaning; subtracting the mean fixes the level. Each
  // rating is rounded by itself, so the printed ones may average slightly off 1500.
  for (double& e : elo) e = Rounded(e - mean + 1500, 1);
  return elo;
}

}  // namespace

int CmdMatch(int argc, char* argv[]) {
  TMatchArgs args;
  if (const std::string error = ParseMatchArgs(argc, argv, args); !error.empty()) {
    std::cerr << "vexor-sim match: " << error << '\n' << MatchUsage;
    return ExitUsage;
  }
  // hardware_concurrency may return 0 when the number is not known; the clamp turns that into 1.
  const int threadCount =
      args.Threads > 0 ? args.Threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);

  const size_t count = args.Players.size();
  std::vector<std::vector<double>> scored(count, std::vector<double>(count, 0));
  std::vector<std::vector<int>> played(count, std::vector<int>(count, 0));
  // Ordered pairs, so two players meet twice with the sides swapped: three players make six
  // pairings.
  for (size_t axis = 0; axis < count; ++axis) {
    for (size_t allies = 0; allies < count; ++allies) {
      if (axis == allies) continue;
      TComputerLevel axisLevel{}, alliesLevel{};
      KnownLevel(args.Players[axis], axisLevel);
      KnownLevel(args.Players[allies], alliesLevel);
      TAutoPlayOptions options;
      options.Turns = args.Turns;
      options.RulesPath = FindDataFile("RULES.TXT");
      // Games side by side already use the cores: an Expert then thinks on one thread.
      options.ExpertThreads = threadCount > 1 ? 1 : 0;
      const TGameState sides;  // the alliances as a new game has them
      const std::string axisBot = BotCommandOf(args.Players[axis]), alliesBot = BotCommandOf(args.Players[allies]);
      for (int n = 0; n < NationCount; ++n) {
        const bool axisNation = NationSide(sides, static_cast<TNation>(n), true) == sideAxis;
        options.Levels[static_cast<size_t>(n)] = axisNation ? axisLevel : alliesLevel;
        options.People[static_cast<size_t>(n)] = !(axisNation ? axisBot : alliesBot).empty();
      }
      const std::string& botCommand = axisBot.empty() ? alliesBot : axisBot;
      // Games side by side on the threads, each with a gallery of its own; the tally is
      // taken in game order, so the threads never change what is printed.
      std::vector<TAutoPlayResult> results(static_cast<size_t>(args.Games));
      std::atomic<int> next{0};
      // Runs on several threads at once. It captures by reference, so what it uses must outlive
      // the join below, and it changes its own copy of the options, not the shared one.
      auto work = [&] {
        const TScratchFolder folder("vexor-sim-match-");
        TAutoPlayOptions own = options;
        own.Paths.HighScoreFile = folder.HighScoreFile();
        // A bot side has a program of its own on each thread, told of every game's end.
        TBotProcess process;
        TBotLimits limits;
        limits.SilenceMs = BotTimeout();
        TBotPlayer bot(process, limits);
        std::string botError;
        if (!botCommand.empty()) botError = process.Start(botCommand, limits.SilenceMs);
        int gameNumber = 0;
        // Captures gameNumber by reference: the loop below updates it before each game, and the
        // seat is built with the current number.
        own.MakePerson = [&](TGame& g, THeadlessView& view) {
          return std::make_unique<TBotSeat>(bot, g, view, gameNumber);
        };
        // The atomic increment gives each index to one thread. A thread that finishes early simply
        // takes the next game, and an index past the last game ends its loop.
        for (int g = next++; g < args.Games; g = next++) {
          gameNumber = g + 1;
          // Every pairing plays the same seeds, so the levels meet the same dice.
          own.Seed = *args.Seed + static_cast<uint64_t>(g);
          TAutoPlayResult& result = results[static_cast<size_t>(g)];
          if (own.Paths.HighScoreFile.empty()) {
            result.Error = "no folder for the high scores of simulated games";
          } else if (!botError.empty()) {
            result.Error = botError;
          } else {
            result = PlayComputerGame(own, {});
            if (!botCommand.empty() && result.End != TAutoPlayEnd::Failed) {
              // Caught here because an exception that leaves a thread's function terminates the
              // program. As a failed result it reaches the tally and is reported with its game
              // number.
              try {
                bot.GameOver(gameNumber, AutoPlayEndName(result.End));
              } catch (const EBotFailed& e) {
                result.End = TAutoPlayEnd::Failed;
                result.Error = e.what();
              }
            }
          }
        }
        if (!botCommand.empty() && botError.empty()) process.Finish();
      };
      std::vector<std::thread> threads;
      // Counts from 1 because this thread works too. With 8 threads allowed and 3 games, two are
      // started and the call below makes the third.
      for (int t = 1; t < std::min(threadCount, args.Games); ++t) threads.emplace_back(work);
      work();
      // The results may be read only after the join, which also makes the writes of the other
      // threads visible here.
      for (std::thread& t : threads) t.join();
      int axisWins = 0, alliesWins = 0, unfinished = 0;
      for (int game = 1; game <= args.Games; ++game) {
        const TAutoPlayResult& result = results[static_cast<size_t>(game - 1)];
        switch (result.End) {
          case TAutoPlayEnd::Axis:
            ++axisWins;
            break;
          case TAutoPlayEnd::Allies:
            ++alliesWins;
            break;
          case TAutoPlayEnd::Turns:
            ++unfinished;
            break;
          case TAutoPlayEnd::Failed:
            std::cerr << args.Players[axis] << " against " << args.Players[allies] << ", game " << game << ": "
                      << result.Error << '\n';
            return ExitFailed;
        }
      }
      // Both pairings of two players add to the same cells, so sides no longer matter for the
      // ratings. With 6 Axis wins, 3 Allied wins and 1 unfinished game the points are 6.5 and 3.5.
      scored[axis][allies] += axisWins + 0.5 * unfinished;
      scored[allies][axis] += alliesWins + 0.5 * unfinished;
      played[axis][allies] += args.Games;
      played[allies][axis] += args.Games;
      // Here an unfinished game counts as one the Allies did not win, unlike the half point it
      // gives in the ratings.
      const auto [lo, hi] = Wilson95(alliesWins, args.Games);
      nlohmann::ordered_json line;
      line["axis"] = args.Players[axis];
      line["allies"] = args.Players[allies];
      line["games"] = args.Games;
      line["axisWins"] = axisWins;
      line["alliesWins"] = alliesWins;
      line["unfinished"] = unfinished;
      line["alliesRate"] = Rounded(static_cast<double>(alliesWins) / args.Games, 1e-4);
      line["ci95"] = {Rounded(lo, 1e-4), Rounded(hi, 1e-4)};
      // endl flushes, so a reader sees a pairing as soon as it is done, even if a later one fails.
      std::cout << Line(line) << std::endl;
    }
  }
  const std::vector<double> elo = EloRatings(scored, played);
  nlohmann::ordered_json table;
  for (size_t i = 0; i < count; ++i) table[args.Players[i]] = static_cast<int>(elo[i]);
  std::cout << Line({{"elo", table}}) << std::endl;
  return ExitOk;
}

}  // namespace vexor
