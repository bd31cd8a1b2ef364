// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TileQueries.h"

#include <algorithm>

#include "model/UnitTable.h"

namespace vexor {

namespace {

// Answers questions about a zone or the whole world without changing either. Most answers take the
// view of gs.CurrentNation and compare sides through NationSide with Free-For-All respected;
// SumBySide is the exception, since its result has just three alliance rows. The active and
// reserve move queries share one helper and differ in the pair of arrays they hand it.
int MovesLeft(const TGameState& gs, const TUnitArray& units, const TUnitArray& used) {
  bool anySea = false;
  for (int t = utTransport; t < UnitTypeCount; ++t) anySea |= units[t] != 0;
  // An empty stack leaves 99 as the result, so check for units before reading it as movement.
  // Otherwise the slowest type decides: fresh carriers (2) with fighters that have used 3 of 4
  // give 1.
  int best = 99;
  for (int t = 0; t < UnitTypeCount; ++t) {
    if (units[t] == 0) continue;
    if (anySea && ClassOfType(t) == ucLand) continue;  // cargo does not limit the ships
    best = std::min(best, UnitMovement(gs, t) - used[t]);
  }
  return best;
}

}  // namespace

int UnitRoom(const TVexorTileBase& zone, TNation nation, int type) {
  return std::max(0, MaxUnitCount - zone.UnitCounts[nation][type]);
}

bool HasEnemy(const TGameState& gs, const TVexorTileBase& zone, int mask) {
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  for (int n = 0; n < NationRowCount; ++n) {
    // Rows from NationCount up have no side to compare, so units in them count as hostile to
    // whoever is on turn.
    if (n < NationCount && NationSide(gs, static_cast<TNation>(n), false) == own) continue;
    for (int t = 0; t < UnitTypeCount; ++t)
      if (zone.UnitCounts[n][t] != 0 && (mask & ClassBit(ClassOfType(t)))) return true;
  }
  return false;
}

int ActiveMovesLeft(const TGameState& gs, const TVexorTileBase& zone) {
  return MovesLeft(gs, zone.ActiveUnits, zone.ActiveMovesUsed);
}

int ReserveMovesLeft(const TGameState& gs, const TVexorTileBase& zone) {
  return MovesLeft(gs, zone.ReserveUnits, zone.ReserveMovesUsed);
}

// Free room in infantry-sized places: 3 transports holding 2 infantry and 1 armor leave 6 - 2 - 2
// = 2. The nation's infantry and armor in the zone all count as cargo, and an overfull zone gives
// a negative number.
int TransportSpace(const TGameState& gs, const TVexorTileBase& zone) {
  const auto& row = zone.UnitCounts[gs.CurrentNation];
  return 2 * row[utTransport] - row[utInfantry] - 2 * row[utArmor];
}

// Goes below zero when fighters outnumber the places: 1 carrier and 6 fighters give -2.
int CarrierSpace(const TGameState& gs, const TVexorTileBase& zone) {
  const auto& row = zone.UnitCounts[gs.CurrentNation];
  return 4 * row[utCarrier] - row[utFighter];
}

// Aircraft of the zone owner's whole side share its strips, whoever is on turn. Under Free-For-All
// each nation is its own side, so just the owner's aircraft are subtracted.
int AirfieldSpace(const TGameState& gs, const TVexorTile& zone) {
  const TSide owner = NationSide(gs, zone.Nation, false);
  int space = zone.AirStrips;
  for (int n = 0; n < NationCount; ++n)
    if (NationSide(gs, static_cast<TNation>(n), false) == owner)
      space -= zone.UnitCounts[n][utFighter] + zone.UnitCounts[n][utBomber];
  return space;
}

bool CanBomb(const TGameState& gs, const TVexorTileBase& zone) {
  const auto* land = zone.AsLand();
  return !zone.BombedThisTurn && zone.IsLand() && land &&
         NationSide(gs, land->Nation, false) != NationSide(gs, gs.CurrentNation, false) &&
         zone.ActiveUnits[utBomber] > 0;
}

bool NeutralOffLimits(const TGameState& gs, const TVexorTileBase& zone) {
  // The name test comes first because a land object without a TileName does not count as land.
  const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
  return land && land->Nation == nCanada && !CanAttackNeutrals(gs, gs.CurrentNation);
}

bool EnemyZone(const TGameState& gs, const TVexorTileBase& zone) {
  const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
  return land && NationSide(gs, land->Nation, false) != NationSide(gs, gs.CurrentNation, false);
}

// Reuses the const search; casting const away is sound because the world came in as non-const.
TVexorTile* CapitalZone(TWorld& world, TNation nation) {
  return const_cast<TVexorTile*>(CapitalZone(static_cast<const TWorld&>(world), nation));
}

// Matches NationOriginal, not Nation, so a captured capital is still found under its first owner.
// Returns null when no zone fits.
const TVexorTile* CapitalZone(const TWorld& world, TNation nation) {
  for (int i = 0; i < world.Count(); ++i)
    if (const auto* land = world.Tile(i).AsLand();
        land && land->IsLand() && land->Capital && land->NationOriginal == nation)
      return land;
  return nullptr;
}

int16_t HeldValue(const TWorld& world, TNation nation) {
  int sum = 0;
  world.ForEachLand([&](const TVexorTile& z) {
    // Adds OriginalValue rather than Value, so a later change to a zone's Value does not move this
    // total.
    if (z.Nation == nation) sum += z.OriginalValue;
  });
  return static_cast<int16_t>(sum);
}

TSideTotals SumBySide(const TGameState& gs, const std::array<std::array<int, UnitTypeCount>, NationCount>& counts) {
  TSideTotals totals{};
  for (int n = 0; n < NationCount; ++n) {
    // Passing true keeps the side within the three alliance rows that index totals.
    const TSide side = NationSide(gs, static_cast<TNation>(n), true);
    for (int t = 0; t < UnitTypeCount; ++t) totals[side][t] += counts[n][t];
  }
  return totals;
}

}  // namespace vexor
