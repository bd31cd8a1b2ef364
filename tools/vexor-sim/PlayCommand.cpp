// SPDX-License-Identifier: GPL-3.0-or-later
// play: whole games with every nation on the computer, one JSON line per game turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BotPlay.h"
#include "BotProcess.h"
#include "Commands.h"
#include "InfantryWall.h"
#include "NetworkPlay.h"
#include "PlayLines.h"
#include "PlayOptions.h"
#include "ScratchFolder.h"
#include "drivers/AutoPlay.h"
#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

// Plays a series of games by computer players, with chosen nations handed to a stronger level, a
// test opponent or an outside bot, and prints JSON lines as the games go on. CmdPlay first passes
// network play on to CmdPlayNetwork; otherwise ParseArgs fills three option structs and checks
// them against each other. One TAutoPlayOptions and one bot process then serve the whole series,
// while the seed, hooks and timings are set anew for each game. The hooks print turn lines,
// collect times and save the game during PlayComputerGame; the end line, the bot's notice and the
// timings follow after it returns. The first failure ends the series.
constexpr const char* PlayUsage =
    "usage: vexor-sim play --seed N [--games G] [--turns T] [--setup FILE.VXS] [--load FILE.VXG]\n"
    "                      [--save FILE.VXG] [--ffa] [--randomness R] [--production P] [--timing]\n"
    "                      [--hard NAT,...|all] [--expert NAT,...|all] [--threads T]\n"
    "                      [--bot NAT,... --bot-command CMD [--bot-turn-s S]]\n";

// The nations an outside program plays, and how to start it.
struct TBotOptions {
  std::vector<TNation> Nations;
  std::string Command;
  // Kept apart from Nations so that ParseArgs can tell that --bot and --bot-command were not given
  // together.
  bool Named = false;  // --bot was given
  std::optional<double> TurnSeconds;
};

// Three outcomes: nullopt when the option is not one of these, so the caller can try the next
// parser; "" when it was taken; else the error text.
std::optional<std::string> ParseBotOption(const std::string& option, const TOptionValue& value, TBotOptions& bot) {
  std::string text, bad;
  if (option == "--bot") {
    bot.Named = true;
    if (!value(text) || !ParseNations(text, bot.Nations, bad) || bot.Nations.empty())
      return "--bot needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)";
    return "";
  }
  if (option == "--bot-command") {
    if (!value(text) || text.empty()) return "--bot-command needs the command that starts the bot";
    bot.Command = text;
    return "";
  }
  if (option == "--bot-turn-s") {
    double s = 0;
    // Written as a negated range so that a NaN, for which every comparison is false, is refused as
    // well.
    if (!value(text) || !ParseNumber(text, s) || !(s > 0 && s <= 86400))
      return "--bot-turn-s needs a number of seconds above 0, at most 86400";
    bot.TurnSeconds = s;
    return "";
  }
  return std::nullopt;
}

// The levels and opponents of play's own options.
struct TLevelArgs {
  // These decide whether the end and timing lines carry the fields for a level; the lists below
  // decide who plays it.
  bool HardGiven = false, ExpertGiven = false;
  std::vector<TNation> Hard, Expert;
  int Threads = 0;            // the Expert computer's; 0 the cores, at most 8
  std::vector<TNation> Wall;  // played by the infantry wall, a test opponent
};

// "all", "axis", "allies" or nation codes.
bool ParseNationSet(const std::string& text, std::vector<TNation>& nations, std::string& bad) {
  const auto side = [&](bool axis) {
    nations.clear();
    for (int n = 0; n < NationCount; ++n)
      if (axis == (n == nNaziGermany || n == nJapanOld || n == nItaly)) nations.push_back(static_cast<TNation>(n));
    return true;
  };
  if (text == "all") {
    nations.clear();
    for (int n = 0; n < NationCount; ++n) nations.push_back(static_cast<TNation>(n));
    return true;
  }
  if (text == "axis") return side(true);
  if (text == "allies") return side(false);
  return ParseNations(text, nations, bad);
}

// Same three outcomes as ParseBotOption. The nation options share one path, and the reference
// below picks the list to fill.
std::optional<std::string> ParseLevelOption(const std::string& option, const TOptionValue& value, TLevelArgs& args) {
  std::string text, bad;
  if (option == "--threads") {
    if (!value(text) || !ParseNumber(text, args.Threads) || args.Threads < 1 || args.Threads > 256)
      return "--threads needs a whole number from 1 to 256";
    return "";
  }
  // This must come before the list is chosen, because the choice treats whatever is neither --hard
  // nor --expert as the wall's option.
  if (option != "--hard" && option != "--expert" && option != "--infantry-wall") return std::nullopt;
  std::vector<TNation>& nations = option == "--hard" ? args.Hard : option == "--expert" ? args.Expert : args.Wall;
  if (!value(text)) return option + " needs nation codes (USA UK FRA RUS GER JAP IT) or all";
  if (!ParseNationSet(text, nations, bad))
    return option + ": \"" + bad + "\" is not a nation code (USA UK FRA RUS GER JAP IT) or all";
  if (option == "--hard") args.HardGiven = true;
  if (option == "--expert") args.ExpertGiven = true;
  return "";
}

