// When the building, grant and research commands of the command bar are enabled.
#include "economy/Availability.h"

namespace vexor {

namespace {

bool CanPay(const TGame& game, int price) {
  return game.State.CurrentNation < NationCount && game.Current().Resources >= price;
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

bool BuildUnitsAvailable(const TGame& game) {
  const TVexorTile* zone = OwnSelectedLand(game);
  return zone && zone->FactoriesUsed < zone->Factories && CanPay(game, BuildUnitsThreshold);
}

bool BuildFactoryAvailable(const TGame& game) {
  const TVexorTile* zone = OwnSelectedLand(game);
  // The new factory is used at once, so both counts go up.
  return zone && zone->Factories < InstallationLimit && zone->FactoriesUsed < InstallationLimit &&
         CanPay(game, FactoryPrice);
}

bool BuildAAAvailable(const TGame& game) {
  const TVexorTile* zone = OwnSelectedLand(game);
  return zone && zone->AAGuns < InstallationLimit && CanPay(game, AAGunPrice);
}

bool BuildAirfieldAvailable(const TGame& game) {
  const TVexorTile* zone = OwnSelectedLand(game);
  return zone && zone->AirStrips < InstallationLimit && CanPay(game, AirfieldPrice);
}

bool GrantAvailable(const TGame& game) {
  return !game.State.FreeForAll && CanPay(game, GrantThreshold);
}

bool ResearchAvailable(const TGame& game) {
  return CanPay(game, ResearchPrice) && !game.Current().HasBomb;
}

}  // namespace vexor
