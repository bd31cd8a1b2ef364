// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/UnitTable.h"

#include <array>

namespace vexor {

namespace {

// Gives unit costs, strengths and movement as they stand for the nation on turn, and decides sides
// and who may attack neutrals. A lookup starts from the type's BaseUnits row and lays nation and
// event changes over it. Those changes depend on gs.CurrentNation, not on who owns the unit, so
// the same unit can have other strengths in another nation's turn.
struct TUnitRow {
  int16_t Cost, Attack, Defense, Movement;
};
// Indexed directly by unit type, so the row order must match the enum.
constexpr std::array<TUnitRow, UnitTypeCount> BaseUnits = {{
    {2, 20, 30, 1},   // Infantry
    {4, 30, 35, 2},   // Armor
    {6, 45, 60, 4},   // Fighter
    {10, 60, 20, 6},  // Bomber
    {4, 2, 10, 2},    // Transport
    {12, 20, 50, 2},  // Carrier
    {3, 20, 30, 3},   // Destroyer
    {6, 30, 20, 2},   // Submarine
    {15, 60, 80, 2},  // Battleship
}};

void CheckType(int type, const char* lookup) {
  if (type < 0 || type >= UnitTypeCount) throw EInvalidUnit(lookup);
}

bool GermanFighters(const TGameState& gs) { return gs.CurrentNation == nNaziGermany && gs.HasEvent(evGermanFighters); }

// US code-breaking lifts every sea unit's strengths during the USA's turn.
int16_t CodeBreakingBonus(const TGameState& gs, int type) {
  return (gs.CurrentNation == nUSA && gs.HasEvent(evUSCodeBreaking) && UnitClass(type) == ucSea) ? 10 : 0;
}

}  // namespace

// The comparisons rely on the enum order: Allies up to nUSSR, then Axis up to nItaly, then
// neutrals. Under Free-For-All each nation gets a side number of its own.
TSide NationSide(const TGameState& gs, TNation nation, bool ignoreFreeForAll) {
  if (gs.FreeForAll && !ignoreFreeForAll) return sideFreeForAllBase + nation;
  if (nation <= nUSSR) return sideAllies;
  if (nation <= nItaly) return sideAxis;
  return sideNeutral;
}

bool CanAttackNeutrals(const TGameState& gs, TNation nation) {
  if (gs.FreeForAll) return true;
  if (nation >= nNaziGermany && nation <= nItaly) return true;
  // Of the Allies only the USSR may attack neutrals, and it loses that right once
  // evSovietRevolution has occurred.
  if (nation == nUSSR) return !gs.HasEvent(evSovietRevolution);
  return false;
}

TUnitClass UnitClass(int type) {
  CheckType(type, "UnitClass");
  return ClassOfType(type);
}

int16_t UnitCost(const TGameState& gs, int type) {
  CheckType(type, "UnitCost");
  // Fixed national prices replace the base cost first, and events then scale the result. A Soviet
  // bomber goes from 10 to 15, then to 7 under evSovietPatrioticWar (integer division) or 45 under
  // evSovietRevolution.
  int cost = BaseUnits[type].Cost;
  if (gs.CurrentNation == nNaziGermany && (type == utFighter || type == utSubmarine)) cost = 5;
  if (gs.CurrentNation == nUSSR && type == utBomber) cost = 15;
  if (gs.CurrentNation == nJapanOld && type == utTransport) cost = 3;
  if (gs.CurrentEvent == evBritishMoraleLow && gs.CurrentNation == nUK) cost *= 2;
  if (gs.CurrentEvent == evSovietPatrioticWar && gs.CurrentNation == nUSSR) cost /= 2;
  if (gs.CurrentEvent == evSovietRevolution && gs.CurrentNation == nUSSR) cost *= 3;
  // Halving a cost of 1 would give 0; this floor keeps a unit from being free.
  if (cost < 1) cost = 1;
  return static_cast<int16_t>(cost);
}

int16_t UnitStrAttack(const TGameState& gs, int type) {
  CheckType(type, "UnitStrAttack");
  int16_t v = BaseUnits[type].Attack;
  if (type == utFighter && GermanFighters(gs)) v = 55;
  // The bonus is added after any override: a submarine in the USA's turn with code-breaking
  // attacks at 30 + 10 = 40.
  return static_cast<int16_t>(v + CodeBreakingBonus(gs, type));
}

int16_t UnitStrDefense(const TGameState& gs, int type) {
  CheckType(type, "UnitStrDefense");
  int16_t v = BaseUnits[type].Defense;
  if (type == utFighter && GermanFighters(gs)) v = 70;
  return static_cast<int16_t>(v + CodeBreakingBonus(gs, type));
}

int16_t UnitMovement(const TGameState& gs, int type) {
  // Unlike the cost and strength lookups, a type out of range yields 2 here instead of an
  // exception.
  if (type < 0 || type >= UnitTypeCount) return 2;
  if (type == utFighter && GermanFighters(gs)) return 5;
  if (type == utBomber && gs.CurrentNation == nNaziGermany && gs.HasEvent(evGermanBomberRange)) return 7;
  return BaseUnits[type].Movement;
}

// Sizes are in the places TransportSpace counts; types other than infantry and armor throw.
int16_t UnitSize(int type) {
  if (type == utInfantry) return 1;
  if (type == utArmor) return 2;
  throw EInvalidUnit("UnitSize");
}

}  // namespace vexor
