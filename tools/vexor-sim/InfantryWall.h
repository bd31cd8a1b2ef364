// SPDX-License-Identifier: GPL-3.0-or-later
// A test opponent for the computer players: it only builds infantry in its capitals, into
// reserve, and never moves. Not a level a player can choose.
#pragma once

#include "flow/Game.h"

namespace vexor {

class TInfantryWall : public TComputerPlayer {
 public:
  void PlayTurn(TGame& game) override;
};

}  // namespace vexor
