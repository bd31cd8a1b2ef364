// SPDX-License-Identifier: GPL-3.0-or-later
// Air operations: strikes on enemy fleets, bombing runs on valuable enemy zones, and the
// landing of every zone's air units on airfields or carriers at the end of the operations.
#include <algorithm>

#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Plans and carries out the computer's air moves for one zone at a time. PlanAirUnits looks for a
// fleet to strike, then for a zone to bomb, and FlyToward takes a single step to the target, so a
// distant one needs several calls. LandAirUnits picks a landing place, and TransferAir moves the
// units there. These methods share the Plans table, whose entries are numbered from 1 to
// PlanCount, and they set Progress when something was done.
constexpr int MinOperationMoves = 2;
constexpr double StrikeReach = 50.0;
constexpr double StrikeOdds = 0.52;
constexpr double BombingReach = 35.0;
constexpr double StepLimit = 1000.0;
constexpr int RangePerMove = 20;
constexpr int MinLandingRange = 50;
constexpr double MinLandingThreat = 1.0;
constexpr double NoTroopsPenalty = 100.0;

// Compares sides, not nations, so the current nation and its allies both pass.
bool OnCurrentSide(const TGameState& gs, TNation nation) {
  return NationSide(gs, nation, false) == NationSide(gs, gs.CurrentNation, false);
}

}  // namespace

void TComputer::PlanAirUnits(int a) {
  TVexorTileBase& zone = *Plans[a].Zone;
  const TGameState& gs = Game.State;
  // Troops aboard ships are active here while their ships are not; they stay aboard and
  // the next selection activates them again.
  if (!zone.IsLand())
    for (int t = utInfantry; t <= utArmor; ++t) ReserveType(a, t);
  if (!zone.HasActive(cmAir) || ActiveMovesLeft(gs, zone) < MinOperationMoves) return;
  TVexorTileBase* target = NavalAirTarget(zone);
  const bool strike = target != nullptr;
  // Bombing is considered only when no fleet is worth a strike, and not again from a zone that has
  // already bombed this turn.
  if (!target && !zone.BombedThisTurn && zone.ActiveUnits[utBomber] > 0) target = BombingTarget(zone);
  if (!target) return;
  if (target != &zone && !MayFlyTo(zone, *target)) {
    MarkDone(zone, cmAir);
    return;
  }
  if (strike) {
    FlyToward(zone, *target, true);
    return;
  }
  // A strike has returned by now, so the target came from BombingTarget and is land. That makes
  // AsLand() valid here.
  if (target == &zone) {
    Progress = true;
    // The computer's runs are never doubled and do not count as bombing of England.
    Bomb(Game, *zone.AsLand(), false);
    AddLog(NationAdjective(gs.CurrentNation) + Message(TMsg::BombersBombed) + zone.TileName + "!");
    return;
  }
  FlyToward(zone, *target, false);
}

bool TComputer::MayFlyTo(const TVexorTileBase&, const TVexorTileBase&) { return true; }

