// SPDX-License-Identifier: GPL-3.0-or-later
// Whole computer games: a new or loaded game with every nation on the computer, played
// turn by turn through the event pump until a victory or the turn limit.
#include "drivers/AutoPlay.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

#include "computer/ComputerPlayer.h"
#include "computer/ExpertComputer.h"
#include "computer/HardComputer.h"
#include "flow/Events.h"
#include "flow/Invariants.h"
#include "flow/NewGame.h"
#include "flow/Victory.h"
#include "model/Messages.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

// Stops a game whose setup file is missing: it would start from the world data instead.
class ESetupMissing : public std::runtime_error {
 public:
  ESetupMissing() : std::runtime_error(Message(TMsg::NoSetupFile)) {}
};

// Answers as the computer would; while a person plays, what is shown is recorded and the
// person's queued answers come first.
class TAutoPlayView : public THeadlessView {
 public:
  TAutoPlayView(const TAutoPlayHooks& hooks, bool check) : Hooks(hooks), Check(check) { Unanswered = ComputerAnswer; }

  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override {
    if (text == Message(TMsg::NoSetupFile)) throw ESetupMissing();
    if (PersonPlaying) return THeadlessView::ShowMessage(text, kind, buttons);
    return ComputerAnswer(text, buttons);
  }
  bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override {
    return PersonPlaying && THeadlessView::InputText(caption, prompt, value);
  }
  void PlaySound(const std::string&) override {}
  void Beep() override {
    if (PersonPlaying) THeadlessView::Beep();
  }

  // Every nation's turn start, the computer's and a person's alike.
  void TurnStarted(const TGame& game) override {
    if (game.State.CurrentNation == nNaziGermany && game.State.Turn > ReportedTurn) ReportTurn(game);
  }

  void RunComputerTurn(TGame& game, const std::function<void()>& playTurn) override {
    const auto start = std::chrono::steady_clock::now();
    playTurn();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (Hooks.NationTurnPlayed) Hooks.NationTurnPlayed(game, spent.count());
    CheckTurn(game, game.State.CurrentNation);
  }

  // A person's turn: what it shows is recorded, and checked once it has ended.
  void RunPersonTurn(const TGame& game, const std::function<void()>& playTurn) {
    const TNation nation = game.State.CurrentNation;
    PersonPlaying = true;
    playTurn();
    PersonPlaying = false;
    // What was left unanswered belongs to that turn alone.
    Answers.clear();
    Messages.clear();
    if (!game.TurnStartPending()) throw std::runtime_error(NationName(nation) + "'s turn was left without ending it");
    CheckTurn(game, nation);
  }

  void ReportTurn(const TGame& game) {
    ReportedTurn = game.State.Turn;
    if (Hooks.GameTurnStarted) Hooks.GameTurnStarted(game);
  }

  int ReportedTurn = 0;

 private:
  void CheckTurn(const TGame& game, TNation nation) const {
    if (!Check) return;
    if (const std::string error = CheckInvariants(game, nation); !error.empty())
      throw std::runtime_error("after " + NationName(nation) + "'s turn: " + error);
  }

  bool PersonPlaying = false;
  const TAutoPlayHooks& Hooks;
  bool Check;
};

// The people's turns, played by the caller's player on the game's view.
class TPersonSeat : public TPlayer {
 public:
  TPersonSeat(TAutoPlayView& view, TPlayer& player) : View(view), Player(player) {}
  void PlayTurn(const TGame& game, TCommandSink& commands) override {
    View.RunPersonTurn(game, [&] { Player.PlayTurn(game, commands); });
  }

 private:
  TAutoPlayView& View;
  TPlayer& Player;
};

void StartNewGame(TGame& game, const TAutoPlayOptions& options) {
  TNewGameOptions setup;
  setup.RandomnessPosition = {options.RandomnessPosition, options.RandomnessPosition};
  setup.ProductionPosition = {options.ProductionPosition, options.ProductionPosition};
  setup.FreeForAll = options.FreeForAll;
  setup.SetupFile = options.SetupFile;
  // The options dialog insists on a person; here every nation is the computer's.
  game.ApplyNewGameOptions(setup);
  for (int n = 0; n < NationCount; ++n) game.State.Nations[n].Computer = !options.People[n];
  game.StartGame(true, false);
}

