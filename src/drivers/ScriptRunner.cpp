// SPDX-License-Identifier: GPL-3.0-or-later
// The script loop: each parsed line becomes a call of the game's command, followed by the
// turn starts it left pending; what the game shows is printed as it happens.
#include "drivers/ScriptRunner.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drivers/HeadlessView.h"
#include "drivers/JsonText.h"
#include "drivers/ScriptParser.h"
#include "flow/CommandChecks.h"
#include "flow/CommandTraits.h"
#include "flow/Game.h"
#include "flow/NewGame.h"
#include "model/Messages.h"
#include "model/Random.h"
#include "model/VexorTile.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

// The saved game at path has computer nations (false when it cannot be read at all: the
// load then fails with the game's own message).
bool HasComputerNations(const std::string& path) {
  TGameState gs;
  if (!PeekSavedGame(path, gs)) return false;
  for (const TNationState& n : gs.Nations)
    if (n.Computer) return true;
  return false;
}

}  // namespace

TScriptSession::TScriptSession(TGame& game, THeadlessView& view, const TScriptRunOptions& options, std::ostream& out,
                               bool started, TCommandSink* commands)
    : Out(out), Options(options), View(view), Game(game), Commands(commands ? *commands : game), Started(started) {}

std::string TScriptSession::Execute(const TScriptCommand& cmd) {
  FirstMessage = View.Messages.size();
  try {
    return Command(cmd);
  } catch (const std::exception& e) {
    return cmd.Word + " failed: " + e.what();
  }
}

std::string TScriptSession::Command(const TScriptCommand& cmd) {
  switch (cmd.Op) {
    case TScriptOp::New:
      return New(cmd);
    case TScriptOp::Load:
      return Load(cmd);
    default:
      break;
  }
  // Answers wait for the questions that follow, a new game's or a load's too.
  if (cmd.Op == TScriptOp::Game && std::holds_alternative<cmd::Answer>(cmd.Game)) {
    // A few questions come at once at most; a queue far longer is a runaway script or bot.
    if (View.Answers.size() >= MaxQueuedAnswers)
      return "already " + std::to_string(MaxQueuedAnswers) + " answers wait for questions";
    Commands.Execute(cmd.Game);
    return "";
  }
  if (!Started) return "no game in progress (start one with new or load)";
  switch (cmd.Op) {
    case TScriptOp::Save:
      return Save(cmd);
    case TScriptOp::Dump:
      if (!Options.Dump) return "dump is not available here";
      Out << Options.Dump(Game) << '\n';
      return "";
    default:
      break;
  }
  // A disabled button is never pressed: the script stops before the command shows anything.
  if (const TRefusal refusal = CommandRefusal(Game, cmd.Game); !Allowed(refusal)) return Refused(cmd, refusal);
  return Commands.Execute(cmd.Game).Done ? "" : Declined(cmd);
}

std::string TScriptSession::Disabled(const TScriptCommand& cmd) {
  return Quoted(cmd.Word) + " is not available now: its button is disabled";
}

std::string TScriptSession::LastMessage(const std::string& fallback) const {
  return View.Messages.size() > FirstMessage ? View.Messages.back().Text : fallback;
}

bool TScriptSession::Shown(const std::string& text) const {
  for (size_t i = FirstMessage; i < View.Messages.size(); ++i)
    if (View.Messages[i].Text == text) return true;
  return false;
}

std::string TScriptSession::New(const TScriptCommand& cmd) {
  if (cmd.AnyComputer && !HasComputer()) return "computer players are not available in this build";
  TNewGameOptions options;
  options.Computer = cmd.Computer;
  options.FreeForAll = cmd.FreeForAll;
  // The path as given: the game looks for it as it is, then in its data folder.
  options.SetupFile = cmd.SetupFile;
  if (!Game.ApplyNewGameOptions(options)) return LastMessage("the new game was refused");
  if (cmd.Seed)
    Game.Rng.Seed(*cmd.Seed);
  else
    Game.Rng.SeedFromClock();
  Game.StartGame(true, false);
  Started = true;
  // The game starts anyway, from the world data, but the script asked for that file.
  if (Shown(Message(TMsg::NoSetupFile))) return Message(TMsg::NoSetupFile);
  return "";
}

std::string TScriptSession::Load(const TScriptCommand& cmd) {
  // A device or a pipe could be read for ever.
  std::error_code ec;
  if (std::filesystem::exists(cmd.Path, ec) && !std::filesystem::is_regular_file(cmd.Path, ec))
    return Quoted(cmd.Path) + " is not a file";
  if (!HasComputer() && HasComputerNations(cmd.Path))
    return Quoted(cmd.Path) + " has computer nations, and computer players are not available in this build";
  if (!Game.OpenGameFrom(cmd.Path)) return LastMessage("Load data failed!");
  Started = true;
  return "";
}

std::string TScriptSession::Save(const TScriptCommand& cmd) {
  // The System Functions dialog offers no save once the game is over.
  if (Game.State.GameOver) return "a finished game cannot be saved";
  if (!Game.SaveGameTo(cmd.Path)) return LastMessage("Save data failed!");
  return "";
}

