// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the current nation's last commands. A step is the position before its
// command. A command that drew from the generator, touched another nation's units or
// ended the turn cannot be taken back and forgets every earlier step, since replaying it
// would either repeat chance or reveal what it showed.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Position.h"

namespace vexor {

class TGame;

class TUndoHistory {
 public:
  static constexpr size_t Depth = 64;  // a turn's worth of commands; older ones fall off
  bool Empty() const { return Steps.empty(); }
  size_t Size() const { return Steps.size(); }
  void Clear() { Steps.clear(); }
  void Push(TPosition before);
  int Nesting = 0;  // commands call commands; only the outermost one records
  TPosition Pop();

 private:
  std::vector<TPosition> Steps;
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
  TPosition Before;
};

}  // namespace vexor
