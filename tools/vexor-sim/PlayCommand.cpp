// play: whole games with every nation on the computer, one JSON line per game turn.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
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

constexpr const char* PlayUsage =
    "usage: vexor-sim play --seed N [--games G] [--turns T] [--setup FILE.VXS] [--load FILE.VXG]\n"
    "                      [--save FILE.VXG] [--ffa] [--randomness R] [--production P] [--timing]\n";

// "" when the arguments parse, else why not.
std::string ParseArgs(int argc, char* argv[], TPlayOptions& args) {
  if (std::string error = ParsePlayOptions(argc, argv, args); !error.empty()) return error;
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
  if (const std::string error = ParseArgs(argc, argv, args); !error.empty()) {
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
  if (args.Production) options.ProductionPosition = static_cast<int>(std::lround(*args.Production * 100));
  options.SetupFile = args.Setup;
  options.LoadFile = args.Load;
  options.RulesPath = FindDataFile("RULES.TXT");
  options.Paths.HighScoreFile = highScores;

  for (int game = 1; game <= args.Games; ++game) {
    options.Seed = *args.Seed + static_cast<uint64_t>(game - 1);
    std::vector<double> times;
    bool saved = true;
    TAutoPlayHooks hooks;
    hooks.GameTurnStarted = [&](const TGame& g) { std::cout << Line(TurnLine(game, g.State)) << std::endl; };
    hooks.NationTurnPlayed = [&](const TGame&, double ms) { times.push_back(ms); };
    hooks.GameEnded = [&](TGame& g, const TAutoPlayResult&) {
      if (!args.Save.empty())
        saved = WriteFileAtomically(SavePath(args.Save, game, args.Games), EncodeSavedGame(g.State, g.World));
    };
    const TAutoPlayResult result = PlayComputerGame(options, hooks);
    if (result.End == TAutoPlayEnd::Failed) {
      std::cerr << "game " << game << ": " << result.Error << '\n';
      return ExitFailed;
    }
    std::cout << Line(EndLine(game, AutoPlayEndName(result.End), result.Turns)) << std::endl;
    if (args.Timing) std::cout << Line(TimingLine(game, times)) << std::endl;
    if (!saved) {
      std::cerr << "Save data failed!\n";
      return ExitFailed;
    }
  }
  return ExitOk;
}

}  // namespace vexor
