// SPDX-License-Identifier: GPL-3.0-or-later
// A test opponent for the computer players: it only builds infantry in its capitals, into
// reserve, and never moves. Not a level a player can choose.
#pragma once

#include "flow/Game.h"

namespace vexor {

class TInfantryWall : public TPlayer {
 public:
  void PlayTurn(const TGame& game, TCommandSink& commands) override;
};

}  // namespace vexor