bool StartLoadedGame(TGame& game, const TAutoPlayOptions& options) {
  if (!LoadGame(options.LoadFile, game.State, game.World, game.View)) return false;
  for (int n = 0; n < NationCount; ++n) game.State.Nations[n].Computer = !options.People[n];
  RestoreEventHomes(game);
  game.StartGame(false, false);
  return true;
}

}  // namespace

TMsgResult ComputerAnswer(const std::string& text, TMsgButtons buttons) {
  if (buttons == TMsgButtons::Ok) return TMsgResult::Ok;
  // A won game ends: going on would never be decided again.
  return text == Message(TMsg::ContinueAfterVictory) ? TMsgResult::No : TMsgResult::Yes;
}

const char* AutoPlayEndName(TAutoPlayEnd end) {
  switch (end) {
    case TAutoPlayEnd::Allies:
      return "allies";
    case TAutoPlayEnd::Axis:
      return "axis";
    case TAutoPlayEnd::Turns:
      return "turns";
    case TAutoPlayEnd::Failed:
      return "failed";
  }
  return "failed";
}

TAutoPlayResult PlayComputerGame(const TAutoPlayOptions& options, const TAutoPlayHooks& hooks) {
  TAutoPlayView view(hooks, options.CheckSoundness);
  TGame game(view, options.Seed);
  game.Paths = options.Paths;
  TComputer computer(game, options.RulesPath);
  game.Players.Computer(TComputerLevel::Standard) = &computer;
  std::unique_ptr<THardComputer> hard;
  if (std::find(options.Levels.begin(), options.Levels.end(), TComputerLevel::Hard) != options.Levels.end()) {
    hard = std::make_unique<THardComputer>(game, options.RulesPath);
    game.Players.Computer(TComputerLevel::Hard) = hard.get();
  }
  std::unique_ptr<TExpertComputer> expert;
  if (std::find(options.Levels.begin(), options.Levels.end(), TComputerLevel::Expert) != options.Levels.end()) {
    TExpertSettings settings;
    settings.Threads = options.ExpertThreads;
    expert = std::make_unique<TExpertComputer>(game, options.RulesPath, settings);
    game.Players.Computer(TComputerLevel::Expert) = expert.get();
  }
  game.SetComputerLevels(options.Levels);
  const std::unique_ptr<TPlayer> standIn = options.MakeStandIn ? options.MakeStandIn(game) : nullptr;
  for (int n = 0; n < NationCount && standIn; ++n)
    if (options.StandIn[n]) game.Players.Own[n] = standIn.get();
  const std::unique_ptr<TPlayer> person = options.MakePerson ? options.MakePerson(game, view) : nullptr;
  std::optional<TPersonSeat> seat;
  if (person) game.Players.Person = &seat.emplace(view, *person);
  TAutoPlayResult result;
  try {
    if (!options.LoadFile.empty()) {
      if (!StartLoadedGame(game, options)) {
        result.Error = "Load data failed!";
        return result;
      }
    } else {
      StartNewGame(game, options);
    }
    // Each turn start is run from here, as the event pump does, until the turn limit.
    for (;;) {
      // A person's turn that waits for commands: its player would have ended it.
      if (!game.State.GameOver && !game.TurnStartPending() && options.People[game.State.CurrentNation])
        throw std::runtime_error(NationName(game.State.CurrentNation) + "'s turn has nobody to play it");
      if (game.State.GameOver || !game.TurnStartPending()) break;
      if (game.State.TurnStep == 1 && game.State.Turn >= options.Turns) break;
      game.RunPendingTurnStart();
    }
  } catch (const std::exception& e) {
    result.Error = game.State.Turn > 0 ? "game turn " + std::to_string(game.State.Turn) + ", " + e.what() : e.what();
    return result;
  }
  result.Turns = game.State.Turn;
  if (game.State.GameOver) {
    // The victory test ended the game at a turn start, before anyone played in that turn.
    if (game.State.Turn > view.ReportedTurn) view.ReportTurn(game);
    result.End = VictoryStatus(game.State) == sideAllies ? TAutoPlayEnd::Allies : TAutoPlayEnd::Axis;
  } else if (game.TurnStartPending()) {
    result.End = TAutoPlayEnd::Turns;
  } else {
    result.Error = "the game stopped in game turn " + std::to_string(game.State.Turn) + " without ending";
    return result;
  }
  if (hooks.GameEnded) hooks.GameEnded(game, result);
  return result;
}

}  // namespace vexor