// Sorts a copy by enum value, so the output does not depend on the order typed: "GER,USA" and
// "USA,GER" print the same array.
nlohmann::ordered_json Codes(const std::vector<TNation>& nations) {
  std::vector<TNation> sorted = nations;
  std::sort(sorted.begin(), sorted.end());
  nlohmann::ordered_json codes = nlohmann::ordered_json::array();
  for (TNation n : sorted) codes.push_back(NationCode(n));
  return codes;
}

// "" when the arguments parse, else why not.
std::string ParseArgs(int argc, char* argv[], TPlayOptions& args, TLevelArgs& levels, TBotOptions& bot) {
  // Offers an option to the bot parser first, then to the level parser. nullopt from both tells
  // ParsePlayOptions that it is not one of play's own.
  const TOwnOption own = [&](const std::string& option, const TOptionValue& value) {
    if (std::optional<std::string> parsed = ParseBotOption(option, value, bot)) return parsed;
    return ParseLevelOption(option, value, levels);
  };
  if (std::string error = ParsePlayOptions(argc, argv, args, own); !error.empty()) return error;
  // True when exactly one of the two was given.
  if (bot.Named != !bot.Command.empty()) return "--bot and --bot-command go together";
  if (bot.TurnSeconds && !bot.Named) return "--bot-turn-s is for play with a bot: --bot and --bot-command are required";
  // Each nation has one player: the options that name nations may not share one.
  const std::pair<const char*, const std::vector<TNation>*> named[] = {{"--bot", &bot.Nations},
                                                                       {"--hard", &levels.Hard},
                                                                       {"--expert", &levels.Expert},
                                                                       {"--infantry-wall", &levels.Wall}};
  // Compares each pair of lists once and reports the first nation shared. "--hard all --expert
  // GER" gives "--hard and --expert both name GER".
  for (size_t a = 0; a < std::size(named); ++a)
    for (size_t b = a + 1; b < std::size(named); ++b)
      for (TNation n : *named[a].second)
        if (std::find(named[b].second->begin(), named[b].second->end(), n) != named[b].second->end())
          return std::string(named[a].first) + " and " + named[b].first + " both name " + NationCode(n);
  if (!args.Load.empty() && args.NewGameOptions())
    return "--load plays on a saved game as it is: --setup, --ffa, --randomness and --production are for new games";
  return "";
}

// Game g of several goes to FILE-g.VXG; a single game to FILE itself.
std::string SavePath(const std::string& path, int game, int games) {
  if (games == 1) return path;
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(game) + p.extension().string())).string();
}

}  // namespace

