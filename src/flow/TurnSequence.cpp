// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop: starting a game, each nation's turn start, the end of a turn, and the
// aircraft that have nowhere to land when it ends.
#include "flow/TurnSequence.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "economy/Production.h"
#include "flow/Autosave.h"
#include "flow/Calendar.h"
#include "flow/Events.h"
#include "flow/Network.h"
#include "flow/Victory.h"
#include "model/Messages.h"
#include "model/ProgramDirectory.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"
#include "persistence/SavedGame.h"
#include "persistence/SetupFile.h"

namespace vexor {

namespace {

constexpr int16_t CommitmentUSA = 40;
constexpr int16_t CommitmentUSSR = 60;

// The setup file: a path is taken as it is; a name is looked for in the game's setup
// folder, then the user's data folder, then the game's.
std::string SetupFilePath(const TGame& game) {
  const std::string& name = game.State.SetupFile;
  if (name.find('/') != std::string::npos) return name;
  if (!game.Paths.SetupFolder.empty()) {
    std::error_code ec;
    const std::filesystem::path inFolder = std::filesystem::path(game.Paths.SetupFolder) / name;
    if (std::filesystem::is_regular_file(inFolder, ec)) return inFolder.string();
  }
  return FindDataFile(name);
}

bool HeldBySide(const TGameState& gs, const TVexorTile& zone) {
  return NationSide(gs, zone.Nation, false) == NationSide(gs, gs.CurrentNation, false);
}

// Removes one unit of the current nation from the zone, from its stacks too.
void RemoveOne(TVexorTileBase& zone, TNation nation, TUnitType type) {
  --zone.UnitCounts[nation][type];
  if (zone.ActiveUnits[type] > 0)
    --zone.ActiveUnits[type];
  else if (zone.ReserveUnits[type] > 0)
    --zone.ReserveUnits[type];
}

void RemoveAll(TVexorTileBase& zone, TNation nation, TUnitType type) {
  zone.UnitCounts[nation][type] = 0;
  zone.ActiveUnits[type] = 0;
  zone.ReserveUnits[type] = 0;
}

constexpr TUnitType AirTypes[] = {utFighter, utBomber};

}  // namespace

bool IsStranded(const TGame& game, int zone) {
  const auto& marks = TTurnSequence::StrandedMarks(game);
  return zone >= 0 && zone < static_cast<int>(marks.size()) && marks[zone];
}

std::vector<TStrandedAircraft> StrandedAircraft(const TGame& game) {
  const TGameState& gs = game.State;
  const TNation nation = gs.CurrentNation;
  std::vector<TStrandedAircraft> lost;
  if (nation >= NationCount) return lost;
  for (int i = 0; i < game.World.Count(); ++i) {
    const TVexorTileBase& zone = game.World.Tile(i);
    const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
    // The room the removals make, one aircraft at a time, as RemoveStrandedAirUnits counts it.
    int missing = 0;
    if (land && HeldBySide(gs, *land))
      missing = std::max(0, -AirfieldSpace(gs, *land));
    else if (!land)
      missing = std::max(0, -CarrierSpace(gs, zone));
    for (TUnitType type : AirTypes) {
      const int count = zone.UnitCounts[nation][type];
      if (count <= 0) continue;
      int n = count;
      if (land && HeldBySide(gs, *land)) {
        n = std::min(count, missing);
        missing -= n;
      } else if (!land && type == utFighter) {
        n = std::min(count, missing);
      }
      if (n > 0) lost.push_back({i, type, n});
    }
  }
  return lost;
}

bool StacksMatchCurrentNation(const TGame& game) {
  const TNation nation = game.State.CurrentNation;
  if (nation >= NationCount) return false;
  for (int i = 0; i < game.World.Count(); ++i) {
    const TVexorTileBase& zone = game.World.Tile(i);
    for (int t = 0; t < UnitTypeCount; ++t)
      if (zone.ActiveUnits[t] + zone.ReserveUnits[t] != zone.UnitCounts[nation][t]) return false;
  }
  return true;
}

void TGame::StartGame(bool newGame, bool network) {
  State.GameOver = false;
  State.NetworkGame = network;
  PendingTurnStart = false;  // a turn start the replaced game left pending is void
  AutosaveFailureSaid = false;
  Undos.Clear();
  if (newGame) {
    State.Turn = 0;
    State.TurnStep = 1;
    State.CurrentNation = nNaziGermany;
    State.Nations[nUSA].Commitment = CommitmentUSA;
    State.Nations[nUSSR].Commitment = CommitmentUSSR;
    State.CurrentEvent = evNone;
    State.Events = 0;
    State.SovietsAttacked = false;
    World.ForEachLand([](TVexorTile& z) { z.BombDamage = 0; });
    State.ClearHistory();
    // Nothing of the previous game may leak in: its per-turn marks, its selection, the
    // dialog's last event and the home owners its events changed.
    State.EnglandBombing = 0;
    State.ResearchDivisor = 1.0;
    State.BombDropped = false;
    State.StartResources = 0;
    State.SelectedZone = NoZone;
    State.PortZone = NoZone;
    NewTurn = {};
    StrandedMarks.clear();
    ReadSetupFile(SetupFilePath(*this), World, View);
    GameLoaded();
  }
  if (State.NetworkGame) {
    // The program that plays the nation to move starts the first turn from the shared file.
    if (newGame) SaveNetworkFile(*this);
    View.ShowNetworkWait(*this, State.CurrentNation);
    return;
  }
  // A loaded game resumes the saved turn; one whose stacks do not belong to the nation to
  // move, or that never began, starts that nation's turn afresh.
  BeginNationTurn(newGame || State.Turn == 0 || !StacksMatchCurrentNation(*this));
}

void TGame::BeginNationTurn(bool freshTurn) {
  Undos.Clear();
  State.BombDropped = false;
  CancelPendingMove();
  if (freshTurn && StartsGameTurn(State.CurrentNation) && State.Turn >= MaxGameTurn) {
    // No victor: the game stands as its last game turn left it, its scores in the Scores
    // window; nothing is entered in the gallery.
    View.ShowMessage(Message(TMsg::LastGameTurn), TMsgKind::Information, TMsgButtons::Ok);
    EndGame();
    return;
  }
  if (freshTurn) {
    if (StartsGameTurn(State.CurrentNation)) {
      ++State.Turn;
      EndVichyIfFranceLost(*this);
      ApplyRocketDamage(*this);
      DrawEvent(*this);
      View.ShowNewTurnEvents(*this);
      State.EnglandBombing = 0;
      State.ResearchDivisor = 1.0;
      State.ProductionHistory.push_back(THistoryRecord{});
      THistoryRecord held{};
      for (int n = 0; n < NationCount; ++n) held[n] = HeldValue(World, static_cast<TNation>(n));
      State.ValueHistory.push_back(held);
    }
    AccountProduction(*this);
    State.StartResources = TreasuryInt16(Current().Resources);
  }
  if (!State.VictoryCheckOff) {
    const int status = VictoryStatus(State);
    if (status != VictoryUndecided && !HandleVictory(*this, status)) {
      EndGame();
      return;
    }
  }
  RefreshResources();
  View.TurnStarted(*this);
  if (freshTurn || State.VictoryCheckOff)
    for (int i = 0; i < World.Count(); ++i) World.Tile(i).ResetForTurn(State.CurrentNation);
  if (Quiet()) {
    View.RunComputerTurn(*this, [this] {
      if (TPlayer* player = CurrentPlayer()) player->PlayTurn(*this, *this);
    });
    EndTurn();
    return;
  }
  AutosaveTurnStart(*this, freshTurn);
  TVexorTile* capital = CapitalZone(World, State.CurrentNation);
  View.ShowProduction(*this);
  if (capital) GoToZone(capital->Index);
  // The person's turn, from where the window or a driver takes it up.
  if (TPlayer* player = CurrentPlayer()) player->PlayTurn(*this, *this);
}

void TGame::EndGame() {
  // The other programs of a network game learn from the shared file that it is over.
  if (State.NetworkGame) SaveNetworkFile(*this);
  View.ShowHighScores(*this);
  State.GameOver = true;
  View.ShowSystemFunctions(*this);
}

void TGame::EndTurn() {
  // A turn that has already ended waits for the next one to start; ending it again
  // would skip a nation.
  if (PendingTurnStart) return;
  CancelPendingMove();
  if (!Quiet() && !View.Confirm(TConfirmation::EndTurn, Message(TMsg::EndTurnNow))) return;
  if (!CheckAirUnits()) return;
  RemoveStrandedAirUnits();
  Undos.Clear();  // an ended turn is never taken back, nor anything before it
  State.TurnStep = static_cast<uint8_t>(State.TurnStep >= 7 ? 1 : State.TurnStep + 1);
  State.CurrentNation = NationOfStep(State.TurnStep);
  if (State.NetworkGame) {
    SaveNetworkFile(*this);
    View.ShowNetworkWait(*this, State.CurrentNation);
    return;
  }
  // The next turn starts from the event pump, not from here, so a chain of computer
  // turns never nests.
  PendingTurnStart = true;
  View.TurnStartPending(*this);
}

void TGame::RunPendingTurnStart() {
  if (!PendingTurnStart) return;
  PendingTurnStart = false;
  BeginNationTurn(true);
}

bool TGame::CheckAirUnits() {
  const TNation nation = State.CurrentNation;
  StrandedMarks.assign(World.Count(), false);
  bool anyStranded = false;
  for (int i = 0; i < World.Count(); ++i) {
    TVexorTileBase& zone = World.Tile(i);
    const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
    for (TUnitType type : AirTypes) {
      if (zone.UnitCounts[nation][type] <= 0) continue;
      bool safe = land && HeldBySide(State, *land) && AirfieldSpace(State, *land) >= 0;
      if (!safe && type == utFighter) safe = CarrierSpace(State, zone) >= 0;
      if (!safe) {
        StrandedMarks[i] = true;
        anyStranded = true;
        break;
      }
    }
  }
  if (!anyStranded || Quiet()) return true;
  return View.ConfirmStrandedAircraft(*this, Message(TMsg::StrandedAir));
}

void TGame::RemoveStrandedAirUnits() {
  const TNation nation = State.CurrentNation;
  for (int i = 0; i < World.Count(); ++i) {
    if (!IsStranded(*this, i)) continue;
    TVexorTileBase& zone = World.Tile(i);
    TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
    for (TUnitType type : AirTypes) {
      if (zone.UnitCounts[nation][type] <= 0) continue;
      // One at a time while there is no room, and never below none: the room counts the
      // allies' aircraft too, which this nation cannot remove.
      if (land && HeldBySide(State, *land)) {
        while (AirfieldSpace(State, *land) < 0 && zone.UnitCounts[nation][type] > 0) RemoveOne(zone, nation, type);
      } else if (!land && type == utFighter) {
        while (CarrierSpace(State, zone) < 0 && zone.UnitCounts[nation][type] > 0) RemoveOne(zone, nation, type);
      } else {
        RemoveAll(zone, nation, type);
      }
    }
    zone.Changed();
  }
}

}  // namespace vexor
