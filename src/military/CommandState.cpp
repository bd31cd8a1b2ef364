// Which commands of the command bar the selected zone allows.
#include "economy/Availability.h"
#include "flow/Game.h"
#include "model/TileQueries.h"

namespace vexor {

// Gathers the command flags from the selected zone and the game state, notifies the view and
// returns them. Without a selection the zone flags keep their defaults, while the build, grant,
// research and undo flags are still worked out.
TCommandState TGame::UpdateCommands() {
  TCommandState commands;
  if (const TVexorTileBase* zone = SelectedTile()) {
    commands.Manage = zone->HasOwn(cmAll);
    commands.Bomb = CanBomb(State, *zone);
    commands.AirStrike = zone->HasActive(cmAir) && HasEnemy(State, *zone, cmAll);
    commands.Kamikaze = zone->ActiveUnits[utFighter] > 0 && HasEnemy(State, *zone, cmSea) &&
                        State.CurrentNation == nJapanOld && State.HasEvent(8);
    // Reuses the Bomb flag, so it must come after that is set.
    commands.ABomb = Current().HasBomb && !State.BombDropped && commands.Bomb;
  }
  commands.BuildUnit = BuildUnitsAvailable(*this);
  commands.BuildFactory = BuildFactoryAvailable(*this);
  commands.BuildAA = BuildAAAvailable(*this);
  commands.BuildAirfield = BuildAirfieldAvailable(*this);
  commands.Grant = GrantAvailable(*this);
  commands.Research = ResearchAvailable(*this);
  commands.Undo = CanUndo();
  View.CommandsChanged(*this);
  return commands;
}

}  // namespace vexor
