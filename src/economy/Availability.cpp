// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the building, grant and research commands: pbBuildUnit needs an own land
// zone with a factory not used this turn and 2 resources; the installations an own land
// zone, the price and room below 255 in the count they raise; pbGrant 1 resource outside
// Free-For-All; pbResearch 2 resources and no bomb yet.
#include "economy/Availability.h"

#include "model/VexorTile.h"

namespace vexor {

namespace {

bool CanPay(const TGame& game, int price) {
  return game.State.CurrentNation < NationCount && game.Current().Resources >= price;
}

TRefusal PayRefusal(const TGame& game, int price) { return CanPay(game, price) ? TRefusal::None : TRefusal::CannotPay; }

// An installation in the own selected land zone whose count is below the limit.
TRefusal InstallationRefusal(const TGame& game, uint8_t TVexorTile::*count, int price) {
  const TVexorTile* zone = OwnSelectedLand(game);
  if (!zone) return TRefusal::NotOwnLand;
  if (zone->*count >= InstallationLimit) return TRefusal::NoRoom;
  return PayRefusal(game, price);
}

}  // namespace

const TVexorTile* OwnSelectedLand(const TGame& game) {
  const int zone = game.State.SelectedZone;
  if (zone < 0 || zone >= game.World.Count()) return nullptr;
  const TVexorTileBase& tile = game.World.Tile(zone);
  const TVexorTile* land = tile.AsLand();
  if (!land || !tile.IsLand() || land->Nation != game.State.CurrentNation) return nullptr;
  return land;
}

TVexorTile* OwnSelectedLand(TGame& game) {
  return const_cast<TVexorTile*>(OwnSelectedLand(static_cast<const TGame&>(game)));
}

TRefusal BuildUnitsRefusal(const TGame& game) {
  const TVexorTile* zone = OwnSelectedLand(game);
  if (!zone) return TRefusal::NotOwnLand;
  if (zone->FactoriesUsed >= zone->Factories) return TRefusal::NoFactory;
  return PayRefusal(game, BuildUnitsThreshold);
}

TRefusal BuildFactoryRefusal(const TGame& game) {
  // The new factory is used at once, so both counts go up.
  const TVexorTile* zone = OwnSelectedLand(game);
  if (zone && zone->FactoriesUsed >= InstallationLimit) return TRefusal::NoRoom;
  return InstallationRefusal(game, &TVexorTile::Factories, FactoryPrice);
}

TRefusal BuildAARefusal(const TGame& game) { return InstallationRefusal(game, &TVexorTile::AAGuns, AAGunPrice); }

TRefusal BuildAirfieldRefusal(const TGame& game) {
  return InstallationRefusal(game, &TVexorTile::AirStrips, AirfieldPrice);
}

TRefusal GrantRefusal(const TGame& game) {
  if (game.State.FreeForAll) return TRefusal::NotPermitted;
  return PayRefusal(game, GrantThreshold);
}

TRefusal ResearchRefusal(const TGame& game) {
  if (const TRefusal pay = PayRefusal(game, ResearchPrice); !Allowed(pay)) return pay;
  return game.Current().HasBomb ? TRefusal::NotPermitted : TRefusal::None;
}

}  // namespace vexor
