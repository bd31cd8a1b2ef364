// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer's turn: concentrated attacks before and after the Standard phases of
// passes (run with the Hard judgement), then the landing and purchases every computer
// shares. Its estimates fight battles out on a scratch game whose generator is seeded from
// the position, so the game's own generator is never drawn from for a look ahead.
#include "computer/HardComputer.h"

#include "computer/SeedHash.h"
#include "military/Movement.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

THardComputer::THardComputer(TGame& game, const std::string& rulesPath)
    : TComputer(game, rulesPath, false), Simulator(0) {}

void THardComputer::RunComputerTurn() {
  OddsCache.clear();
  Simulator.Work = 0;
  ResetPlans();
  ConcentratedAttacks();
  KeepResponsive();
  OperationsPhase(cmLand | cmAir);
  KeepResponsive();
  // Stacks that marched up this turn and still have moves join in.
  ConcentratedAttacks();
  KeepResponsive();
  OperationsPhase(cmAir | cmSea);
  KeepResponsive();
  OperationsPhase(cmAir);
  KeepResponsive();
  FinishTurn();
}

uint64_t THardComputer::PositionSeed(uint64_t salt, const TVexorTileBase& target) const {
  THash h;
  h.Add(salt);
  h.Add(static_cast<uint64_t>(Game.State.Turn));
  h.Add(static_cast<uint64_t>(Game.State.CurrentNation));
  h.Add(static_cast<uint64_t>(target.Index));
  for (const TUnitArray& row : target.UnitCounts) h.Add(row);
  return h.Value;
}

double THardComputer::AttackOdds(TVexorTileBase& source, TVexorTileBase& target) {
  // Far targets only steer the march, and no battle needs no simulation.
  if ((&source != &target && !source.IsAdjacent(target)) || !WouldFightWithAir(Game, source, target))
    return TComputer::AttackOdds(source, target);
  THash h;
  h.Add(static_cast<uint64_t>(source.Index));
  h.Add(source.ActiveUnits);
  h.Add(source.ActiveMovesUsed);
  const uint64_t seed = PositionSeed(h.Value, target);
  if (const auto it = OddsCache.find(seed); it != OddsCache.end()) return it->second;
  if (Simulator.Work >= MaxSimulatedWork) return TComputer::AttackOdds(source, target);
  Simulator.Game().Rng.Seed(seed);
  TAttackCopy attack(Game, source, target);
  CutDownToUnits(attack, MaxSimulatedUnits);
  const double odds = Simulator.SimulateAttack(attack, TSimulationBudget{Trials}).Rate();
  OddsCache.emplace(seed, odds);
  return odds;
}

double THardComputer::CombinedOdds(const std::vector<TUnitArray>& stacks, bool landSources, TVexorTileBase& target) {
  THash h;
  h.Add(landSources ? 2 : 3);
  for (const TUnitArray& s : stacks) h.Add(s);
  const uint64_t seed = PositionSeed(h.Value, target);
  if (const auto it = OddsCache.find(seed); it != OddsCache.end()) return it->second;
  if (Simulator.Work >= MaxSimulatedWork) return 0.0;
  Simulator.Game().Rng.Seed(seed);
  const double odds =
      Simulator.SimulateSequentialAttack(Game, stacks, landSources, target, Trials, MaxSimulatedUnits).Rate();
  OddsCache.emplace(seed, odds);
  return odds;
}

}  // namespace vexor
