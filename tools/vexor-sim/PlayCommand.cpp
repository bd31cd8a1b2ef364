// play: whole games with every nation on the computer, one JSON line per game turn.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "NetworkPlay.h"
#include "computer/AutoPlay.h"
#include "flow/Calendar.h"
#include "flow/Victory.h"
#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

constexpr const char* PlayUsage =
    "usage: vexor-sim play --seed N [--games G] [--turns T] [--setup FILE.VXS] [--load FILE.VXG]\n"
    "                      [--save FILE.VXG] [--ffa] [--randomness R] [--production P] [--timing]\n";

struct TPlayArgs {
  std::optional<uint64_t> Seed;
  int Games = 1;
  int Turns = 100;
  std::string Setup, Load, Save;
  bool FreeForAll = false;
  std::optional<double> Randomness, Production;
  bool Timing = false;
};

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value);
  return !text.empty() && ec == std::errc() && ptr == last;
}

// "" when the arguments parse, else why not.
std::string ParseArgs(int argc, char* argv[], TPlayArgs& args) {
  for (int i = 0; i < argc; ++i) {
    const std::string option = argv[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (option == "--ffa") {
      args.FreeForAll = true;
    } else if (option == "--timing") {
      args.Timing = true;
    } else if (option == "--seed") {
      uint64_t seed = 0;
      if (!value(text) || !ParseNumber(text, seed)) return "--seed needs a whole number of 0 or more";
      args.Seed = seed;
    } else if (option == "--games") {
      if (!value(text) || !ParseNumber(text, args.Games) || args.Games < 1) return "--games needs a whole number of 1 or more";
    } else if (option == "--turns") {
      if (!value(text) || !ParseNumber(text, args.Turns) || args.Turns < 1 || args.Turns > INT16_MAX)
        return "--turns needs a whole number from 1 to 32767";
    } else if (option == "--randomness") {
      double r = 0;
      if (!value(text) || !ParseNumber(text, r) || !(r >= 0 && r <= 20)) return "--randomness needs a number from 0 to 20";
      args.Randomness = r;
    } else if (option == "--production") {
      double p = 0;
      if (!value(text) || !ParseNumber(text, p) || !(p >= 0.01 && p <= 5)) return "--production needs a number from 0.01 to 5";
      args.Production = p;
    } else if (option == "--setup" || option == "--load" || option == "--save") {
      if (!value(text) || text.empty()) return option + " needs a file";
      (option == "--setup" ? args.Setup : option == "--load" ? args.Load : args.Save) = text;
    } else {
      return "unknown option \"" + option + "\"";
    }
  }
  if (!args.Seed) return "--seed is required";
  if (!args.Load.empty() && (!args.Setup.empty() || args.FreeForAll || args.Randomness || args.Production))
    return "--load plays on a saved game as it is: --setup, --ffa, --randomness and --production are for new games";
  return "";
}

std::string Line(const nlohmann::ordered_json& j) { return j.dump(); }

nlohmann::ordered_json TurnLine(int game, const TGame& g) {
  const TGameState& gs = g.State;
  THistoryRecord held{};
  if (!gs.ValueHistory.empty()) held = gs.ValueHistory.back();
  nlohmann::ordered_json resources = nlohmann::ordered_json::array();
  for (const TNationState& n : gs.Nations) resources.push_back(n.Resources.Value());
  return {{"game", game},
          {"turn", gs.Turn},
          {"season", SeasonName(gs.Turn)},
          {"year", EventYear(gs.Turn)},
          {"event", gs.CurrentEvent},
          {"held", held},
          {"axis", held[nNaziGermany] + held[nJapanOld] + held[nItaly]},
          // With the victory test off (Free-For-All, play after a victory) nothing is decided.
          {"status", gs.VictoryCheckOff ? VictoryUndecided : VictoryStatus(gs)},
          {"resources", resources}};
}

double Rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

nlohmann::ordered_json TimingLine(int game, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto rank = [&](double p) {
    if (ms.empty()) return 0.0;
    const size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
    return Rounded(ms[std::clamp<size_t>(k, 1, ms.size()) - 1]);
  };
  return {{"game", game},
          {"nationTurnMs", {{"p50", rank(0.50)}, {"p99", rank(0.99)}, {"max", ms.empty() ? 0.0 : Rounded(ms.back())}}}};
}

// Game g of several goes to FILE-g.VXG; a single game to FILE itself.
std::string SavePath(const std::string& path, int game, int games) {
  if (games == 1) return path;
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(game) + p.extension().string())).string();
}

// A private folder for the high scores that victories record, removed at the end, so
// simulated games never touch the player's gallery.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "vexor-sim-play-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data())) Path = pattern;
  }
  ~TScratchFolder() {
    std::error_code ec;
    if (!Path.empty()) std::filesystem::remove_all(Path, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  std::string Path;
};

}  // namespace

int CmdPlay(int argc, char* argv[]) {
  // --network and its options: one of several programs sharing a game (NetworkPlay.cpp).
  if (IsNetworkPlay(argc, argv)) return CmdPlayNetwork(argc, argv);
  TPlayArgs args;
  if (const std::string error = ParseArgs(argc, argv, args); !error.empty()) {
    std::cerr << "vexor-sim play: " << error << '\n' << PlayUsage;
    return ExitUsage;
  }
  TScratchFolder scratch;
  if (scratch.Path.empty()) {
    std::cerr << "vexor-sim play: no folder for the high scores of simulated games\n";
    return ExitFailed;
  }
  TAutoPlayOptions options;
  options.Turns = args.Turns;
  options.FreeForAll = args.FreeForAll;
  // The New Game Options bars: randomness in tenths, production in hundredths.
  if (args.Randomness) options.RandomnessPosition = static_cast<int>(std::lround(*args.Randomness * 10));
  if (args.Production) options.ProductionPosition = static_cast<int>(std::lround(*args.Production * 100));
  options.SetupFile = args.Setup;
  options.LoadFile = args.Load;
  options.RulesPath = FindDataFile("RULES.TXT");
  options.Paths.HighScoreFile = scratch.Path + "/HISCORE.TXT";

  for (int game = 1; game <= args.Games; ++game) {
    options.Seed = *args.Seed + static_cast<uint64_t>(game - 1);
    std::vector<double> times;
    bool saved = true;
    TAutoPlayHooks hooks;
    hooks.GameTurnStarted = [&](const TGame& g) { std::cout << Line(TurnLine(game, g)) << std::endl; };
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
    std::cout << Line({{"game", game}, {"end", AutoPlayEndName(result.End)}, {"turns", result.Turns}}) << std::endl;
    if (args.Timing) std::cout << Line(TimingLine(game, times)) << std::endl;
    if (!saved) {
      std::cerr << "Save data failed!\n";
      return ExitFailed;
    }
  }
  return ExitOk;
}

}  // namespace vexor
