// SPDX-License-Identifier: GPL-3.0-or-later
// Building units and installations in the selected land zone.

#include "economy/Availability.h"
#include "economy/BuildForces.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// The check passes and a person confirms the price; the computer does not ask itself.
bool MayBuildInstallation(TGame& game, TRefusal refusal, TMsg question, int price) {
  if (!Allowed(refusal)) {
    game.ShowRefusal(refusal);
    return false;
  }
  if (game.Quiet()) return true;
  return game.View.Confirm(TConfirmation::Installation, InstallationQuestion(question, price));
}

// The setter has repainted the zone.
void PayForInstallation(TGame& game, int price) {
  game.Current().Resources -= price;
  game.RefreshResources();
  game.UpdateCommands();
}

// The quantities fit the zone's free factories, the treasury, the port and the counts.
bool CanBuild(const TGame& game, const TVexorTile& zone, const TVexorTileBase* port, const TBuildCounts& counts) {
  const TGameState& gs = game.State;
  int64_t units = 0, price = 0;
  for (int t = 0; t < UnitTypeCount; ++t) {
    const int q = counts[t];
    if (q < 0) return false;
    if (q == 0) continue;
    const bool sea = UnitClass(t) == ucSea;
    if (sea && !NavalBuildingAllowed(gs, port)) return false;
    const TVexorTileBase& target = sea ? *port : zone;
    // The stacks are parts of the count, so the count's room bounds them too.
    if (q > UnitRoom(target, gs.CurrentNation, t)) return false;
    units += q;
    price += int64_t{q} * UnitCost(gs, t);
  }
  return units <= zone.Factories - zone.FactoriesUsed && price <= Trunc(game.Current().Resources);
}

}  // namespace

bool TGame::BuildUnits(const std::array<int, UnitTypeCount>& counts, bool intoReserve) {
  CancelPendingMove();
  if (const TRefusal refusal = BuildUnitsRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
    return false;
  }
  TVexorTile* zone = OwnSelectedLand(*this);
  TVexorTileBase* port = PortSeaZone(World, *zone);
  if (!CanBuild(*this, *zone, port, counts)) return false;
  for (int t = 0; t < UnitTypeCount; ++t) {
    const int q = counts[t];
    if (q == 0) continue;
    // Ships take the land zone's factories too.
    zone->FactoriesUsed = static_cast<uint8_t>(zone->FactoriesUsed + q);
    Current().Resources -= static_cast<double>(q) * UnitCost(State, t);
    TVexorTileBase& target = UnitClass(t) == ucSea ? *port : *zone;
    target.UnitCounts[State.CurrentNation][t] = static_cast<int16_t>(target.UnitCounts[State.CurrentNation][t] + q);
    TUnitArray& stack = intoReserve ? target.ReserveUnits : target.ActiveUnits;
    TUnitArray& used = intoReserve ? target.ReserveMovesUsed : target.ActiveMovesUsed;
    stack[t] = static_cast<int16_t>(stack[t] + q);
    // New units cannot move this turn, and the stack they join moves as one.
    used[t] = UnitMovement(State, t);
  }
  RefreshResources();
  zone->Changed();
  if (port) port->Changed();
  UpdateCommands();
  return true;
}

void TGame::BuildFactory() {
  CancelPendingMove();
  if (!MayBuildInstallation(*this, BuildFactoryRefusal(*this), TMsg::BuildFactory, FactoryPrice)) return;
  TVexorTile& zone = *OwnSelectedLand(*this);
  // The new factory builds from the next turn on.
  zone.FactoriesUsed = static_cast<uint8_t>(zone.FactoriesUsed + 1);
  zone.SetFactories(static_cast<uint8_t>(zone.Factories + 1));
  PayForInstallation(*this, FactoryPrice);
}

void TGame::BuildAA() {
  CancelPendingMove();
  if (!MayBuildInstallation(*this, BuildAARefusal(*this), TMsg::BuildAAGun, AAGunPrice)) return;
  TVexorTile& zone = *OwnSelectedLand(*this);
  zone.SetAAGuns(static_cast<uint8_t>(zone.AAGuns + 1));
  PayForInstallation(*this, AAGunPrice);
}

void TGame::BuildAirfield() {
  CancelPendingMove();
  if (!MayBuildInstallation(*this, BuildAirfieldRefusal(*this), TMsg::BuildAirfield, AirfieldPrice)) return;
  TVexorTile& zone = *OwnSelectedLand(*this);
  zone.SetAirStrips(static_cast<uint8_t>(zone.AirStrips + 1));
  PayForInstallation(*this, AirfieldPrice);
}

}  // namespace vexor
