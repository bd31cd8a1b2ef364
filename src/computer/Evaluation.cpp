// SPDX-License-Identifier: GPL-3.0-or-later
// Position measures of the computer player: distances on the wrapping map, the neighbour
// walk, enemy strength and threat, friendly defence, fleet value, and the random factor
// and best-score selection over the zone plans.
#include <algorithm>
#include <climits>
#include <cmath>

#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "model/TextRoutines.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"
#include "model/WorldData.h"

namespace vexor {

namespace {

constexpr double DistanceScale = 300.0;
constexpr double StrengthCap = 2000.0;
constexpr double FleetFactor = 5.0;
constexpr double SelectionFloor = -900.0;
constexpr double NearLimit = 1000.0;
constexpr size_t MaxWalkList = 50;  // the codes still to walk are kept in a text this long
constexpr int RandomSteps = 1000;   // draws per unit of Randomness
constexpr double RandomSpread = 500.0;
constexpr double FactorBase = 100000.0;

bool IsEnemy(const TGameState& gs, TSide own, int nation) {
  return NationSide(gs, static_cast<TNation>(nation), false) != own;
}

}  // namespace

void TComputer::PrepareMeasures() {
  CodeIndex.clear();
  for (int a = 1; a <= PlanCount; ++a) {
    const TVexorTileBase& zone = *Plans[a].Zone;
    CentreX[a] = (zone.Bounds.Left + zone.Bounds.Width / 2.0) / MapWidth;
    CentreY[a] = (zone.Bounds.Top + zone.Bounds.Height / 2.0) / MapHeight;
    CodeIndex.emplace_back(zone.Code, a);
  }
  // Stable, so that of equal codes the first in zone order comes first.
  std::stable_sort(CodeIndex.begin(), CodeIndex.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (TWalk& walk : Walks) walk.Built = false;
  for (int a = 1; a <= PlanCount; ++a) WalkOf(*Plans[a].Zone);
}

double TComputer::Distance(const TVexorTileBase& a, const TVexorTileBase& b) const {
  const int i = PlanIndex(a);
  const int j = PlanIndex(b);
  const double dx = CentreX[i] - CentreX[j];
  const double dy = CentreY[i] - CentreY[j];
  // The map wraps east to west: the nearest of the three images of b counts.
  double best = dx * dx;
  best = std::min(best, (dx - 1.0) * (dx - 1.0));
  best = std::min(best, (dx + 1.0) * (dx + 1.0));
  return DistanceScale * std::sqrt(best + dy * dy);
}

int TComputer::ZoneByCode(const std::string& code) const {
  const auto it = std::lower_bound(CodeIndex.begin(), CodeIndex.end(), code,
                                   [](const auto& entry, const std::string& c) { return entry.first < c; });
  return it != CodeIndex.end() && it->first == code ? it->second : 0;
}

const std::vector<TVexorTileBase*>& TComputer::WalkOf(const TVexorTileBase& zone) {
  TWalk& walk = Walks[PlanIndex(zone)];
  if (walk.Built && walk.Text == zone.Adjacent) return walk.Zones;
  walk.Built = true;
  walk.Text = zone.Adjacent;
  walk.Zones.clear();
  std::string rest = zone.Adjacent;
  std::string code;
  // The walk stops at the first code that names no zone; the rest of the list is not walked.
  do {
    SplitFirst(code, rest, MaxWalkList, ';');
    const int index = ZoneByCode(code);
    if (index == 0) break;
    walk.Zones.push_back(Plans[index].Zone);
  } while (!rest.empty());
  return walk.Zones;
}

TVexorTileBase* TComputer::FirstNeighbour(const TVexorTileBase& zone) {
  OpenWalk = &WalkOf(zone);
  WalkPosition = 0;
  return NextNeighbour();
}

TVexorTileBase* TComputer::NextNeighbour() {
  if (!OpenWalk || WalkPosition >= OpenWalk->size()) return nullptr;
  return (*OpenWalk)[WalkPosition++];
}

TVexorTileBase* TComputer::NearestLandZone(TVexorTileBase& zone) {
  if (zone.IsLand()) return &zone;
  TVexorTileBase* best = nullptr;
  double bestDistance = NearLimit;
  for (int b = 1; b <= PlanCount; ++b) {
    TVexorTileBase& land = *Plans[b].Zone;
    if (!land.IsLand()) continue;
    const double d = Distance(zone, land);
    if (d < bestDistance) {
      best = &land;
      bestDistance = d;
    }
  }
  return best;
}

TVexorTileBase* TComputer::ServingSeaZone(TVexorTileBase& zone) {
  if (const TVexorTile* land = zone.IsLand() ? zone.AsLand() : nullptr; land && !land->Port.empty()) {
    const int port = ZoneByCode(land->Port);
    return port ? Plans[port].Zone : nullptr;
  }
  TVexorTileBase* best = nullptr;
  double bestDistance = NearLimit;
  for (int b = 1; b <= PlanCount; ++b) {
    TVexorTileBase& sea = *Plans[b].Zone;
    if (sea.IsLand()) continue;
    const double d = Distance(zone, sea);
    if (d < bestDistance) {
      best = &sea;
      bestDistance = d;
    }
  }
  return best;
}

double TComputer::AttackOdds(TVexorTileBase& source, TVexorTileBase& target) { return Odds(Game, source, target); }

double TComputer::EnemyStrength(const TVexorTileBase& zone, int mask) const {
  const TGameState& gs = Game.State;
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  double sum = 0;
  // Row 7, the neutral powers, never counts here.
  for (int n = 0; n < NationCount; ++n) {
    if (!IsEnemy(gs, own, n)) continue;
    for (int t = 0; t < UnitTypeCount; ++t)
      if (zone.UnitCounts[n][t] > 0 && InMask(t, mask))
        sum += zone.UnitCounts[n][t] * static_cast<double>(UnitStrAttack(gs, t));
  }
  return std::min(sum, StrengthCap);
}

double TComputer::Threat(const TVexorTileBase& zone, int mask, const TVexorTileBase* leaveOut) {
  const TGameState& gs = Game.State;
  double sum = 0;
  // Walked on its own, so that a caller's open walk is never disturbed.
  for (const TVexorTileBase* n : WalkOf(zone))
    if (n != leaveOut && HasEnemy(gs, *n, cmLand | cmAir)) sum += EnemyStrength(*n, mask);
  return sum;
}

double TComputer::FriendlyDefence(const TVexorTileBase& zone) const {
  const TGameState& gs = Game.State;
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  double sum = 0;
  for (int n = 0; n < NationCount; ++n) {
    if (IsEnemy(gs, own, n)) continue;
    for (int t = 0; t < UnitTypeCount; ++t)
      if (zone.UnitCounts[n][t] > 0) sum += zone.UnitCounts[n][t] * static_cast<double>(UnitStrDefense(gs, t));
  }
  return sum;
}

double TComputer::FleetValue(const TVexorTileBase& zone) const {
  const TGameState& gs = Game.State;
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  double sum = 0;
  for (int n = 0; n < NationCount; ++n) {
    if (!IsEnemy(gs, own, n)) continue;
    for (int t = utFighter; t < UnitTypeCount; ++t)
      if (zone.UnitCounts[n][t] > 0) sum += zone.UnitCounts[n][t] * static_cast<double>(UnitCost(gs, t));
  }
  return FleetFactor * sum;
}

void TComputer::ClearScores() {
  for (int a = 1; a <= PlanCount; ++a) Plans[a].Score = 0;
}

void TComputer::RandomizeScore(TZonePlan& plan) {
  const double randomness = Game.Current().Randomness;
  // A loaded game may hold any Randomness; the draw's range stays that of an int.
  const double steps = randomness * RandomSteps;
  const int n = !(steps > 0) ? 0 : steps >= INT_MAX ? INT_MAX : static_cast<int>(steps);
  const int r = Game.Rng.Random(n);
  const double factor = (FactorBase - randomness * RandomSpread + r) / FactorBase;
  plan.Score *= factor;
}

int TComputer::BestLandZone() const {
  double best = SelectionFloor;
  int result = 0;
  for (int a = 1; a <= PlanCount; ++a)
    if (Plans[a].Zone->IsLand() && Plans[a].Score > best) {
      best = Plans[a].Score;
      result = a;
    }
  return result;
}

int TComputer::BestZone() const {
  double best = SelectionFloor;
  int result = 0;
  for (int a = 1; a <= PlanCount; ++a)
    if (Plans[a].Score > best) {
      best = Plans[a].Score;
      result = a;
    }
  return result;
}

}  // namespace vexor
