// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator.
#include "computer/BattleCalculator.h"

#include "computer/Odds.h"
#include "flow/CommandChecks.h"
#include "military/Movement.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {

bool WouldAttack(const TGame& game, int target) {
  const TGameState& gs = game.State;
  if (!gs.MovePending || game.Quiet() || gs.SelectedZone == NoZone || target < 0 || target >= game.World.Count() ||
      target == gs.SelectedZone)
    return false;
  const TVexorTileBase& from = game.World.Tile(gs.SelectedZone);
  const TVexorTileBase& to = game.World.Tile(target);
  if (!from.IsAdjacent(to)) return false;
  // The move's own check, which never speaks: the calculator must not tell the player why.
  // Aircraft alone only fly in (an air strike is a command of its own): a battle is what
  // the click's WouldFight starts.
  return Allowed(MoveRefusal(game, from, to)) && WouldFight(game, from, to);
}

std::optional<TBattleEstimate> EstimateAttack(const TGame& game, int target, TBattleSimulator* simulator, int trials) {
  if (!WouldAttack(game, target)) return std::nullopt;
  const TVexorTileBase& from = game.World.Tile(game.State.SelectedZone);
  const TVexorTileBase& to = game.World.Tile(target);
  TBattleEstimate estimate;
  estimate.Odds = Odds(game, from, to);
  // The battles are fought on the simulator's scratch game with its own generator.
  if (simulator && trials > 0) estimate.Simulated = simulator->SimulateAttack(game, from, to, trials);
  return estimate;
}

}  // namespace vexor
