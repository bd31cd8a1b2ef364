// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer on land: garrisons against the threats around a zone, no attack below
// the threshold, battles fought to their end while the odds hold, and attacks that join
// the stacks of every neighbouring zone against one target.
#include <algorithm>
#include <cmath>

#include "computer/HardComputer.h"
#include "military/AssignReserves.h"
#include "military/Movement.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr double ExcludedScore = -10000.0;
constexpr int MaxAttacksPerPhase = 40;
constexpr int MaxRoundsPerBattle = 200;
// A join of stacks stops growing once it is this sure of the target.
constexpr double EnoughOdds = 0.9;
// Below this share of the defence in attack strength a simulation is not worth running.
constexpr double HopelessStrength = 0.3;
// A front zone's pull on stacks without a target: below an attack on an empty enemy zone.
constexpr double FrontScore = 60.0;
constexpr double CapitalBonus = 30.0;

constexpr TUnitType GarrisonTypes[] = {utInfantry, utArmor, utFighter, utBomber};
constexpr TUnitType LandTypes[] = {utInfantry, utArmor};

// Land of the other side that the current nation may attack.
bool EnemyLand(const TGameState& gs, const TVexorTileBase& zone) {
  return EnemyZone(gs, zone) && !NeutralOffLimits(gs, zone);
}

// The share of a threat a zone holds against: the more it matters, the more it keeps.
double GarrisonShare(const TVexorTile& zone) {
  if (zone.Capital) return 1.6;
  if (zone.Factories > 0) return 0.9;
  return zone.Value > 0 ? 0.6 : 0.3;
}

double AttackStrength(const TGameState& gs, const TUnitArray& units) {
  double sum = 0;
  for (int t = 0; t < UnitTypeCount; ++t) sum += units[t] * static_cast<double>(UnitStrAttack(gs, t));
  return sum;
}

// Every enemy and neutral unit in the zone, weighted by its defence.
double DefenceStrength(const TGameState& gs, const TVexorTileBase& zone) {
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  double sum = 0;
  for (int n = 0; n < NationRowCount; ++n) {
    if (n != nCanada && NationSide(gs, static_cast<TNation>(n), false) == own) continue;
    for (int t = 0; t < UnitTypeCount; ++t) sum += zone.UnitCounts[n][t] * static_cast<double>(UnitStrDefense(gs, t));
  }
  return sum;
}

}  // namespace

struct THardComputer::TCandidate {
  TVexorTileBase* Target = nullptr;
  std::vector<std::pair<TVexorTileBase*, TUnitArray>> Sources;  // in the order they attack
  double Odds = 0;
  double Score = 0;
};

TUnitArray THardComputer::GarrisonFor(const TVexorTileBase& zone, const TVexorTileBase* leaveOut) {
  TUnitArray keep{};
  const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr;
  const TGameState& gs = Game.State;
  if (!land || !SameSide(gs, land->Nation, gs.CurrentNation)) return keep;
  const double threat = Threat(zone, cmLand | cmAir, leaveOut);
  if (threat <= 0) return keep;
  const auto& own = zone.UnitCounts[gs.CurrentNation];
  double ownDefence = 0;
  for (int t = 0; t < UnitTypeCount; ++t) ownDefence += own[t] * static_cast<double>(UnitStrDefense(gs, t));
  // Allies standing in the zone hold it too.
  double need = threat * GarrisonShare(*land) * Style.GarrisonScale - (FriendlyDefence(zone) - ownDefence);
  for (TUnitType t : GarrisonTypes) {
    if (need <= 0) break;
    const double d = UnitStrDefense(gs, t);
    const int k = std::min<int>(own[t], static_cast<int>(std::ceil(need / d)));
    keep[t] = static_cast<int16_t>(k);
    need -= k * d;
  }
  return keep;
}

void THardComputer::PlanLandUnits(int a, bool again) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  // Every threatened zone keeps its garrison before its stack plans, whatever it chooses.
  if (!again && !plan.Hold && !plan.AwaitingTransport && zone.IsLand() && zone.HasActive(cmLand)) {
    const TUnitArray keep = GarrisonFor(zone, nullptr);
    if (std::any_of(keep.begin(), keep.end(), [](int16_t k) { return k > 0; })) {
      HoldZone(a);
      if (!zone.HasActive(cmLand)) return;
    }
  }
  TComputer::PlanLandUnits(a, again);
}

