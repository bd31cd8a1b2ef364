// SPDX-License-Identifier: GPL-3.0-or-later
// Purchases: the computer buys units one at a time at randomly drawn factories, transports
// for troops that wait for ships, and factories with what is left over.
#include <vector>

#include "computer/ComputerPlayer.h"
#include "economy/Availability.h"
#include "economy/BuildForces.h"
#include "economy/Treasury.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int MaxPurchases = 75;
constexpr int MaxFactoryDraws = 76;
constexpr double AirPurchaseReserve = 15.0;

bool HasFreeFactory(const TWorld& world, TNation nation) {
  bool found = false;
  world.ForEachLand(
      [&](const TVexorTile& zone) { found |= zone.Nation == nation && zone.FactoriesUsed < zone.Factories; });
  return found;
}

// The ship of a draw 0..9: a carrier, a battleship, five destroyers, three submarines.
TUnitType DrawnShip(int r) {
  if (r == 0) return utCarrier;
  if (r == 1) return utBattleship;
  return r <= 6 ? utDestroyer : utSubmarine;
}

}  // namespace

void TComputer::BuyUnits() {
  TGameState& gs = Game.State;
  const TNation current = gs.CurrentNation;
  TNationState& nation = Game.Current();

  WorkOutTransportShortfall();

  std::vector<TVexorTile*> factories;
  Game.World.ForEachLand([&](TVexorTile& zone) {
    if (zone.Nation == current) factories.insert(factories.end(), zone.Factories, &zone);
  });

  for (int i = 0; i < MaxPurchases && nation.Resources >= UnitCost(gs, utInfantry) && !factories.empty() &&
                  HasFreeFactory(Game.World, current);
       ++i) {
    const int size = static_cast<int>(factories.size());
    TVexorTile* p = factories[Game.Rng.Random(size)];
    // After the last draw the zone is taken even when its factories are used up.
    for (int draws = 1; draws < MaxFactoryDraws && p->FactoriesUsed >= p->Factories; ++draws)
      p = factories[Game.Rng.Random(size)];

    const TVexorTileBase* port = PortSeaZone(Game.World, *p);
    // Only enemy ships close a port to the computer's purchases.
    if (port && !HasEnemy(gs, *port, cmSea)) {
      if (Game.Rng.Random(100) > 30) {
        const int r = Game.Rng.Random(40);
        if (TransportShortfall > r) {
          Purchase(*p, utTransport);
          --TransportShortfall;  // also when the transport could not be paid
          continue;
        }
      }
      if (Game.Rng.Random(100) > 80) {
        Purchase(*p, DrawnShip(Game.Rng.Random(10)));
        continue;
      }
    }
    if (Game.Rng.Random(100) > 70 && nation.Resources > AirPurchaseReserve) {
      Purchase(*p, Game.Rng.Random(100) > 70 ? utBomber : utFighter);
    } else if (Game.Rng.Random(100) > 80 && nation.Resources > UnitCost(gs, utArmor)) {
      Purchase(*p, utArmor);
    } else {
      Purchase(*p, utInfantry);
    }
  }

  BuildLeftoverFactories();
}

int TComputer::WorkOutTransportShortfall() {
  const TGameState& gs = Game.State;
  int demand = 0, capacity = 0;
  for (int b = 1; b <= PlanCount; ++b) {
    const TVexorTileBase& zone = *Plans[b].Zone;
    if (Plans[b].AwaitingTransport)
      for (int t = utInfantry; t <= utArmor; ++t) demand += (zone.ActiveUnits[t] + zone.ReserveUnits[t]) * UnitSize(t);
    if (zone.HasOwn(cmSea)) capacity += TransportSpace(gs, zone);
  }
  TransportShortfall = ClampInt16(int64_t{demand} - capacity);
  return demand;
}

void TComputer::BuildLeftoverFactories() {
  const TNation current = Game.State.CurrentNation;
  TNationState& nation = Game.Current();
  if (nation.Resources > FactoryPrice) {
    TVexorTile* best = nullptr;
    Game.World.ForEachLand([&](TVexorTile& zone) {
      if (zone.Nation == current && zone.Value > 0 && (!best || zone.Value > best->Value)) best = &zone;
    });
    // The count is a byte: building stops at its largest value and keeps the rest.
    while (best && nation.Resources > FactoryPrice && best->Factories < InstallationLimit) {
      nation.Resources -= FactoryPrice;
      best->SetFactories(static_cast<uint8_t>(best->Factories + 1));
    }
  }
}

void TComputer::Purchase(TVexorTileBase& factoryZone, int type) {
  TGameState& gs = Game.State;
  TNationState& nation = Game.Current();
  TVexorTile* factory = factoryZone.IsLand() ? factoryZone.AsLand() : nullptr;
  const int cost = UnitCost(gs, type);
  if (!factory || nation.Resources < cost) return;
  TVexorTileBase* zone = UnitClass(type) == ucSea ? PortSeaZone(Game.World, *factory) : factory;
  // Nothing is bought for a stack at the count limit.
  if (!zone || UnitRoom(*zone, gs.CurrentNation, type) == 0) return;
  nation.Resources -= cost;
  // A zone whose factories are used up can still be drawn last; the byte stays in range.
  if (factory->FactoriesUsed < InstallationLimit) ++factory->FactoriesUsed;
  zone->UnitCounts[gs.CurrentNation][type] = static_cast<int16_t>(zone->UnitCounts[gs.CurrentNation][type] + 1);
  zone->ActiveUnits[type] = static_cast<int16_t>(zone->ActiveUnits[type] + 1);
  zone->Changed();
  if (zone != factory) factory->Changed();
}

}  // namespace vexor
