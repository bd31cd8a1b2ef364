// SPDX-License-Identifier: GPL-3.0-or-later
// One sampled future of a position: a scratch game plays the current nation's turn with a
// given judgement, then the following nations' turns with the Hard computer, on its own
// generator; the result says how well the nation's side stands at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "computer/HardStyle.h"
#include "model/Position.h"

namespace vexor {

class TGame;
class THardComputer;

class TRollout {
 public:
  explicit TRollout(const std::string& rulesPath);
  ~TRollout();
  TRollout(const TRollout&) = delete;
  TRollout& operator=(const TRollout&) = delete;

  // Plays from the position at the start of its current nation's turn: that turn with
  // style, then up to nationTurns more. 1 is a win of the nation's side, 0 a loss, and an
  // undecided game the share of the held land value that its side holds.
  double Play(const TPosition& from, const THardStyle& style, uint64_t seed, int nationTurns);

 private:
  class TScratchView;
  std::unique_ptr<TScratchView> View;
  std::unique_ptr<TGame> Game;
  std::unique_ptr<THardComputer> First, Playout;
};

// The share of the held land value that the nation's side holds, 0..1.
double HeldShare(const TGame& game, TNation nation);

// The same position always gives the same number: rollout seeds come from it, never from
// the game's generator.
uint64_t PositionHash(const TPosition& position);

}  // namespace vexor
