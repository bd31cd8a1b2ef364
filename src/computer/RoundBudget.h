// SPDX-License-Identifier: GPL-3.0-or-later
// The battle work a computer's turn may spend. A round costs a draw for every unit on both
// sides, so with full stacks everywhere (a file crafted so, or edited) the computer's many
// one-round attacks would take minutes; a turn stops attacking once its budget is spent.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/VexorTile.h"

namespace vexor {

class TRoundBudget {
 public:
  // Units set against each other in real rounds in one nation's turn. Played games use a
  // few thousand (twelve thousand at five times the production in a long Free-For-All);
  // this much is about a second of rounds.
  static constexpr int64_t PerTurn = 10'000'000;

  // The source's active units and every unit in the target not of the current nation.
  static int64_t RoundSize(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target);

  void Refill(int64_t units = PerTurn) { Left = units; }
  bool Affords(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target) const {
    return RoundSize(gs, source, target) <= Left;
  }
  // Charges a round between the zones; false, charging nothing, when the rest of the
  // budget cannot pay for it.
  bool Charge(const TGameState& gs, const TVexorTileBase& source, const TVexorTileBase& target);
  int64_t Remaining() const { return Left; }

 private:
  int64_t Left = PerTurn;
};

}  // namespace vexor