void THardComputer::HoldZone(int a) {
  TZonePlan& plan = Plans[a];
  TVexorTileBase& zone = *plan.Zone;
  Progress = true;
  plan.Hold = true;
  const TUnitArray keep = GarrisonFor(zone, nullptr);
  for (TUnitType t : GarrisonTypes) {
    const int k = std::min<int>(keep[t], zone.ActiveUnits[t]);
    if (k <= 0) continue;
    AssignUnits(zone, t, zone.ActiveUnits[t] - k, zone.ReserveUnits[t] + k);
    plan.Keep[t] = static_cast<uint16_t>(k);
  }
}

void THardComputer::ScoreLandTarget(int a, int b, bool again) {
  TComputer::ScoreLandTarget(a, b, again);
  TVexorTileBase& source = *Plans[a].Zone;
  TVexorTileBase& zone = *Plans[b].Zone;
  const TGameState& gs = Game.State;
  if (!again && zone.IsLand() && SameSide(gs, zone.AsLand()->Nation, gs.CurrentNation) && !(a == b && Plans[a].Hold)) {
    // Stacks with nothing better to do gather on the front, where joined attacks start.
    if (const double front = FrontValue(zone); front > 0) {
      const double score = FrontScore + front - (a == b || source.IsAdjacent(zone) ? 0 : Distance(source, zone));
      Plans[b].Score = std::max(Plans[b].Score, score);
    }
    return;
  }
  if (a == b || !EnemyLand(gs, zone) || !source.IsAdjacent(zone) || !HasEnemy(gs, zone, cmLand | cmAir)) return;
  if (AttackOdds(source, zone) < Style.AttackThreshold) Plans[b].Score = ExcludedScore;
}

double THardComputer::FrontValue(const TVexorTileBase& zone) {
  const TGameState& gs = Game.State;
  double best = 0;
  for (const TVexorTileBase* n : WalkOf(zone)) {
    if (!EnemyLand(gs, *n)) continue;
    const TVexorTile& land = *n->AsLand();
    best = std::max(best, 1.0 + land.Value + (land.Capital ? CapitalBonus : 0.0));
  }
  return best;
}

void THardComputer::ActOn(TVexorTileBase& source, TVexorTileBase& target) {
  if (!WouldFight(Game, source, target)) {
    TComputer::ActOn(source, target);
    return;
  }
  if (!FightToEnd(source, target)) StandDown(source);
}

bool THardComputer::FightToEnd(TVexorTileBase& source, TVexorTileBase& target) {
  if (!Rounds.Affords(Game.State, source, target) || AttackOdds(source, target) < Style.AttackThreshold) return false;
  for (int round = 0; round < MaxRoundsPerBattle; ++round) {
    if (Game.Current().Resources <= 0 || !Rounds.Affords(Game.State, source, target)) return false;
    TComputer::ActOn(source, target);  // one round; the stack moves in when it has won
    if (!WouldFight(Game, source, target)) return true;
    if (!source.HasActive(cmLand) || AttackOdds(source, target) < Style.HoldOnOdds) return false;
  }
  return false;
}

void THardComputer::StandDown(TVexorTileBase& source) {
  if (source.IsLand()) {
    MarkDone(source, cmLand);
    return;
  }
  // Troops aboard stay aboard.
  for (TUnitType t : LandTypes) ReserveType(PlanIndex(source), t);
}

