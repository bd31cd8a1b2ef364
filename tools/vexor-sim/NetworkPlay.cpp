// SPDX-License-Identifier: GPL-3.0-or-later
// play --network: this program plays its nations of a game shared through one saved-game
// file, all by the computer, writes the file when each of its turns ends and waits for it
// otherwise. One line per game turn whose end it sees, then the end line.
#include "NetworkPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "PlayLines.h"
#include "PlayOptions.h"
#include "PrintableText.h"
#include "ScratchFolder.h"
#include "computer/ComputerPlayer.h"
#include "drivers/AutoPlay.h"
#include "flow/Game.h"
#include "flow/Invariants.h"
#include "flow/Network.h"
#include "flow/NetworkWait.h"
#include "flow/NewGame.h"
#include "flow/Victory.h"
#include "model/Messages.h"
#include "model/ProgramDirectory.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

constexpr const char* NetworkUsage =
    "usage: vexor-sim play --seed N --network FILE --local NAT,... [--players NAT,...] [--join]\n"
    "                      [--wait-s S] [--turns T] [--setup FILE.VXS] [--save FILE.VXG] [--ffa]\n"
    "                      [--randomness R] [--production P] [--timing]\n";

const std::string SaveFailed = "Save data failed!";
const std::string LoadFailed = "Load data failed!";

// The shared options of play and those of network play.
struct TNetworkArgs : TPlayOptions {
  std::string File;
  std::optional<std::vector<TNation>> Local, Players;
  bool Join = false;
  double WaitSeconds = 60;
};

bool IsNetworkOption(const std::string& option) {
  return option == "--network" || option == "--local" || option == "--players" || option == "--join" ||
         option == "--wait-s";
}

bool Has(const std::vector<TNation>& nations, TNation n) {
  return std::find(nations.begin(), nations.end(), n) != nations.end();
}

std::string Codes(std::vector<TNation> nations) {
  std::sort(nations.begin(), nations.end());
  std::string text;
  for (TNation n : nations) text += (text.empty() ? "" : ",") + std::string(NationCode(n));
  return text;
}

// One option of network play: nullopt when option is none of them, "" when it parses,
// else why not.
std::optional<std::string> ParseNetworkOption(const std::string& option, const TOptionValue& value,
                                              TNetworkArgs& args) {
  std::string text;
  if (option == "--join") {
    args.Join = true;
  } else if (option == "--network") {
    if (!value(text) || text.empty()) return "--network needs a file";
    args.File = text;
  } else if (option == "--local" || option == "--players") {
    std::vector<TNation> nations;
    std::string bad;
    if (!value(text)) return option + " needs nation codes (USA UK FRA RUS GER JAP IT)";
    if (!ParseNations(text, nations, bad))
      return option + ": \"" + bad + "\" is not a nation code (USA UK FRA RUS GER JAP IT)";
    (option == "--local" ? args.Local : args.Players) = nations;
  } else if (option == "--wait-s") {
    double s = 0;
    if (!value(text) || !ParseNumber(text, s) || !(s > 0 && s <= 86400))
      return "--wait-s needs a number of seconds above 0";
    args.WaitSeconds = s;
  } else {
    return std::nullopt;
  }
  return "";
}

// "" when the arguments parse, else why not.
std::string ParseArgs(int argc, char* argv[], TNetworkArgs& args) {
  const auto own = [&](const std::string& option, const TOptionValue& value) {
    return ParseNetworkOption(option, value, args);
  };
  if (std::string error = ParsePlayOptions(argc, argv, args, own); !error.empty()) return error;
  if (args.File.empty())
    return "--local, --players, --join and --wait-s are for network play: --network FILE is required";
  if (!args.Local) return "--local is required in network play";
  if (args.Games != 1) return "network play is one game: --games must be 1";
  if (!args.Load.empty()) return "--load is not for network play: --join loads the shared file";
  if (args.Join && args.NewGameOptions())
    return "--join plays the shared game as it is: --setup, --ffa, --randomness and --production are for new games";
  if (!args.Join) {
    if (!args.Players || args.Players->empty()) return "--players is required to begin a network game";
    for (TNation n : *args.Local)
      if (!Has(*args.Players, n)) return "--local " + std::string(NationCode(n)) + " is not one of --players";
  }
  return "";
}

// Fails the program with a message; its stderr text.
class EStop : public std::runtime_error {
 public:
  explicit EStop(const std::string& why) : std::runtime_error(why) {}
};

