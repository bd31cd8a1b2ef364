// SPDX-License-Identifier: GPL-3.0-or-later
// Undo steps and their recording around each command.
#include "flow/Undo.h"

#include "flow/Game.h"
#include "model/ByteStream.h"

namespace vexor {

namespace {

std::vector<uint8_t> ZoneRecord(const TVexorTileBase& zone) {
  TByteWriter w;
  zone.SaveState(w);
  return w.Take();
}

bool IsPortMark(const TVexorTileBase& zone) {
  const TVexorSeaTile* sea = zone.AsSea();
  return sea && sea->IsPort;
}

TUndoStep TakeSmallState(const TGameState& gs) {
  TUndoStep step;
  step.Nations = gs.Nations;
  step.SelectedZone = gs.SelectedZone;
  step.PortZone = gs.PortZone;
  step.MovePending = gs.MovePending;
  step.BombDropped = gs.BombDropped;
  step.ResearchDivisor = gs.ResearchDivisor;
  return step;
}

bool SameSmallState(const TUndoStep& a, const TUndoStep& b) {
  return a.Nations == b.Nations && a.BombDropped == b.BombDropped && a.ResearchDivisor == b.ResearchDivisor;
}

}  // namespace

void TUndoHistory::Push(TUndoStep step) {
  if (Steps.size() >= Depth) Steps.erase(Steps.begin());
  Steps.push_back(std::move(step));
}

TUndoStep TUndoHistory::Pop() {
  TUndoStep step = std::move(Steps.back());
  Steps.pop_back();
  return step;
}

TUndoRecorder::TUndoRecorder(TGame& game) : Game(game) {
  if (game.Undos.Nesting++ > 0) return;
  // The computer's commands are never taken back, and leave nothing to take back.
  if (game.Quiet() || game.State.GameOver) {
    game.Undos.Clear();
    return;
  }
  Active = true;
  DrawsBefore = game.Rng.Draws();
  NationBefore = game.State.CurrentNation;
  TurnBefore = game.State.Turn;
  Before = TakeSmallState(game.State);
  ZonesBefore.reserve(static_cast<size_t>(game.World.Count()));
  for (int i = 0; i < game.World.Count(); ++i) {
    const TVexorTileBase& zone = game.World.Tile(i);
    ZonesBefore.push_back({i, ZoneRecord(zone), zone.Lowered, IsPortMark(zone)});
  }
  UnitsBefore.reserve(ZonesBefore.size());
  for (int i = 0; i < game.World.Count(); ++i) UnitsBefore.push_back(game.World.Tile(i).UnitCounts);
}

TUndoRecorder::~TUndoRecorder() {
  --Game.Undos.Nesting;
  if (!Active) return;
  const TGameState& gs = Game.State;
  if (Game.Rng.Draws() != DrawsBefore || gs.CurrentNation != NationBefore || gs.Turn != TurnBefore || gs.GameOver ||
      Game.World.Count() != static_cast<int>(ZonesBefore.size())) {
    Forget();
    return;
  }
  bool zonesChanged = false;
  for (TUndoZone& before : ZonesBefore) {
    const TVexorTileBase& zone = Game.World.Tile(before.Index);
    // Another nation's units that changed came to light or were fought: no way back.
    const TUnitCounts& units = UnitsBefore[static_cast<size_t>(before.Index)];
    for (int n = 0; n < NationRowCount; ++n)
      if (n != gs.CurrentNation && units[n] != zone.UnitCounts[n]) {
        Forget();
        return;
      }
    const bool marksSame = zone.Lowered == before.Lowered && IsPortMark(zone) == before.IsPort;
    const bool recordSame = ZoneRecord(zone) == before.Record;
    if (!recordSame) zonesChanged = true;
    if (recordSame && marksSame) continue;
    Before.Zones.push_back(std::move(before));
  }
  // A click that only selects is no step of its own.
  if (!zonesChanged && SameSmallState(Before, TakeSmallState(gs))) return;
  Game.Undos.Push(std::move(Before));
  Game.UpdateCommands();
}

void TUndoRecorder::Forget() {
  if (Game.Undos.Empty()) return;
  Game.Undos.Clear();
  Game.UpdateCommands();
}

bool TGame::CanUndo() const { return !Undos.Empty() && !Quiet() && !State.GameOver && !PendingTurnStart; }

bool TGame::Undo() {
  if (!CanUndo()) return false;
  const TUndoStep step = Undos.Pop();
  for (const TUndoZone& saved : step.Zones) {
    TVexorTileBase& zone = World.Tile(saved.Index);
    TByteReader r(saved.Record);
    zone.LoadState(r);
    zone.Lowered = saved.Lowered;
    if (TVexorSeaTile* sea = zone.AsSea()) sea->IsPort = saved.IsPort;
    zone.Changed();
  }
  State.Nations = step.Nations;
  State.SelectedZone = step.SelectedZone;
  State.PortZone = step.PortZone;
  State.BombDropped = step.BombDropped;
  State.MovePending = step.MovePending;
  State.ResearchDivisor = step.ResearchDivisor;
  View.MoveCursorChanged(State.MovePending);
  RefreshResources();
  View.SelectionChanged(*this);
  UpdateCommands();
  return true;
}

}  // namespace vexor
