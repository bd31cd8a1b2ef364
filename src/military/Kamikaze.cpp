// SPDX-License-Identifier: GPL-3.0-or-later
// Kamikaze: the current nation's fighters dive onto the enemy ships in their zone.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "flow/CommandChecks.h"
#include "military/CombatItem.h"
#include "military/Strikes.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Troops aboard a transport, taken from the nation's troops in the zone: two infantry, or
// one, or else one armor; never mixed.
void LoadTransport(TCombatItem& ship, int& infantry, int& armor) {
  if (infantry > 0) {
    ship.Cargo[0] = static_cast<int16_t>(std::min(infantry, 2));
    infantry -= ship.Cargo[0];
  } else if (armor > 0) {
    ship.Cargo[1] = 1;
    --armor;
  }
}

// One entry per enemy ship in the zone: nations in order, transports to battleships.
std::vector<TCombatItem> EnemyShips(const TGameState& gs, const TVexorTileBase& zone) {
  std::vector<TCombatItem> ships;
  for (int n = 0; n < NationCount; ++n) {
    const auto nation = static_cast<TNation>(n);
    if (SameSide(gs, nation, gs.CurrentNation)) continue;
    int infantry = zone.UnitCounts[nation][utInfantry];
    int armor = zone.UnitCounts[nation][utArmor];
    for (int t = utTransport; t <= utBattleship; ++t) {
      for (int u = 0; u < zone.UnitCounts[nation][t]; ++u) {
        TCombatItem ship;
        ship.ItemNation = nation;
        ship.ItemType = static_cast<uint8_t>(t);
        if (t == utTransport) LoadTransport(ship, infantry, armor);
        ships.push_back(ship);
      }
    }
  }
  return ships;
}

// A transport goes down with its troops, as in battle: they cannot stay at sea without it.
void Sink(TVexorTileBase& zone, const TCombatItem& ship) {
  auto& row = zone.UnitCounts[ship.ItemNation];
  --row[ship.ItemType];
  for (int t = utInfantry; t <= utArmor; ++t) row[t] = static_cast<int16_t>(std::max(0, row[t] - ship.Cargo[t]));
}

}  // namespace

TRefusal KamikazeRefusal(const TGame& game) {
  const TGameState& gs = game.State;
  const TVexorTileBase* zone = game.SelectedTile();
  if (!zone) return TRefusal::NoZoneSelected;
  if (gs.CurrentNation != nJapanOld || !gs.HasEvent(evKamikaze)) return TRefusal::NotPermitted;
  if (zone->ActiveUnits[utFighter] <= 0) return TRefusal::NoUnits;
  return HasEnemy(gs, *zone, cmSea) ? TRefusal::None : TRefusal::NoTarget;
}

void Kamikaze(TGame& game, TVexorTileBase& zone) {
  const TGameState& gs = game.State;
  const TNation current = gs.CurrentNation;
  std::vector<TCombatItem> ships = EnemyShips(gs, zone);
  const int fighters = zone.ActiveUnits[utFighter];
  for (int f = 0; f < fighters && !ships.empty(); ++f) {
    --zone.ActiveUnits[utFighter];
    --zone.UnitCounts[current][utFighter];
    // A diving fighter strikes with one and a half times its attack.
    if (2 * game.Rng.Random(100) < 3 * UnitStrAttack(gs, utFighter)) {
      auto chosen = static_cast<size_t>(game.Rng.Random(static_cast<int>(ships.size())));
      // Battleships and carriers draw the dive: any other ship is only hit at a second draw.
      if (ships[chosen].ItemType != utBattleship && ships[chosen].ItemType != utCarrier)
        chosen = static_cast<size_t>(game.Rng.Random(static_cast<int>(ships.size())));
      Sink(zone, ships[chosen]);
      ships.erase(ships.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    if (!game.Quiet()) game.Flash(zone, TRgb{255, 255, 255});
  }
  zone.Changed();
}

void TGame::Kamikaze() {
  CancelPendingMove();
  if (const TRefusal refusal = KamikazeRefusal(*this); !Allowed(refusal))
    ShowRefusal(refusal);
  else
    vexor::Kamikaze(*this, *SelectedTile());  // repaints the zone
  UpdateCommands();
}

}  // namespace vexor