// Answers as the computer would (yes to every question except going on after a victory,
// no name for the high scores); plays the setup dialog with --local; starts the waiting.
class TNetworkSimView : public TGameView {
 public:
  TMsgResult ShowMessage(const std::string& text, TMsgKind, TMsgButtons buttons) override {
    // What the waiting tells the player (a refused file, a conflict copy) goes to stderr;
    // a failed load ends the program with its own line.
    if (Wait && Wait->Waiting() && text != LoadFailed) std::cerr << PrintableText(text) << std::endl;
    if (text == Message(TMsg::NoSetupFile)) SetupMissing = true;
    if (text == SaveFailed) SaveHasFailed = true;
    if (text == Message(TMsg::SelectANation) || text == Message(TMsg::NotAllNations)) Refusal = text;
    return ComputerAnswer(text, buttons);
  }
  bool InputText(const std::string&, const std::string&, std::string&) override { return false; }
  void PlaySound(const std::string&) override {}
  void Beep() override {}

  void RunComputerTurn(TGame& game, const std::function<void()>& playTurn) override {
    const auto start = std::chrono::steady_clock::now();
    playTurn();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Times.push_back(spent.count());
    if (const std::string error = CheckInvariants(game); !error.empty())
      throw EStop("game turn " + std::to_string(game.State.Turn) + ", after " + NationName(game.State.CurrentNation) +
                  "'s turn: " + error);
  }
  void ShowNetworkSetup(TGame& game) override { game.NetworkSetupOk(Selection); }
  void ShowNetworkWait(TGame&, TNation) override { Wait->Begin(); }

  TNetworkWait* Wait = nullptr;
  std::vector<TNation> Selection;
  std::vector<double> Times;
  bool SetupMissing = false;
  bool SaveHasFailed = false;
  std::string Refusal;
};

class TNetworkPlayer {
 public:
  TNetworkPlayer(const TNetworkArgs& args, const std::string& highScores)
      : Args(args), Game(View, *args.Seed), Computer(Game, FindDataFile("RULES.TXT")), Wait(Game) {
    Game.Paths.HighScoreFile = highScores;
    Game.Players.Computer(TComputerLevel::Standard) = &Computer;
    View.Wait = &Wait;
    View.Selection = *args.Local;
  }

  int Run() {
    if (Args.Join)
      Join();
    else
      Begin();
    Report(Game.State);
    if (Ended(Game.State)) return Finish("turns", Game.State.Turn);
    for (;;) {
      if (!Wait.Waiting()) throw EStop("the turn ended without the game being handed over");
      const TNetworkPoll poll = WaitForTurn();
      if (poll == TNetworkPoll::KeepWaiting) return Finish("turns", Wait.SeenFile()->Turn);
      if (poll == TNetworkPoll::LoadFailed) throw EStop(LoadFailed);
      Report(Game.State);
      if (poll == TNetworkPoll::GameEnded) return Finish(VictoryName(Game.State), Game.State.Turn);
      if (Ended(Game.State)) return Finish("turns", Game.State.Turn);
      PlayTurn();
      if (View.SaveHasFailed) throw EStop(SaveFailed);
      Report(Game.State);
      if (Game.State.GameOver) return Finish(VictoryName(Game.State), Game.State.Turn);
      if (Ended(Game.State)) return Finish("turns", Game.State.Turn);
    }
  }

 private:
  // The last game turn has been played: the file hands the next one over.
  bool Ended(const TGameState& gs) const { return gs.TurnStep == 1 && gs.Turn >= Args.Turns; }
  static const char* VictoryName(const TGameState& gs) { return VictoryStatus(gs) == sideAllies ? "allies" : "axis"; }

  void Begin() {
    TNewGameOptions options;
    for (int n = 0; n < NationCount; ++n) options.Computer[n] = !Has(*Args.Players, static_cast<TNation>(n));
    // The New Game Options bars: randomness in tenths, production in hundredths.
    if (Args.Randomness) options.RandomnessPosition.fill(static_cast<int>(std::lround(*Args.Randomness * 10)));
    if (Args.Production) options.ProductionPosition.fill(static_cast<int>(std::lround(*Args.Production * 100)));
    options.FreeForAll = Args.FreeForAll;
    options.SetupFile = Args.Setup;
    if (!Game.ApplyNewGameOptions(options)) throw EStop(Message(TMsg::NeedHuman));
    // The setup dialog would stay open; nothing is written for a refused choice.
    if (const auto refusal = NetworkSelectionRefusal(Game.State, *Args.Local)) throw EStop(Message(*refusal));
    if (!BeginNetworkGame(Game, Args.File) || View.SaveHasFailed) throw EStop(SaveFailed);
    if (View.SetupMissing) throw EStop(Message(TMsg::NoSetupFile));
  }

