// SPDX-License-Identifier: GPL-3.0-or-later
// The Build Forces dialog's arithmetic and what it shows of a unit type.
#include "economy/BuildForces.h"

#include <algorithm>

#include "economy/Treasury.h"
#include "model/Messages.h"
#include "model/TextHolders.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

// Shares the const overload's lookup; the cast only takes back the const added here, since world
// came in non-const.
TVexorTileBase* PortSeaZone(TWorld& world, const TVexorTile& zone) {
  return const_cast<TVexorTileBase*>(PortSeaZone(static_cast<const TWorld&>(world), zone));
}

const TVexorTileBase* PortSeaZone(const TWorld& world, const TVexorTile& zone) {
  if (zone.Port.empty()) return nullptr;
  const TVexorTileBase* port = world.Find(zone.Port);
  // Ships are never put into a land zone, whatever the zone's data names.
  return port && !port->IsLand() ? port : nullptr;
}

bool NavalBuildingAllowed(const TGameState& gs, const TVexorTileBase* port) {
  // The null test comes first because HasEnemy is given *port. A true result therefore also means
  // that port is not null, which CanBuild relies on when it picks the target of a ship.
  return port && !HasEnemy(gs, *port, cmAir | cmSea);
}

void TBuildForces::Open(const TGame& game) {
  *this = TBuildForces{};
  const TGameState& gs = game.State;
  Zone = gs.SelectedZone;
  const TVexorTile* land = Zone >= 0 && Zone < game.World.Count() ? game.World.Tile(Zone).AsLand() : nullptr;
  if (land && !land->IsLand()) land = nullptr;
  if (const TVexorTileBase* port = land ? PortSeaZone(game.World, *land) : nullptr) {
    Port = port->Index;
    Naval = NavalBuildingAllowed(gs, port);
  }
  if (gs.CurrentNation < NationCount) ResourcesOpen = Resources = TreasuryInt16(game.Current().Resources);
  if (land) FactoriesOpen = Factories = std::max(0, land->Factories - land->FactoriesUsed);
  for (int t = 0; t < UnitTypeCount; ++t) {
    Costs[t] = UnitCost(gs, t);
    // The cost is stored before either skip, so Scroll can sum over all types, including those
    // without a row.
    if (UnitClass(t) == ucSea && !Naval) continue;
    if (Costs[t] > Resources) continue;
    Rows.push_back(static_cast<TUnitType>(t));
  }
  // With no rows this changes nothing: Row stays -1 and Scroll then does nothing.
  Select(0);
}

bool TBuildForces::Select(int row) {
  if (row < 0 || row >= static_cast<int>(Rows.size())) return false;
  Row = row;
  Type = Rows[row];
  // Resources and Factories are what is left after every choice, this type's included, so its own
  // quantity is added back. Opening with 16 resources and 6 factories, 2 units at cost 3 leave 10
  // and 4; room is min(3, 4) = 3 and Max is 5.
  const int room = std::min(Resources / Costs[Type], Factories);
  Max = Quantities[Type] + std::max(0, room);
  return true;
}

void TBuildForces::Scroll(int position) {
  if (Row < 0) return;
  Quantities[Type] = std::clamp(position, 0, Max);
  // Summed afresh from the opening amounts, so lowering a quantity gives its factories and
  // resources back. Max still holds for this type; another type gets its own when Select runs.
  int units = 0, spent = 0;
  for (int t = 0; t < UnitTypeCount; ++t) {
    units += Quantities[t];
    spent += Quantities[t] * Costs[t];
  }
  Factories = FactoriesOpen - units;
  Resources = ResourcesOpen - spent;
}

TBuildUnitDetails BuildUnitDetails(const TGameState& gs, TUnitType type) {
  TBuildUnitDetails d;
  d.Name = UnitName(type);
  d.Attack = UnitStrAttack(gs, type);
  d.Defense = UnitStrDefense(gs, type);
  d.Movement = UnitMovement(gs, type);
  d.Cost = UnitCost(gs, type);
  for (const std::string& line : UnitNotes(type).Strings) {
    if (!d.Notes.empty()) d.Notes += ' ';
    d.Notes += line;
  }
  std::replace(d.Notes.begin(), d.Notes.end(), '\r', ' ');
  std::replace(d.Notes.begin(), d.Notes.end(), '\n', ' ');
  return d;
}

std::string InstallationQuestion(TMsg question, int price) {
  return Message(question) + " " + Message(TMsg::For) + " " + std::to_string(price) + " " +
         Message(TMsg::PriceResources);
}

}  // namespace vexor
