// SPDX-License-Identifier: GPL-3.0-or-later
// Naval operations: fleets rate targets, sail, engage enemy fleets and fetch waiting troops.
#include <algorithm>

#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr double UnwantedScore = -1000.0;  // below the selection floor even at the largest factor
constexpr double FleetOdds = 0.5;
constexpr double StepOdds = 0.6;
constexpr double TargetBonus = 500.0;
constexpr double FleetDistanceWeight = 10.0;
constexpr double StepLimit = 1000.0;
constexpr int MaxRepeats = 75;

// Takes one unit of a type from the land zone's reserve aboard the fleet's active stack.
void LoadOne(TGameState& gs, TVexorTileBase& fleet, TVexorTileBase& land, int type) {
  const TNation current = gs.CurrentNation;
  if (UnitRoom(fleet, current, type) == 0) return;
  // Going aboard costs the unit a move on top of what it has used in the land zone.
  if (fleet.ActiveUnits[type] == 0 || fleet.ActiveMovesUsed[type] < land.ReserveMovesUsed[type])
    fleet.ActiveMovesUsed[type] = static_cast<int16_t>(land.ReserveMovesUsed[type] + 1);
  ++fleet.ActiveUnits[type];
  ++fleet.UnitCounts[current][type];
  --land.ReserveUnits[type];
  --land.UnitCounts[current][type];
}

// Adds up to `room` units of one stack of a type to another, with the moves-used merge;
// returns how many went.
int ShiftStack(int16_t& fromUnits, int16_t fromUsed, int16_t& toUnits, int16_t& toUsed, int room) {
  const int count = std::min<int>(fromUnits, room);
  if (count <= 0) return 0;
  MergeMovesUsed(toUsed, toUnits, fromUsed);
  toUnits = static_cast<int16_t>(toUnits + count);
  fromUnits = static_cast<int16_t>(fromUnits - count);
  return count;
}

}  // namespace

void TComputer::PlanSeaZone(int a) {
  TVexorTileBase& zone = *Plans[a].Zone;
  if (!zone.HasActive(cmSea)) {
    MarkDone(zone, cmSea);
    return;
  }
  if (zone.HasActive(cmLand))
    PlanAmphibious(a);
  else
    PlanFleet(a);
}

void TComputer::PlanFleet(int a) {
  TVexorTileBase& zone = *Plans[a].Zone;
  if (!zone.HasActive(cmSea)) return;
  ClearScores();
  for (int b = 1; b <= PlanCount; ++b) ScoreNavalTarget(a, b);
  const int b = BestZone();
  // Nothing worth sailing for: the fleet waits this pass without being marked done.
  if (b == 0) return;
  TVexorTileBase& target = *Plans[b].Zone;
  if (target.IsLand())
    PickUpTroops(zone, target);
  else
    ApproachZone(zone, target);
}

void TComputer::ScoreNavalTarget(int a, int b) {
  TZonePlan& plan = Plans[b];
  TVexorTileBase& fleet = *Plans[a].Zone;
  TVexorTileBase& zone = *plan.Zone;
  const TGameState& gs = Game.State;
  plan.Score = UnwantedScore;
  if (!zone.IsLand() && HasEnemy(gs, zone, cmAir | cmSea)) {
    const double r = AttackOdds(fleet, zone);
    if (r > FleetOdds) plan.Score = r * FleetValue(zone) + TargetBonus - FleetDistanceWeight * Distance(fleet, zone);
  }
  if (zone.IsLand() && plan.AwaitingTransport && fleet.ActiveUnits[utTransport] > 0)
    plan.Score = TargetBonus - Distance(fleet, zone);
  RandomizeScore(plan);
}

void TComputer::ApproachZone(TVexorTileBase& source, TVexorTileBase& target) {
  const TGameState& gs = Game.State;
  // A step that moves the ships ends the loop; the next pass goes on from the new zone.
  for (int i = 0;
       i < MaxRepeats && ActiveMovesLeft(gs, source) > 0 && source.HasActive(cmSea) && !source.IsAdjacent(target); ++i)
    if (!FleetStep(source, target)) MarkDone(source, cmSea);
  if (source.HasActive(cmSea) && ActiveMovesLeft(gs, source) > 0 && source.IsAdjacent(target) &&
      WouldFightWithAir(Game, source, target))
    NavalAttack(source, target);
}

void TComputer::NavalAttack(TVexorTileBase& source, TVexorTileBase& target) {
  if (!WouldFightWithAir(Game, source, target) || !AffordRound(source, target)) {
    MarkDone(source, cmSea);
    return;
  }
  Progress = true;
  double cost = FightRound(Game, source, target);
  const TVexorTileBase* near = NearestLandZone(target);
  AddLog(NationAdjective(Game.State.CurrentNation) + Message(TMsg::FleetEngages) +
         (near ? near->TileName : std::string()) + "!");
  if (!WouldFight(Game, source, target)) cost += MoveStack(Game, source, target);
  SpendResources(cost);
}