THardComputer::TCandidate THardComputer::PlanCandidate(TVexorTileBase& target) {
  const TGameState& gs = Game.State;
  TCandidate c;
  c.Target = &target;
  std::vector<std::pair<double, std::pair<TVexorTileBase*, TUnitArray>>> found;
  for (int s = 1; s <= PlanCount; ++s) {
    TVexorTileBase& zone = *Plans[s].Zone;
    // The cheap tests first: adjacency compares zone codes.
    if (!zone.IsLand() || !zone.HasActive(cmLand) || Plans[s].AwaitingTransport || !zone.IsAdjacent(target)) continue;
    const TUnitArray garrison = GarrisonFor(zone, &target);
    TUnitArray commit{};
    for (TUnitType t : LandTypes) {
      if (zone.ActiveMovesUsed[t] >= UnitMovement(gs, t)) continue;
      const int spare = zone.ActiveUnits[t] + zone.ReserveUnits[t] - garrison[t];
      commit[t] = static_cast<int16_t>(std::clamp<int>(spare, 0, zone.ActiveUnits[t]));
    }
    if (commit[utInfantry] + commit[utArmor] == 0) continue;
    found.push_back({AttackStrength(gs, commit), {&zone, commit}});
  }
  if (found.empty()) return c;
  // The strongest attack first; ties keep the zone order.
  std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  double total = 0;
  for (const auto& f : found) total += f.first;
  if (total < HopelessStrength * DefenceStrength(gs, target)) return c;
  std::vector<TUnitArray> stacks;
  for (const auto& f : found) {
    stacks.push_back(f.second.second);
    c.Sources.push_back(f.second);
    c.Odds = CombinedOdds(stacks, true, target);
    if (c.Odds >= EnoughOdds) break;
  }
  const TVexorTile& land = *target.AsLand();
  c.Score = c.Odds * (land.Value + 5.0 + (land.Capital ? CapitalBonus : 0.0));
  return c;
}

int THardComputer::ConcentratedAttacks() {
  const TGameState& gs = Game.State;
  int made = 0;
  for (int i = 0; i < MaxAttacksPerPhase && Game.Current().Resources > 0; ++i) {
    SelectClasses(cmLand);
    TCandidate best;
    for (int b = 1; b <= PlanCount; ++b) {
      TVexorTileBase& target = *Plans[b].Zone;
      if (!EnemyLand(gs, target) || !HasEnemy(gs, target, cmLand | cmAir)) continue;
      TCandidate c = PlanCandidate(target);
      if (c.Odds >= Style.AttackThreshold && c.Score > best.Score) best = std::move(c);
    }
    if (!best.Target || !CarryOut(best)) break;
    ++made;
  }
  return made;
}

bool THardComputer::CarryOut(const TCandidate& candidate) {
  TVexorTileBase& target = *candidate.Target;
  bool fought = false;
  for (size_t k = 0; k < candidate.Sources.size(); ++k) {
    TVexorTileBase& source = *candidate.Sources[k].first;
    const TUnitArray& commit = candidate.Sources[k].second;
    // Only the committed units attack; the rest wait in reserve.
    for (int t = 0; t < UnitTypeCount; ++t)
      if (const int rest = source.ActiveUnits[t] - commit[t]; rest > 0)
        AssignUnits(source, static_cast<TUnitType>(t), commit[t], source.ReserveUnits[t] + rest);
    if (!source.HasActive(cmLand)) continue;
    if (!WouldFight(Game, source, target)) {
      // Emptied by the stacks before: this one moves in.
      TComputer::ActOn(source, target);
      return true;
    }
    for (int round = 0; round < MaxRoundsPerBattle && WouldFight(Game, source, target); ++round) {
      if (Game.Current().Resources <= 0 || !Rounds.Affords(Game.State, source, target)) return fought;
      TComputer::ActOn(source, target);
      fought = true;
      if (!WouldFight(Game, source, target) || !source.HasActive(cmLand)) break;
      std::vector<TUnitArray> rest{source.ActiveUnits};
      for (size_t j = k + 1; j < candidate.Sources.size(); ++j) rest.push_back(candidate.Sources[j].second);
      if (CombinedOdds(rest, true, target) < Style.HoldOnOdds) {
        MarkDone(source, cmLand);
        return true;
      }
    }
    // Taken, or emptied by a stack with no land unit left: the next one moves in.
    if (!WouldFight(Game, source, target) && SameSide(Game.State, target.AsLand()->Nation, Game.State.CurrentNation))
      return true;
  }
  return fought;
}

}  // namespace vexor
