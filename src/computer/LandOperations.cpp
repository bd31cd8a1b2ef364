// SPDX-License-Identifier: GPL-3.0-or-later
// Land operations: rating the land zones as targets for a zone's active stack, choosing
// between attack, approach and garrison, and holding a garrison back.
#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "military/Movement.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr double ExcludedScore = -10000.0;
constexpr double UnthreatenedScore = -1000.0;
constexpr double GoodOdds = 0.8;
constexpr double PoorOdds = 0.55;

constexpr TUnitType GarrisonTypes[] = {utInfantry, utArmor, utFighter, utBomber};

}  // namespace

void TComputer::PlanLandUnits(int a, bool again) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  if (!zone.HasActive(cmLand) || plan.AwaitingTransport) return;
  ClearScores();
  for (int b = 1; b <= PlanCount; ++b)
    if (Plans[b].Zone->IsLand()) ScoreLandTarget(a, b, again);
  const int c = BestLandZone();
  if (c == 0) {
    MarkDone(zone, cmLand);
    return;
  }
  Progress = true;
  if (c == a) {
    // A holding zone excludes itself, unless a rule lifts its excluded score above the
    // floor; holding and planning again then would never end (or hold a second garrison),
    // so the zone's land units are done instead.
    if (again || plan.Hold) {
      MarkDone(zone, cmLand);
      return;
    }
    HoldZone(a);
    PlanLandUnits(a, true);
    return;
  }
  TVexorTileBase& target = *Plans[c].Zone;
  if (zone.IsAdjacent(target))
    ActOn(zone, target);
  else
    StepToward(zone, target);
}

void TComputer::ScoreLandTarget(int a, int b, bool again) {
  TZonePlan& plan = Plans[b];
  TVexorTileBase& source = *Plans[a].Zone;
  TVexorTileBase& zone = *plan.Zone;
  const TGameState& gs = Game.State;
  plan.Score = ExcludedScore;
  const TVexorTile* target = zone.IsLand() ? zone.AsLand() : nullptr;
  const bool ownHeld = b == a && Plans[a].Hold;
  if (target && !ownHeld) {
    const TSide side = NationSide(gs, gs.CurrentNation, false);
    if (NationSide(gs, target->Nation, false) != side) {
      if (target->Nation != nCanada || CanAttackNeutrals(gs, gs.CurrentNation)) {
        plan.Score = (target->Value + 50) * 2.5;
        if (!source.IsAdjacent(zone)) plan.Score -= Distance(zone, source);
        if (HasEnemy(gs, zone, cmAll)) {
          const double r = AttackOdds(source, zone);
          // Good odds count in full on the first planning; the second always weighs them.
          if (r < GoodOdds || again) {
            plan.Score *= r;
            if (r < PoorOdds) plan.Score -= 100;
          }
        }
        if (plan.Score < 0) plan.Score -= 100;
      }
    } else if (!again) {
      plan.Score = Threat(zone, cmLand | cmAir);
      if (plan.Score > 0) {
        if (!source.IsAdjacent(zone) && b != a) plan.Score -= 20 * Distance(source, zone);
        plan.Score -= 300;
        if (a != b) plan.Score -= FriendlyDefence(zone);
        plan.Score += target->Value / 2.0;
      } else {
        plan.Score = UnthreatenedScore;
      }
    }
  }
  // Excluded targets too take their random factor and the rules.
  RandomizeScore(plan);
  ApplyRules(a, b);
}

void TComputer::HoldZone(int a) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  const TGameState& gs = Game.State;
  Progress = true;
  const double threat = Threat(zone, cmLand | cmAir);
  double defence = 0;
  for (TUnitType t : GarrisonTypes) defence += UnitStrDefense(gs, t) * zone.ActiveUnits[t];
  if (defence <= 0) defence = 1.0;
  double ratio = threat / defence / 2;
  if (ratio > 0.5) ratio = 0.5;
  if (ratio < 0.1) ratio = threat > 0 ? 0.1 : 0.0;
  plan.Hold = true;
  for (TUnitType t : GarrisonTypes) {
    const auto k = static_cast<int16_t>(ratio * zone.ActiveUnits[t]);
    if (k <= 0) continue;
    MergeMovesUsed(zone.ReserveMovesUsed[t], zone.ReserveUnits[t], zone.ActiveMovesUsed[t]);
    zone.ReserveUnits[t] = static_cast<int16_t>(zone.ReserveUnits[t] + k);
    zone.ActiveUnits[t] = static_cast<int16_t>(zone.ActiveUnits[t] - k);
    plan.Keep[t] = static_cast<uint16_t>(k);
  }
}

}  // namespace vexor