int CmdPlay(int argc, char* argv[]) {
  // --network and its options: one of several programs sharing a game (NetworkPlay.cpp).
  if (IsNetworkPlay(argc, argv)) return CmdPlayNetwork(argc, argv);
  TPlayOptions args;
  TLevelArgs levels;
  TBotOptions bot;
  if (const std::string error = ParseArgs(argc, argv, args, levels, bot); !error.empty()) {
    std::cerr << "vexor-sim play: " << error << '\n' << PlayUsage;
    return ExitUsage;
  }
  const TScratchFolder scratch("vexor-sim-play-");
  const std::string highScores = scratch.HighScoreFile();
  if (highScores.empty()) return ExitFailed;
  TAutoPlayOptions options;
  options.Turns = args.Turns;
  options.FreeForAll = args.FreeForAll;
  // The New Game Options bars: randomness in tenths, production in hundredths.
  if (args.Randomness) options.RandomnessPosition = static_cast<int>(std::lround(*args.Randomness * 10));
  // lround, not a cast: 0.29 * 100 comes out just below 29 in binary and a cast would cut it to
  // 28. An option not given leaves the default position in place.
  if (args.Production) options.ProductionPosition = static_cast<int>(std::lround(*args.Production * 100));
  options.SetupFile = args.Setup;
  options.LoadFile = args.Load;
  options.RulesPath = FindDataFile("RULES.TXT");
  options.Paths.HighScoreFile = highScores;
  for (TNation n : levels.Hard) options.Levels[static_cast<size_t>(n)] = TComputerLevel::Hard;
  for (TNation n : levels.Expert) options.Levels[static_cast<size_t>(n)] = TComputerLevel::Expert;
  options.ExpertThreads = levels.Threads;
  for (TNation n : levels.Wall) options.StandIn[static_cast<size_t>(n)] = true;
  // The factory is set only when a nation needs it, and makes a new wall on each call.
  if (!levels.Wall.empty()) options.MakeStandIn = [](TGame&) { return std::make_unique<TInfantryWall>(); };
  // A bot's nations are marked as people; MakePerson, set in the loop below, supplies the seat
  // that connects them to the bot.
  for (TNation n : bot.Nations) options.People[static_cast<size_t>(n)] = true;

  // Outside the game loop, so the bot is started once and stays the same program for the whole
  // series.
  TBotProcess process;
  TBotLimits limits;
  limits.SilenceMs = BotTimeout();
  // A tiny limit such as 0.0004 s would round to 0 ms and is raised to 1. The largest one allowed,
  // 86400 s, is 86,400,000 ms and fits an int.
  if (bot.TurnSeconds) limits.TurnMs = std::max(1, static_cast<int>(std::lround(*bot.TurnSeconds * 1000)));
  TBotPlayer player(process, limits);
  if (bot.Named) {
    if (const std::string error = process.Start(bot.Command, limits.SilenceMs); !error.empty()) {
      std::cerr << "vexor-sim play: " << error << '\n';
      return ExitFailed;
    }
  }

  for (int game = 1; game <= args.Games; ++game) {
    // Consecutive seeds: with --seed 7 the games use 7, 8, 9, so game 3 can be repeated alone with
    // --seed 9.
    options.Seed = *args.Seed + static_cast<uint64_t>(game - 1);
    std::vector<double> times, hardTimes, expertTimes;
    // Carries the result of the save out of the GameEnded hook; it stays true when no save was
    // asked for.
    bool saved = true;
    TAutoPlayHooks hooks;
    hooks.GameTurnStarted = [&](const TGame& g) { std::cout << Line(TurnLine(game, g.State)) << std::endl; };
    hooks.NationTurnPlayed = [&](const TGame& g, double ms) {
      times.push_back(ms);
      // Reads the level through CurrentNation, so the hook relies on running while that is still
      // the nation that has just played.
      const TComputerLevel level = g.ComputerLevels[static_cast<size_t>(g.State.CurrentNation)];
      if (level == TComputerLevel::Hard) hardTimes.push_back(ms);
      if (level == TComputerLevel::Expert) expertTimes.push_back(ms);
    };
    // Set again for each game because it captures the loop's game number by reference.
    options.MakePerson = [&](TGame& g, THeadlessView& view) {
      return std::make_unique<TBotSeat>(player, g, view, game);
    };
    hooks.GameEnded = [&](TGame& g, const TAutoPlayResult&) {
      if (!args.Save.empty())
        saved = WriteFileAtomically(SavePath(args.Save, game, args.Games), EncodeSavedGame(g.State, g.World));
    };
    const TAutoPlayResult result = PlayComputerGame(options, hooks);
    if (result.End == TAutoPlayEnd::Failed) {
      std::cerr << "game " << game << ": " << result.Error << '\n';
      return ExitFailed;
    }
    nlohmann::ordered_json end = EndLine(game, AutoPlayEndName(result.End), result.Turns);
    if (levels.HardGiven) end["hard"] = Codes(levels.Hard);
    if (levels.ExpertGiven) end["expert"] = Codes(levels.Expert);
    std::cout << Line(end) << std::endl;
    if (bot.Named) {
      try {
        // A bot that fails at this point still ends the command with an error, though the game's
        // end line is already out.
        player.GameOver(game, AutoPlayEndName(result.End));
      } catch (const EBotFailed& e) {
        std::cerr << "game " << game << ": " << e.what() << '\n';
        return ExitFailed;
      }
    }
    if (args.Timing) {
      nlohmann::ordered_json timing = TimingLine(game, times);
      // TimingLine is called again just for its summary of the times, which goes into the same
      // line under another key.
      if (levels.HardGiven) timing["hardTurnMs"] = TimingLine(game, hardTimes)["nationTurnMs"];
      if (levels.ExpertGiven) timing["expertTurnMs"] = TimingLine(game, expertTimes)["nationTurnMs"];
      std::cout << Line(timing) << std::endl;
    }
    // Checked after the output, so a failed save does not hide how the game ended, but no further
    // game is played.
    if (!saved) {
      std::cerr << "Save data failed!\n";
      return ExitFailed;
    }
  }
  // Reached only when the whole series has succeeded; the error paths above return without it.
  if (bot.Named) process.Finish();
  return ExitOk;
}

}  // namespace vexor
