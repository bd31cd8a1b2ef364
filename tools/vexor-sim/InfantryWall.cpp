// SPDX-License-Identifier: GPL-3.0-or-later
// The infantry wall: every factory of every capital the nation holds builds infantry, as
// far as its treasury goes, through the Build Forces command.
#include "InfantryWall.h"

#include <algorithm>
#include <array>

#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {

void TInfantryWall::PlayTurn(const TGame& game, TCommandSink& commands) {
  const TNation current = game.State.CurrentNation;
  for (int i = 0; i < game.World.Count(); ++i) {
    const TVexorTileBase& zone = game.World.Tile(i);
    const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
    if (!land || !land->Capital || land->Nation != current) continue;
    const int cost = UnitCost(game.State, utInfantry);
    const int affordable = static_cast<int>(game.Current().Resources) / cost;
    const int count = std::min(affordable, land->Factories - land->FactoriesUsed);
    if (count <= 0) continue;
    commands.Execute(cmd::GoToZone{i});
    std::array<int, UnitTypeCount> counts{};
    counts[utInfantry] = count;
    commands.Execute(cmd::BuildUnits{counts, true});
  }
}

}  // namespace vexor
