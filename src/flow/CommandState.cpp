// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar's availability, asked of the commands' checks.
#include "flow/CommandState.h"

#include "flow/CommandChecks.h"
#include "flow/Game.h"

namespace vexor {

// A flag is set exactly when its command's check refuses nothing.
TCommandState TGame::Commands() const {
  const TGame& game = *this;
  TCommandState commands;
  commands.Manage = Allowed(ManageRefusal(game));
  commands.AirStrike = Allowed(AirStrikeRefusal(game));
  commands.Bomb = Allowed(BombRefusal(game));
  commands.Kamikaze = Allowed(KamikazeRefusal(game));
  commands.ABomb = Allowed(AtomicBombRefusal(game));
  commands.BuildUnit = Allowed(BuildUnitsRefusal(game));
  commands.BuildFactory = Allowed(BuildFactoryRefusal(game));
  commands.BuildAA = Allowed(BuildAARefusal(game));
  commands.BuildAirfield = Allowed(BuildAirfieldRefusal(game));
  commands.Grant = Allowed(GrantRefusal(game));
  commands.Research = Allowed(ResearchRefusal(game));
  commands.Undo = game.CanUndo();
  return commands;
}

void TGame::UpdateCommands() { View.CommandsChanged(*this); }

}  // namespace vexor