bool TComputer::FleetStep(TVexorTileBase& source, TVexorTileBase& target) {
  TVexorTileBase* best = nullptr;
  double bestDistance = StepLimit;
  for (TVexorTileBase* n = FirstNeighbour(source); n; n = NextNeighbour()) {
    if (n->IsLand()) continue;
    const double d = Distance(target, *n);
    if (d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  if (!best) {
    MarkDone(source, cmSea);
    return false;
  }
  Progress = true;
  double cost = 0;
  bool moved = true;
  if (WouldFight(Game, source, *best)) {
    // The way is blocked by enemies: force it only with good odds.
    moved = AttackOdds(source, *best) > StepOdds;
    if (moved) NavalAttack(source, *best);
  } else {
    cost = MoveStack(Game, source, *best);
  }
  SpendResources(cost);
  return moved;
}

void TComputer::PickUpTroops(TVexorTileBase& source, TVexorTileBase& land) {
  TGameState& gs = Game.State;
  TZonePlan& waiting = Plan(land);
  // The troops name the sea zone where they want to be fetched; head for the zone itself
  // should a plan ever lack one.
  TVexorTileBase& meeting = waiting.Staging ? *waiting.Staging : land;
  if (!source.IsAdjacent(land))
    for (int i = 0;
         i < MaxRepeats && ActiveMovesLeft(gs, source) > 0 && source.HasActive(cmSea) && !source.IsAdjacent(land); ++i)
      if (!FleetStep(source, meeting)) MarkDone(source, cmSea);
  if (!source.IsAdjacent(land) || !source.HasActive(cmSea)) return;
  // The waiting troops are in reserve during the fleet phase; without moves they stay.
  if (ReserveMovesLeft(gs, land) <= 0) {
    MarkDone(source, cmSea);
    return;
  }
  TZonePlan& fleet = Plan(source);
  fleet.Target = waiting.Target;
  fleet.Staging = waiting.Target ? ServingSeaZone(*waiting.Target) : nullptr;
  bool loaded = true;
  for (int i = 0; i < MaxRepeats && loaded; ++i) {
    Progress = true;
    loaded = false;
    // Armor first while a transport has two places free; infantry fills single places.
    if (TransportSpace(gs, source) > 1 && land.ReserveUnits[utArmor] > 0) {
      LoadOne(gs, source, land, utArmor);
      loaded = true;
    } else if (TransportSpace(gs, source) > 0 && land.ReserveUnits[utInfantry] > 0) {
      LoadOne(gs, source, land, utInfantry);
      loaded = true;
    }
  }
  if (!land.HasActive(cmLand)) waiting.AwaitingTransport = false;
  source.Changed();
  land.Changed();
}

void TComputer::RelocateCapeFleet() {
  const TGameState& gs = Game.State;
  const int cape = ZoneByCode("sMAD");
  if (cape == 0) return;
  TVexorTileBase& from = *Plans[cape].Zone;
  if (!from.HasActive(cmSea)) return;
  // Nations of the Atlantic side go to the South Atlantic, the others to the Indian Ocean.
  static const char* const Western[] = {"sBT2", "sBT3", "sSAF"};
  static const char* const Eastern[] = {"sGUL", "sM1", "sM2"};
  const TNation current = gs.CurrentNation;
  const bool western = current == nUSA || current == nUK || current == nFrance || current == nNaziGermany;
  for (const char* code : western ? Western : Eastern) {
    const int c = ZoneByCode(code);
    if (c == 0) continue;
    TVexorTileBase& to = *Plans[c].Zone;
    if (HasEnemy(gs, to, cmAll)) continue;
    // The stacks go with the counts, so active plus reserve still equal the counts in both
    // zones for the stranded-aircraft check that follows. What would pass the count limit
    // stays off the Cape.
    for (int t = 0; t < UnitTypeCount; ++t) {
      const int room = UnitRoom(to, current, t);
      const int active =
          ShiftStack(from.ActiveUnits[t], from.ActiveMovesUsed[t], to.ActiveUnits[t], to.ActiveMovesUsed[t], room);
      const int moved = active + ShiftStack(from.ReserveUnits[t], from.ReserveMovesUsed[t], to.ReserveUnits[t],
                                            to.ReserveMovesUsed[t], room - active);
      to.UnitCounts[current][t] = static_cast<int16_t>(to.UnitCounts[current][t] + moved);
      from.UnitCounts[current][t] = static_cast<int16_t>(from.UnitCounts[current][t] - moved);
    }
    from.Changed();
    to.Changed();
    return;
  }
}

}  // namespace vexor
