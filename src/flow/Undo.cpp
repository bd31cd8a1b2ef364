// SPDX-License-Identifier: GPL-3.0-or-later
// Undo steps and their recording around each command.
#include "flow/Undo.h"

#include "flow/Game.h"
#include "model/VexorTile.h"

namespace vexor {

namespace {

// What a click that only selects changes, set back to the position before: what is left
// of the difference is the command's own.
TPosition WithoutSelection(TPosition after, const TPosition& before) {
  after.State.SelectedZone = before.State.SelectedZone;
  after.State.MovePending = before.State.MovePending;
  after.State.PortZone = before.State.PortZone;
  for (size_t i = 0; i < after.Zones.size(); ++i) after.Zones[i].Sea = before.Zones[i].Sea;
  return after;
}

// Another nation's units that changed came to light or were fought.
bool OtherUnitsChanged(const TPosition& before, const TPosition& after, TNation current) {
  for (size_t i = 0; i < before.Zones.size(); ++i)
    for (int n = 0; n < NationRowCount; ++n)
      if (n != current && before.Zones[i].Units.UnitCounts[n] != after.Zones[i].Units.UnitCounts[n]) return true;
  return false;
}

}  // namespace

void TUndoHistory::Push(TPosition before) {
  if (Steps.size() >= Depth) Steps.erase(Steps.begin());
  Steps.push_back(std::move(before));
}

TPosition TUndoHistory::Pop() {
  TPosition step = std::move(Steps.back());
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
  Before = game.Position();
}

TUndoRecorder::~TUndoRecorder() {
  --Game.Undos.Nesting;
  if (!Active) return;
  const TPosition after = Game.Position();
  const TPlayState& was = Before.State;
  const TPlayState& now = after.State;
  if (Game.Rng.Draws() != DrawsBefore || now.CurrentNation != was.CurrentNation || now.Turn != was.Turn ||
      now.GameOver || OtherUnitsChanged(Before, after, now.CurrentNation)) {
    Forget();
    return;
  }
  // A click that only selects is no step of its own.
  if (WithoutSelection(after, Before) == Before) return;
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
  TPosition before = Undos.Pop();
  // Auto-reserve is the person's preference, switched outside the commands: it stays.
  before.State.AutoReserve = State.AutoReserve;
  const TPosition now = Position();
  SetPosition(before, State, World);
  for (int i = 0; i < World.Count(); ++i)
    if (!(before.Zones[static_cast<size_t>(i)] == now.Zones[static_cast<size_t>(i)])) World.Tile(i).Changed();
  // The selected zone's frame moves with the selection.
  if (now.State.SelectedZone != State.SelectedZone) {
    if (now.State.SelectedZone != NoZone) World.Tile(now.State.SelectedZone).Changed();
    if (State.SelectedZone != NoZone) World.Tile(State.SelectedZone).Changed();
  }
  View.MoveCursorChanged(State.MovePending);
  RefreshResources();
  View.SelectionChanged(*this);
  UpdateCommands();
  return true;
}

}  // namespace vexor
