// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the current nation's last commands. A step keeps only what its command
// changed: the zones it touched (their saved-game record and their two map marks), the
// treasuries, the price of research and the selection. A command that drew from the
// generator, touched another nation's units or ended the turn cannot be taken back and
// forgets every earlier step, since replaying it would either repeat chance or reveal
// what it showed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/GameState.h"
#include "model/VexorTile.h"

namespace vexor {

class TGame;

struct TUndoZone {
  int Index = NoZone;
  std::vector<uint8_t> Record;  // the zone's state as a saved game stores it
  bool Lowered = false;
  bool IsPort = false;
};

struct TUndoStep {
  std::vector<TUndoZone> Zones;
  std::array<TNationState, NationCount> Nations{};
  int SelectedZone = NoZone;
  int PortZone = NoZone;
  bool MovePending = false;
  bool BombDropped = false;
  TReal48 ResearchDivisor = 1.0;  // research raises it for every later purchase of the game turn
};

class TUndoHistory {
 public:
  static constexpr size_t Depth = 64;  // a turn's worth of commands; older ones fall off
  bool Empty() const { return Steps.empty(); }
  size_t Size() const { return Steps.size(); }
  void Clear() { Steps.clear(); }
  void Push(TUndoStep step);
  int Nesting = 0;  // commands call commands; only the outermost one records
  TUndoStep Pop();

 private:
  std::vector<TUndoStep> Steps;
};

// Wraps one command of the current person: taken on entry, it decides on leaving whether
// the command becomes an undo step, is forgotten (nothing changed, or only the
// selection), or clears the history. Nested commands leave the decision to the outer one.
class TUndoRecorder {
 public:
  explicit TUndoRecorder(TGame& game);
  ~TUndoRecorder();
  TUndoRecorder(const TUndoRecorder&) = delete;
  TUndoRecorder& operator=(const TUndoRecorder&) = delete;

 private:
  void Forget();

  TGame& Game;
  bool Active = false;
  uint64_t DrawsBefore = 0;
  TNation NationBefore{};
  int16_t TurnBefore = 0;
  std::vector<TUndoZone> ZonesBefore;
  std::vector<TUnitCounts> UnitsBefore;
  TUndoStep Before;
};

}  // namespace vexor