  void Join() {
    // A file caught while another program writes it is read again, as the waiting does;
    // one that is not there yet or still empty (the host is setting the game up) is waited
    // for as long as any turn.
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> retry(
        std::min<double>(Args.WaitSeconds, TNetworkWait::FailureShownAfter.count()));
    const std::chrono::duration<double> setup(Args.WaitSeconds);
    while (!Readable()) {
      const bool pending = !std::filesystem::exists(Args.File) || NetworkGameBeingSetUp(Args.File);
      if (std::chrono::steady_clock::now() - start >= (pending ? setup : retry)) break;
      std::this_thread::sleep_for(TNetworkWait::PollInterval);
    }
    if (!JoinNetworkGame(Game, Args.File)) throw EStop(LoadFailed);
    std::vector<TNation> people;
    for (int n = 0; n < NationCount; ++n)
      if (!Game.State.Nations[n].Computer) people.push_back(static_cast<TNation>(n));
    if (Args.Players && Codes(*Args.Players) != Codes(people))
      throw EStop("--players " + Codes(*Args.Players) + ": the shared game's player nations are " + Codes(people));
    for (TNation n : *Args.Local)
      if (!Has(people, n))
        throw EStop("--local " + std::string(NationCode(n)) + " is not a player nation of the shared game (" +
                    Codes(people) + ")");
    if (!View.Refusal.empty()) throw EStop(View.Refusal);
  }

  bool Readable() const {
    TGameState gs;
    return PeekSavedGame(Args.File, gs);
  }

  // Polls until the file hands this program a turn, fails, or shows the game's last game
  // turn ended elsewhere (KeepWaiting then). A wait longer than --wait-s stops the program.
  TNetworkPoll WaitForTurn() {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> limit(Args.WaitSeconds);
    for (;;) {
      const TNetworkPoll poll = Wait.Poll();
      if (poll != TNetworkPoll::KeepWaiting) return poll;
      if (const TGameState* seen = Wait.SeenFile()) {
        // Every game turn whose end passes by is reported, also those other programs play.
        Report(*seen);
        if (Ended(*seen)) return poll;
      }
      if (std::chrono::steady_clock::now() - start > limit) {
        std::ostringstream why;
        why << "no turn for this program within " << Args.WaitSeconds << " s (--wait-s)";
        throw EStop(why.str());
      }
      std::this_thread::sleep_for(TNetworkWait::PollInterval);
    }
  }

  // The turn the file has just handed over. A person's nation is played by the computer
  // too, and its turn ended as the person would; its flag stays a person's in the file.
  void PlayTurn() {
    const TNation nation = Game.State.CurrentNation;
    const bool person = !Game.State.Nations[nation].Computer;
    StartNetworkTurn(Game);
    if (!person || Game.State.GameOver) return;
    View.RunComputerTurn(Game, [&] {
      Game.State.Nations[nation].Computer = true;
      Computer.PlayTurn(Game, Game);
      Game.State.Nations[nation].Computer = false;
    });
    Game.Execute(cmd::EndTurn{});
  }

  // The game-turn line of the game as the shared file holds it when the game turn has
  // ended (or when the game ended at its start), once a game turn.
  void Report(const TGameState& gs) {
    if (gs.TurnStep != 1 || gs.Turn < 1 || gs.Turn <= LastTurn) return;
    LastTurn = gs.Turn;
    std::cout << Line(TurnLine(1, gs)) << std::endl;
  }

  int Finish(const std::string& end, int turns) {
    std::cout << Line(EndLine(1, end, turns)) << std::endl;
    if (Args.Timing) std::cout << Line(TimingLine(1, View.Times)) << std::endl;
    if (!Args.Save.empty() && !WriteFileAtomically(Args.Save, EncodeSavedGame(Game.State, Game.World)))
      throw EStop(SaveFailed);
    return ExitOk;
  }

  const TNetworkArgs& Args;
  TNetworkSimView View;
  TGame Game;
  TComputer Computer;
  TNetworkWait Wait;
  int LastTurn = 0;
};

}  // namespace

bool IsNetworkPlay(int argc, char* argv[]) {
  for (int i = 0; i < argc; ++i)
    if (IsNetworkOption(argv[i])) return true;
  return false;
}

int CmdPlayNetwork(int argc, char* argv[]) {
  TNetworkArgs args;
  if (const std::string error = ParseArgs(argc, argv, args); !error.empty()) {
    std::cerr << "vexor-sim play: " << error << '\n' << NetworkUsage;
    return ExitUsage;
  }
  const TScratchFolder scratch("vexor-sim-net-");
  const std::string highScores = scratch.HighScoreFile();
  if (highScores.empty()) return ExitFailed;
  try {
    TNetworkPlayer player(args, highScores);
    return player.Run();
  } catch (const std::exception& e) {
    std::cerr << PrintableText(e.what()) << '\n';
    return ExitFailed;
  }
}

}  // namespace vexor
