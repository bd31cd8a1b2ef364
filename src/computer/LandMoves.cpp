// SPDX-License-Identifier: GPL-3.0-or-later
// Land operations: attacking or entering a neighbour, stepping toward a far target or
// waiting for ships, and putting troops aboard ships ashore at the end of the turn.
#include "computer/ComputerPlayer.h"
#include "computer/Odds.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr double NoWayDistance = 1001.0;  // above the limit: never chosen
constexpr double StepLimit = 1000.0;
constexpr double StepOdds = 0.6;
constexpr double LandingOdds = 0.52;
constexpr double TakeableBonus = 1000.0;
constexpr double StrongholdScore = -2.0;
constexpr int AmericasEdge = 1000;  // US troops do not go ashore west of this

}  // namespace

void TComputer::ActOn(TVexorTileBase& source, TVexorTileBase& target) {
  TGameState& gs = Game.State;
  double cost = 0;
  const bool enemy = EnemyZone(gs, target);
  const std::string adjective = NationAdjective(gs.CurrentNation);
  const std::string conquered = adjective + Message(TMsg::ForcesConquered) + target.TileName + "!";
  if (WouldFight(Game, source, target)) {
    if (!AffordRound(source, target)) {
      MarkDone(source, cmLand | cmAir);
      return;
    }
    // As for a person's attack: event 11 hears of Axis attacks on the USSR.
    if (const TVexorTile* land = target.IsLand() ? target.AsLand() : nullptr;
        land && (gs.CurrentNation == nNaziGermany || gs.CurrentNation == nItaly) && land->Nation == nUSSR)
      gs.SovietsAttacked = true;
    cost = FightRound(Game, source, target);
    CommitDefender(Game, target);
    AddLog(adjective + Message(TMsg::ForcesAttack) + target.TileName + "!");
    if (!WouldFight(Game, source, target) && source.HasActive(cmLand)) {
      cost += MoveStack(Game, source, target);
      if (enemy) AddLog(conquered);
    }
  } else if (source.HasActive(cmLand)) {
    cost = MoveStack(Game, source, target);
    if (enemy) AddLog(conquered);
  }
  SpendResources(cost);
}

void TComputer::StepToward(TVexorTileBase& source, TVexorTileBase& target) {
  const TGameState& gs = Game.State;
  TVexorTileBase* best = nullptr;
  double bestDistance = StepLimit;
  for (TVexorTileBase* n = FirstNeighbour(source); n; n = NextNeighbour()) {
    double d = Distance(target, *n);
    // Only neighbours holding enemy land or air units are tested; an empty neutral zone
    // may be crossed.
    if (HasEnemy(gs, *n, cmLand | cmAir)) {
      if (NeutralOffLimits(gs, *n) || AttackOdds(source, *n) < StepOdds) d = NoWayDistance;
    }
    if (d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  if (!best) {
    MarkDone(source, cmLand);
    return;
  }
  if (!best->IsLand()) {
    // The way leads over the sea: the troops wait for ships at the best sea zone.
    TZonePlan& plan = Plan(source);
    plan.AwaitingTransport = true;
    plan.Staging = best;
    plan.Target = &target;
    return;
  }
  ActOn(source, *best);
}

void TComputer::LandShippedTroops() {
  const TGameState& gs = Game.State;
  const TSide side = NationSide(gs, gs.CurrentNation, false);
  for (int s = 1; s <= PlanCount; ++s) {
    TVexorTileBase& source = *Plans[s].Zone;
    if (!source.HasActive(cmLand) || ActiveMovesLeft(gs, source) <= 0 || !source.HasOwn(cmSea)) continue;
    TVexorTileBase* best = nullptr;
    double bestScore = -1;
    for (TVexorTileBase* n = FirstNeighbour(source); n; n = NextNeighbour()) {
      const TVexorTile* land = n->IsLand() ? n->AsLand() : nullptr;
      if (!land || land->Nation == nCanada) continue;
      if (gs.CurrentNation == nUSA && land->Bounds.Left <= AmericasEdge) continue;
      double score = land->Value;
      if (NationSide(gs, land->Nation, false) != side) {
        if (AttackOdds(source, *n) > LandingOdds || !HasEnemy(gs, *n, cmLand | cmAir))
          score = land->Value + TakeableBonus;
        else
          score = StrongholdScore;
      }
      if (score > bestScore) {
        best = n;
        bestScore = score;
      }
    }
    if (best) ActOn(source, *best);
  }
}

}  // namespace vexor
