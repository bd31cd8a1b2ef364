// SPDX-License-Identifier: GPL-3.0-or-later
// Naval operations for fleets with troops aboard: landing target, passage and landing.
#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int MaxRepeats = 75;

}  // namespace

void TComputer::PlanAmphibious(int a) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  if (!zone.HasActive(cmSea)) return;
  if (!plan.Target) {
    // The troops aboard are the attacking stack; distances are measured from the sea zone.
    ClearScores();
    for (int b = 1; b <= PlanCount; ++b)
      if (Plans[b].Zone->IsLand()) ScoreLandTarget(a, b, false);
    const int b = BestLandZone();
    if (b == 0) {
      UnloadTroops(a, false);
    } else {
      plan.Target = Plans[b].Zone;
      plan.Staging = ServingSeaZone(*plan.Target);
    }
  }
  if (!plan.Target) {
    MarkDone(zone, cmSea);
    return;
  }
  TVexorTileBase& target = *plan.Target;
  if (plan.Staging == &zone || zone.IsAdjacent(target)) {
    if (zone.IsAdjacent(target))
      LandTroops(a);
    else
      UnloadTroops(a, true);
    return;
  }
  // A target without a serving sea zone cannot be sailed to: the troops land nearby.
  if (!plan.Staging || !FleetStep(zone, *plan.Staging)) UnloadTroops(a, true);
}

void TComputer::LandTroops(int a) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  Progress = true;
  // Only the troops and the air units aboard stay active; the ships go to reserve.
  PrepareStack(a, cmLand | cmAir);
  if (ActiveMovesLeft(Game.State, zone) <= 0) {
    PrepareStack(a, cmAll);
    MarkDone(zone, cmSea);
    return;
  }
  for (int i = 0; i < MaxRepeats && zone.HasActive(cmLand | cmAir); ++i) ActOn(zone, *plan.Target);
  PrepareStack(a, cmAll);
}

void TComputer::UnloadTroops(int a, bool choose) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  const TGameState& gs = Game.State;
  Progress = true;
  TVexorTileBase* best = nullptr;
  double bestOdds = 0;
  if (choose) {
    const TSide side = NationSide(gs, gs.CurrentNation, false);
    for (TVexorTileBase* n = FirstNeighbour(zone); n; n = NextNeighbour()) {
      const TVexorTile* land = n->IsLand() ? n->AsLand() : nullptr;
      if (!land || NationSide(gs, land->Nation, false) == side || NeutralOffLimits(gs, *n)) continue;
      const double o = AttackOdds(zone, *n);
      if (o > bestOdds) {
        best = n;
        bestOdds = o;
      }
    }
  }
  PrepareStack(a, cmLand | cmAir);
  if (ActiveMovesLeft(gs, zone) <= 0) {
    PrepareStack(a, cmAll);
    MarkDone(zone, cmSea);
    return;
  }
  TVexorTileBase* landing = NearestLandZone(zone);
  if (choose && best) landing = best;
  // Mend: nor does the nearest land zone serve when it is a neutral one the nation may not
  // attack; the troops stay aboard as when no land zone is adjacent.
  if (landing && NeutralOffLimits(gs, *landing)) landing = nullptr;
  if (landing && zone.IsAdjacent(*landing)) {
    for (int i = 0; i < MaxRepeats && zone.HasActive(cmLand | cmAir); ++i) ActOn(zone, *landing);
    PrepareStack(a, cmAll);
    return;
  }
  plan.Target = nullptr;
  plan.Staging = nullptr;
  PrepareStack(a, cmAll);
  MarkDone(zone, cmSea);
}

}  // namespace vexor
