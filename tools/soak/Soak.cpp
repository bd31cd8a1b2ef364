// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-soak: thousands of all-computer games with random seeds and settings, in parallel
// worker processes, each game checked after every nation turn and saved, reloaded and
// compared every ten game turns; a summary at the end, and the seed of any failure.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/AutoPlay.h"
#include "drivers/HeadlessView.h"
#include "model/Position.h"
#include "model/ProgramDirectory.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

constexpr const char* Usage =
    "usage: vexor-soak [--games N] [--jobs J] [--seed S] [--turns T] [--game-seed X]\n"
    "  plays N games (default 2000) over J worker processes (default: the cores), game i with\n"
    "  seed S + i (S from the clock unless given); --game-seed plays that one game again.\n";

constexpr int SaveEvery = 10;          // game turns between a save and its reload
constexpr unsigned GameSeconds = 600;  // a game that takes longer has hung

struct TArgs {
  int Games = 2000;
  int Jobs = 0;
  std::optional<uint64_t> Seed, GameSeed;
  int Turns = 100;
};

template <typename T>
bool Number(const char* text, T& value) {
  const std::string s = text;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

// One game's settings, drawn from its seed: Free-For-All on or off, randomness 0..20 and
// production 0.01..5.00, the ranges of the New Game Options bars.
struct TSettings {
  bool FreeForAll = false;
  int Randomness = 50;   // tenths
  int Production = 100;  // hundredths
};

TSettings SettingsOf(uint64_t seed) {
  std::mt19937_64 draw(seed ^ 0x9e3779b97f4a7c15ULL);
  TSettings s;
  s.FreeForAll = std::uniform_int_distribution<int>(0, 1)(draw) == 1;
  s.Randomness = std::uniform_int_distribution<int>(0, 200)(draw);
  s.Production = std::uniform_int_distribution<int>(1, 500)(draw);
  return s;
}

struct TGameResult {
  uint64_t Seed = 0;
  std::string End = "failed";
  int Turns = 0;
  int Saves = 0;
  double Seconds = 0;
  std::string Error;
};

// Saves the game to path and reads it back over a copy of its position; "" when the file
// gives back the position it was written from. Read into a fresh game too, the file is
// written again byte for byte, so nothing it holds is left unread.
std::string SaveAndReload(const TGame& game, const std::string& path) {
  THeadlessView view;
  if (!SaveGame(path, game.State, game.World, view)) return "Save data failed!";
  std::string failed = "the game saved in game turn " + std::to_string(game.State.Turn) + ": Load data failed!";
  const TPosition saved = game.Position();
  TGameState loaded = game.State;
  TWorld zones;
  SetPosition(saved, loaded, zones);
  if (!LoadGame(path, loaded, zones, view)) return failed;
  if (!(PositionOf(loaded, zones) == saved)) return "the reloaded position differs from the position saved";
  TGameState fresh;
  TWorld freshZones;
  if (!LoadGame(path, fresh, freshZones, view)) return failed;
  if (EncodeSavedGame(fresh, freshZones) != EncodeSavedGame(game.State, game.World))
    return "a fresh game reads the file otherwise than it was written";
  return "";
}

// Plays one game to its end or the turn limit in stretches of ten game turns: after each
// the game is saved, reloaded and compared, and the next stretch plays on from the file.
TGameResult PlayGame(uint64_t seed, int turns, const std::string& folder) {
  const auto start = std::chrono::steady_clock::now();
  const TSettings settings = SettingsOf(seed);
  const std::string file = folder + "SOAK.VXG";
  TGameResult result;
  result.Seed = seed;
  TAutoPlayOptions options;
  options.Seed = seed;
  options.FreeForAll = settings.FreeForAll;
  options.RandomnessPosition = settings.Randomness;
  options.ProductionPosition = settings.Production;
  options.RulesPath = FindDataFile("RULES.TXT");
  options.Paths.HighScoreFile = folder + "HISCORE.TXT";
  options.CheckSoundness = true;  // the invariants after every nation turn

  for (int limit = SaveEvery;; limit += SaveEvery) {
    options.Turns = std::min(limit, turns);
    std::string saveError;
    TAutoPlayHooks hooks;
    hooks.GameEnded = [&](TGame& game, const TAutoPlayResult& r) {
      if (r.End == TAutoPlayEnd::Turns && game.State.Turn < turns) saveError = SaveAndReload(game, file);
    };
    const TAutoPlayResult r = PlayComputerGame(options, hooks);
    result.Turns = r.Turns;
    if (r.End == TAutoPlayEnd::Failed) {
      result.Error = r.Error;
      break;
    }
    if (!saveError.empty()) {
      result.Error = saveError;
      break;
    }
    if (r.End != TAutoPlayEnd::Turns || options.Turns >= turns) {
      result.End = AutoPlayEndName(r.End);
      break;
    }
    ++result.Saves;
    options.LoadFile = file;  // the next stretch: the reloaded game
  }
  result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

std::string Line(const TGameResult& r) {
  const TSettings s = SettingsOf(r.Seed);
  std::ostringstream out;
  out << "seed=" << r.Seed << " ffa=" << s.FreeForAll << " randomness=" << s.Randomness / 10.0
      << " production=" << s.Production / 100.0 << " end=" << r.End << " turns=" << r.Turns << " saves=" << r.Saves
      << " seconds=" << r.Seconds;
  if (!r.Error.empty()) out << " error=" << r.Error;
  return out.str();
}

bool Parse(int argc, char* argv[], TArgs& args) {
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = value != nullptr;
    if (option == "--games") {
      ok = ok && Number(value, args.Games) && args.Games >= 1;
    } else if (option == "--jobs") {
      ok = ok && Number(value, args.Jobs) && args.Jobs >= 1;
    } else if (option == "--turns") {
      ok = ok && Number(value, args.Turns) && args.Turns >= 1 && args.Turns <= 1000;
    } else if (option == "--seed" || option == "--game-seed") {
      uint64_t seed = 0;
      ok = ok && Number(value, seed);
      (option == "--seed" ? args.Seed : args.GameSeed) = seed;
    } else {
      ok = false;
    }
    if (!ok) return false;
  }
  return true;
}

// A worker: games first, first + step, ... each one line in its results file, a "start"
// line before each so that a crash names its game.
int Worker(const TArgs& args, uint64_t base, int first, int step, const std::string& folder) {
  std::ofstream out(folder + "results.txt");
  for (int i = first; i < args.Games; i += step) {
    const uint64_t seed = base + static_cast<uint64_t>(i);
    out << "start seed=" << seed << std::endl;
    ::alarm(GameSeconds);
    const TGameResult r = PlayGame(seed, args.Turns, folder);
    ::alarm(0);
    out << Line(r) << std::endl;
  }
  return 0;
}

std::string Field(const std::string& line, const std::string& name) {
  const size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 2;
  if (name == "error") return line.substr(from);
  return line.substr(from, line.find(' ', from) - from);
}

}  // namespace
}  // namespace vexor

