// play: whole games with every nation on the computer, one JSON line per game turn.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "BotPlay.h"
#include "BotProcess.h"
#include "Commands.h"
#include "NetworkPlay.h"
#include "PlayLines.h"
#include "PlayOptions.h"
#include "ScratchFolder.h"
#include "computer/AutoPlay.h"
#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

constexpr const char* PlayUsage =
    "usage: vexor-sim play --seed N [--games G] [--turns T] [--setup FILE.VXS] [--load FILE.VXG]\n"
    "                      [--save FILE.VXG] [--ffa] [--randomness R] [--production P] [--timing]\n"
    "                      [--bot NAT,... --bot-command CMD]\n";

constexpr int BotTimeoutMs = 10000;

// The nations an outside program plays, and how to start it.
struct TBotOptions {
  std::array<bool, NationCount> Nations{};
  std::string Command;
  bool Named = false;  // --bot was given
};

// The silence a bot is allowed; tests shorten it through the environment.
int BotTimeout() {
  int ms = 0;
  const char* text = std::getenv("VEXOR_SIM_BOT_TIMEOUT_MS");
  return text && ParseNumber(std::string(text), ms) && ms > 0 ? ms : BotTimeoutMs;
}

// "" when the arguments parse, else why not.
std::string ParseArgs(int argc, char* argv[], TPlayOptions& args, TBotOptions& bot) {
  const TOwnOption own = [&](const std::string& option, const TOptionValue& value) -> std::optional<std::string> {
    std::string text;
    if (option == "--bot") {
      if (!value(text)) return "--bot needs nation codes separated by commas (USA UK FRA RUS GER JAP IT)";
      bot.Named = true;
      return ParseBotNations(text, bot.Nations);
    }
    if (option == "--bot-command") {
      if (!value(text) || text.empty()) return "--bot-command needs the command that starts the bot";
      bot.Command = text;
      return "";
    }
    return std::nullopt;
  };
  if (std::string error = ParsePlayOptions(argc, argv, args, own); !error.empty()) return error;
  if (bot.Named != !bot.Command.empty()) return "--bot and --bot-command go together";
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
  TBotOptions bot;
  if (const std::string error = ParseArgs(argc, argv, args, bot); !error.empty()) {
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
  options.People = bot.Nations;

  TBotProcess process;
  TBotPlayer player(process);
  if (bot.Named) {
    if (const std::string error = process.Start(bot.Command, BotTimeout()); !error.empty()) {
      std::cerr << "vexor-sim play: " << error << '\n';
      return ExitFailed;
    }
  }

  for (int game = 1; game <= args.Games; ++game) {
    options.Seed = *args.Seed + static_cast<uint64_t>(game - 1);
    std::vector<double> times;
    bool saved = true;
    TAutoPlayHooks hooks;
    hooks.GameTurnStarted = [&](const TGame& g) { std::cout << Line(TurnLine(game, g.State)) << std::endl; };
    hooks.NationTurnPlayed = [&](const TGame&, double ms) { times.push_back(ms); };
    hooks.PersonTurn = [&](TGame& g, THeadlessView& view) { player.PlayTurn(g, view, game); };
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
    if (bot.Named) {
      try {
        player.GameOver(game, AutoPlayEndName(result.End));
      } catch (const EBotFailed& e) {
        std::cerr << "game " << game << ": " << e.what() << '\n';
        return ExitFailed;
      }
    }
    if (args.Timing) std::cout << Line(TimingLine(game, times)) << std::endl;
    if (!saved) {
      std::cerr << "Save data failed!\n";
      return ExitFailed;
    }
  }
  if (bot.Named) process.Finish();
  return ExitOk;
}

}  // namespace vexor