// Steps to the neighbour nearest the target; on equal distances the first one found stays. A fight
// can start only when that neighbour is the target itself, otherwise the stack just moves. The
// cost of either is spent at the end.
void TComputer::FlyToward(TVexorTileBase& source, TVexorTileBase& target, bool attack) {
  TVexorTileBase* best = nullptr;
  double bestDistance = StepLimit;
  // NextNeighbour takes no zone, so the walk's position is kept outside this loop; do not start
  // another walk inside it.
  for (TVexorTileBase* n = FirstNeighbour(source); n; n = NextNeighbour()) {
    const double d = Distance(*n, target);
    if (d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  if (!best) return;
  double cost = 0;
  if (best == &target) {
    if (attack && WouldFightWithAir(Game, source, target)) {
      // A round that cannot be paid for ends the zone's air operations before anything is logged
      // or spent.
      if (!AffordRound(source, target)) {
        MarkDone(source, cmAir);
        return;
      }
      const TVexorTileBase* near = NearestLandZone(target);
      AddLog(NationAdjective(Game.State.CurrentNation) + Message(TMsg::AirEngagesFleet) +
             (near ? near->TileName : std::string()) + "!");
      cost = FightRound(Game, source, target);
    } else {
      cost = MoveStack(Game, source, target);
    }
  } else {
    cost = MoveStack(Game, source, *best);
  }
  SpendResources(cost);
  Progress = true;
}

// Returns the sea zone in reach with the strongest enemy air and sea units, or null. Odds must be
// above 0.52, so exactly 0.52 is refused. On equal strength the lower plan number wins.
TVexorTileBase* TComputer::NavalAirTarget(TVexorTileBase& source) {
  const TGameState& gs = Game.State;
  TVexorTileBase* best = nullptr;
  double bestStrength = 0;
  for (int b = 1; b <= PlanCount; ++b) {
    TVexorTileBase& zone = *Plans[b].Zone;
    if (zone.IsLand()) continue;
    if (!(Distance(source, zone) < StrikeReach || source.IsAdjacent(zone))) continue;
    if (!HasEnemy(gs, zone, cmAir | cmSea) || !(AttackOdds(source, zone) > StrikeOdds)) continue;
    const double v = EnemyStrength(zone, cmAir | cmSea);
    if (v > bestStrength) {
      best = &zone;
      bestStrength = v;
    }
  }
  return best;
}

TVexorTileBase* TComputer::BombingTarget(TVexorTileBase& source) {
  const TGameState& gs = Game.State;
  TVexorTileBase* best = nullptr;
  // Starting from 0 with a strict comparison means a zone of value 0 is never bombed.
  int bestValue = 0;
  for (int b = 1; b <= PlanCount; ++b) {
    TVexorTile* zone = Plans[b].Zone->IsLand() ? Plans[b].Zone->AsLand() : nullptr;
    if (!zone || zone->Nation == nCanada || OnCurrentSide(gs, zone->Nation)) continue;
    if (Distance(source, *zone) < BombingReach && zone->Value > bestValue) {
      best = zone;
      bestValue = zone->Value;
    }
  }
  return best;
}

// One pass over the plans collects three candidates: a threatened zone of the current side, a
// carrier, and the current nation's most valuable zone. They are tried in that order, and with
// none of them the zone's air units are marked done.
void TComputer::LandAirUnits(TVexorTileBase& source) {
  const TGameState& gs = Game.State;
  // Two moves give 40, raised to the minimum of 50; three moves give 60.
  const int range = std::max(ActiveMovesLeft(gs, source) * RangePerMove, MinLandingRange);
  TVexorTileBase* ownBest = nullptr;
  int ownValue = 0;
  TVexorTileBase* friendlyBest = nullptr;
  double friendlyThreat = MinLandingThreat;
  TVexorTileBase* carrier = nullptr;
  for (int b = 1; b <= PlanCount; ++b) {
    TVexorTileBase& zone = *Plans[b].Zone;
    if (!(Distance(source, zone) < range || source.IsAdjacent(zone))) continue;
    if (TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr) {
      const int space = AirfieldSpace(gs, *land);
      // Units already standing on a full airfield fit where they are.
      if (space < 0 || (space == 0 && &zone != &source)) continue;
      if (land->Nation == gs.CurrentNation && land->Value > ownValue) {
        ownValue = land->Value;
        ownBest = &zone;
      }
      if (OnCurrentSide(gs, land->Nation)) {
        double t = Threat(zone, cmLand | cmAir);
        // A zone without the current nation's land units needs a threat above 101 to be chosen: 80
        // becomes -20 and loses to the starting limit of 1.
        if (!zone.HasOwn(cmLand)) t -= NoTroopsPenalty;
        if (t > friendlyThreat) {
          friendlyThreat = t;
          friendlyBest = &zone;
        }
      }
    } else if (source.ActiveUnits[utFighter] > 0) {
      const int space = CarrierSpace(gs, zone);
      // No carriers are compared: the last suitable one in plan order is kept.
      if (space > 0 || (space == 0 && &zone == &source)) carrier = &zone;
    }
  }
  if (friendlyBest) {
    LandAirAt(*friendlyBest, source);
  } else if (carrier) {
    // LandAirAt moves units onto land only, so the fighters are transferred here first and the
    // call after it just tags the sea zone.
    TransferAir(source, *carrier, utFighter, CarrierSpace(gs, *carrier));
    LandAirAt(*carrier, source);
  } else if (ownBest) {
    LandAirAt(*ownBest, source);
  } else {
    MarkDone(source, cmAir);
  }
}

void TComputer::LandAirAt(TVexorTileBase& landing, TVexorTileBase& source) {
  if (TVexorTile* land = landing.IsLand() ? landing.AsLand() : nullptr) {
    TransferAir(source, landing, utFighter, AirfieldSpace(Game.State, *land));
    // The fighters have taken their share of the space.
    TransferAir(source, landing, utBomber, AirfieldSpace(Game.State, *land));
  }
  // Tagged even when nothing was moved, as when the units land in the zone where they already
  // stand.
  Tag[PlanIndex(landing)] = 1;
}

// Moves at most count units, limited by the active units in source and the room in landing: asked
// for 6 with 4 active and room for 3, it moves 3. A negative count moves nothing.
void TComputer::TransferAir(TVexorTileBase& source, TVexorTileBase& landing, int type, int count) {
  const TNation current = Game.State.CurrentNation;
  if (count > source.ActiveUnits[type]) count = source.ActiveUnits[type];
  count = std::min(count, UnitRoom(landing, current, type));
  if (count <= 0 || &landing == &source) return;
  Progress = true;
  // Active and total counts change by the same number in both zones, so no unit is lost or
  // doubled. Update all four together.
  source.ActiveUnits[type] = static_cast<int16_t>(source.ActiveUnits[type] - count);
  source.UnitCounts[current][type] = static_cast<int16_t>(source.UnitCounts[current][type] - count);
  landing.ActiveUnits[type] = static_cast<int16_t>(landing.ActiveUnits[type] + count);
  landing.UnitCounts[current][type] = static_cast<int16_t>(landing.UnitCounts[current][type] + count);
  source.Changed();
  landing.Changed();
}

}  // namespace vexor
