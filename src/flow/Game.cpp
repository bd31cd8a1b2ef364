// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow/Game.h"

#include <algorithm>
#include <utility>

#include "economy/Production.h"
#include "flow/Events.h"
#include "persistence/SetupFile.h"

namespace vexor {

TGame::TGame(TGameView& view, TGamePaths paths) : View(view), Paths(std::move(paths)) {
  World.SetListener(&View);
  InitOriginalValues(Paths.BasicSetupFile, World);
}

TGame::TGame(TGameView& view, uint64_t seed) : TGame(view) { Rng.Seed(seed); }

TVexorTileBase* TGame::SelectedTile() {
  return State.SelectedZone == NoZone ? nullptr : &World.Tile(State.SelectedZone);
}

const TVexorTileBase* TGame::SelectedTile() const {
  return State.SelectedZone == NoZone ? nullptr : &World.Tile(State.SelectedZone);
}

void TGame::PlayWave(const std::string& fileName) {
  if (State.SoundOn) View.PlaySound(fileName);
}

void TGame::Flash(TVexorTileBase& zone, TRgb color) {
  PlayWave("BLAST.WAV");
  View.FlashZone(zone, color);
}

void TGame::ChargeResources(double cost) {
  TNationState& n = Current();
  n.Resources = std::max(0.0, n.Resources - cost);
}

void TGame::RefreshResources() { View.ResourcesChanged(*this); }

TPlayer* TGame::PlayerOf(TNation nation) const {
  if (nation >= NationCount) return nullptr;
  return Players.Of(nation, State.Nations[nation].Computer, ComputerLevels[static_cast<size_t>(nation)]);
}

void TGame::GameLoaded() {
  // A game read in brings its own events: the home owners they changed follow them.
  RestoreEventHomes(*this);
  // The report of the position before is void; the Production dialog shows what the new
  // one keeps of its own.
  ProductionReport = ProductionReportOfPosition(*this);
  Undos.Clear();
  View.GameReplaced(*this);
}

void TGame::PlayFrom(const TPosition& position) {
  SetPosition(position, State, World);
  State.NetworkGame = false;
  State.NetworkFile.clear();
  PendingTurnStart = false;
  Undos.Clear();
}

void TGame::CancelPendingMove() {
  State.MovePending = false;
  View.MoveCursorChanged(false);
}

}  // namespace vexor