int main(int argc, char* argv[]) {
  using namespace vexor;
  TArgs args;
  if (!Parse(argc, argv, args)) {
    std::cerr << Usage;
    return 2;
  }
  std::error_code ec;
  std::string root = (std::filesystem::temp_directory_path(ec) / "vexor-soak-XXXXXX").string();
  if (ec || !::mkdtemp(root.data())) {
    std::cerr << "vexor-soak: no scratch folder\n";
    return 1;
  }
  root += "/";

  if (args.GameSeed) {
    const TGameResult r = PlayGame(*args.GameSeed, args.Turns, root);
    std::cout << Line(r) << '\n';
    std::filesystem::remove_all(root, ec);
    return r.Error.empty() ? 0 : 1;
  }

  const uint64_t base =
      args.Seed ? *args.Seed
                : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ULL;
  const int jobs =
      std::min(args.Games, args.Jobs > 0 ? args.Jobs : std::max(1, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN))));
  std::cout << "vexor-soak: " << args.Games << " games of at most " << args.Turns << " game turns, seeds " << base
            << ".." << base + static_cast<uint64_t>(args.Games) - 1 << ", " << jobs << " workers" << std::endl;
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> workers;
  for (int k = 0; k < jobs; ++k) {
    const std::string folder = root + "worker-" + std::to_string(k) + "/";
    std::filesystem::create_directories(folder, ec);
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int rc = Worker(args, base, k, jobs, folder);
      std::cout.flush();
      // A normal exit, so that LeakSanitizer looks at the worker's games too.
      std::exit(rc);
    }
    if (pid < 0) {
      std::cerr << "vexor-soak: fork failed\n";
      return 1;
    }
    workers.push_back(pid);
  }

  std::map<std::string, int> ends;
  int played = 0, saves = 0;
  std::string longest, longestWon;
  int longestTurns = -1, longestWonTurns = -1;
  double gameSeconds = 0;
  std::vector<std::string> failures;
  for (int k = 0; k < jobs; ++k) {
    int status = 0;
    ::waitpid(workers[k], &status, 0);
    std::ifstream in(root + "worker-" + std::to_string(k) + "/results.txt");
    std::string line, pending;
    while (std::getline(in, line)) {
      if (line.rfind("start ", 0) == 0) {
        pending = line.substr(6);
        continue;
      }
      pending.clear();
      ++played;
      ++ends[Field(line, "end")];
      saves += std::stoi(Field(line, "saves"));
      gameSeconds += std::stod(Field(line, "seconds"));
      const int t = std::stoi(Field(line, "turns"));
      if (t > longestTurns) {
        longestTurns = t;
        longest = line;
      }
      const std::string end = Field(line, "end");
      if ((end == "allies" || end == "axis") && t > longestWonTurns) {
        longestWonTurns = t;
        longestWon = line;
      }
      if (!Field(line, "error").empty()) failures.push_back(line);
    }
    // A worker that died mid-game (a sanitizer report, a crash, a hang) names that game.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !pending.empty()) {
      std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                            : "exit " + std::to_string(WEXITSTATUS(status));
      std::ostringstream failure;
      failure << pending << " error=worker " << k << " died (" << how << ")";
      failures.push_back(failure.str());
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::cout << "games played: " << played << " of " << args.Games << '\n'
            << "victories: allies " << ends["allies"] << ", axis " << ends["axis"] << "; at the turn limit "
            << ends["turns"] << "; failed " << ends["failed"] << '\n'
            << "saves reloaded and compared: " << saves << '\n'
            << "longest game: " << longest << '\n'
            << "longest game won: " << longestWon << '\n'
            << "time: " << wall << " s wall, " << gameSeconds << " s of games\n";
  for (const std::string& f : failures) std::cout << "FAILURE: " << f << '\n';
  std::cout << (failures.empty() ? "soak passed" : "soak FAILED") << std::endl;
  if (failures.empty())
    std::filesystem::remove_all(root, ec);
  else
    std::cout << "worker folders kept in " << root << '\n';
  return failures.empty() ? 0 : 1;
}
