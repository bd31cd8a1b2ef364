// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer's purchases: land forces at the factories nearest the front, the
// threatened first; transports only for troops that wait for them; a factory with what is
// left when every factory is used.
#include <algorithm>
#include <vector>

#include "computer/HardComputer.h"
#include "economy/BuildForces.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int MaxPurchases = 200;
constexpr int TransportsPerWaitingLoad = 1;  // one transport for every two places missing
// Never more afloat than a fleet that carries a quarter of the waiting troops at a time.
constexpr int MinTransportCap = 8;
constexpr int MaxTransportCap = 24;
constexpr double AirPurchaseReserve = 20.0;

}  // namespace

void THardComputer::BuyUnits() {
  TGameState& gs = Game.State;
  const TNation current = gs.CurrentNation;
  TNationState& nation = Game.Current();

  const int demand = WorkOutTransportShortfall();
  int transports = 0;
  for (int b = 1; b <= PlanCount; ++b) transports += Plans[b].Zone->UnitCounts[current][utTransport];
  const int transportCap = std::clamp(demand / 8, MinTransportCap, MaxTransportCap);

  // The factory zones, the most threatened first, then the nearest an enemy zone.
  struct TFactory {
    TVexorTile* Zone;
    double Threat;
    double Front;
  };
  std::vector<TFactory> factories;
  Game.World.ForEachLand([&](TVexorTile& zone) {
    if (zone.Nation != current || zone.Factories == 0) return;
    double front = 1e9;
    for (int b = 1; b <= PlanCount; ++b) {
      const TVexorTileBase& z = *Plans[b].Zone;
      if (!z.IsLand() || SameSide(gs, z.AsLand()->Nation, current) || z.AsLand()->Nation == nCanada) continue;
      front = std::min(front, Distance(zone, z));
    }
    factories.push_back({&zone, Threat(zone, cmLand | cmAir), front});
  });
  std::stable_sort(factories.begin(), factories.end(), [](const TFactory& x, const TFactory& y) {
    return x.Threat != y.Threat ? x.Threat > y.Threat : x.Front < y.Front;
  });

  for (int i = 0; i < MaxPurchases && nation.Resources >= UnitCost(gs, utInfantry); ++i) {
    const auto free = std::find_if(factories.begin(), factories.end(),
                                   [](const TFactory& f) { return f.Zone->FactoriesUsed < f.Zone->Factories; });
    if (free == factories.end()) break;
    TVexorTile& p = *free->Zone;
    const TVexorTileBase* port = PortSeaZone(Game.World, p);
    const bool openPort = port && !HasEnemy(gs, *port, cmSea);
    int type = utInfantry;
    if (openPort && TransportShortfall > 0 && transports < transportCap && free->Threat <= 0) {
      type = utTransport;
      TransportShortfall = static_cast<int16_t>(TransportShortfall - 2 * TransportsPerWaitingLoad);
      ++transports;
    } else if (free->Threat <= 0 && i % Style.FighterEvery == Style.FighterEvery - 1 &&
               nation.Resources > AirPurchaseReserve) {
      type = utFighter;
    } else if (free->Threat <= 0 && i % Style.ArmorEvery == Style.ArmorEvery - 1 &&
               nation.Resources >= UnitCost(gs, utArmor)) {
      type = utArmor;
    }
    const double before = nation.Resources;
    Purchase(p, type);
    if (nation.Resources == before) break;
  }

  BuildLeftoverFactories();
}

}  // namespace vexor