std::string TScriptSession::Refused(const TScriptCommand& cmd, TRefusal refusal) const {
  // The grant dialog lists the current nation's allies only.
  if (const auto* grant = std::get_if<cmd::Grant>(&cmd.Game); grant && refusal == TRefusal::NotAnAlly)
    return std::string(NationCode(grant->Nation)) + " is not in the Grant Resources list: only the allies of " +
           NationCode(Game.State.CurrentNation) + " are";
  return Disabled(cmd);
}

std::string TScriptSession::Declined(const TScriptCommand& cmd) const {
  const TVexorTileBase* zone = Game.SelectedTile();
  if (const auto* assign = std::get_if<cmd::Assign>(&cmd.Game)) {
    // The first row that does not add up.
    for (const cmd::TAssignSplit& row : assign->Rows) {
      const int total = zone ? zone->ActiveUnits[row.Type] + zone->ReserveUnits[row.Type] : 0;
      if (row.Active + row.Reserve == total) continue;
      return std::string("assign refused: the selected zone holds ") + std::to_string(total) + " " +
             UnitCode(row.Type) + " of yours, so ACTIVE + RESERVE must make " + std::to_string(total);
    }
    return "assign refused";
  }
  if (const auto* build = std::get_if<cmd::BuildUnits>(&cmd.Game)) {
    std::string units;
    for (int t = 0; t < UnitTypeCount; ++t) {
      if (build->Counts[t] == 0) continue;
      units +=
          (units.empty() ? "" : ", ") + std::to_string(build->Counts[t]) + " " + UnitCode(static_cast<TUnitType>(t));
    }
    if (units.empty()) units = "0 " + std::string(UnitCode(utInfantry));
    std::string why = "build refused: the Build Forces dialog does not offer " + units + " here";
    if (zone && zone->IsLand())
      why += " (" + std::to_string(zone->AsLand()->Factories - zone->AsLand()->FactoriesUsed) + " factories free, " +
             std::to_string(Trunc(Game.Current().Resources)) + " resources)";
    return why;
  }
  // An amount above the treasury grants nothing and says nothing, as in the dialog.
  return "";
}

namespace {

class TScriptRun {
 public:
  TScriptRun(std::ostream& out, const TScriptRunOptions& options)
      : Out(out), Game(View), Session(Game, View, options, out, false) {
    Game.Players.Computer(TComputerLevel::Standard) = options.ComputerPlayer;
    Game.Paths = options.Paths;
    View.OnMessage = [this](const TShownMessage& m) {
      Out << JsonText({{"message", m.Text}, {"kind", MsgKindName(m.Kind)}}) << '\n';
    };
    View.OnBeep = [this] { Out << JsonText({{"beep", true}}) << '\n'; };
    if (!options.ComputerPlayer && options.MakeComputerPlayer) {
      OwnComputer = options.MakeComputerPlayer(Game);
      Game.Players.Computer(TComputerLevel::Standard) = OwnComputer.get();
    }
  }

  const TWorld& World() const { return Game.World; }
  bool GallerySaveFailed() const { return Game.HighScores.SaveFailed; }

  // Runs one command and the turn starts it leaves pending; "" when the script may go on,
  // else the reason it stops.
  std::string Run(const TScriptCommand& cmd) {
    std::string error = Session.Execute(cmd);
    if (!error.empty()) return error;
    try {
      return PumpTurnStarts();
    } catch (const std::exception& e) {
      return cmd.Word + " failed: " + e.what();
    }
  }

 private:
  bool AllComputer() const {
    for (const TNationState& n : Game.State.Nations)
      if (!n.Computer) return false;
    return true;
  }

  // The event pump: the turn starts that ending a turn left pending, computer turns
  // included, until a person's turn waits for the next command.
  std::string PumpTurnStarts() {
    while (Game.TurnStartPending()) {
      // No person would ever get a turn: the pump would never stop.
      if (AllComputer()) return "every nation is played by the computer, so no command can follow";
      Game.RunPendingTurnStart();
    }
    return "";
  }

  std::ostream& Out;
  THeadlessView View;
  TGame Game;
  std::unique_ptr<TPlayer> OwnComputer;  // made for Game, so it goes first
  TScriptSession Session;
};

}  // namespace

bool RunScript(std::istream& script, std::ostream& out, std::ostream& err, const TScriptRunOptions& options) {
  TScriptRun run(out, options);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    const TScriptParse parsed = ParseScriptLine(line, run.World());
    std::string error = parsed.Error;
    if (error.empty() && parsed.Command) error = run.Run(*parsed.Command);
    if (!error.empty()) {
      out.flush();
      err << "line " << number << ": " << error << '\n';
      return false;
    }
  }
  out.flush();
  if (script.bad()) {
    err << "the script could not be read to its end\n";
    return false;
  }
  // The game went on after the warning, but a victory's entries were lost.
  if (run.GallerySaveFailed()) {
    err << "the high scores could not be saved\n";
    return false;
  }
  return true;
}

}  // namespace vexor
