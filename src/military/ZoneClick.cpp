// SPDX-License-Identifier: GPL-3.0-or-later
// The zone click that selects zones, arms moves and carries them out, and the map's go-to.
#include "flow/CommandChecks.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "military/Strikes.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// The sea zone that serves the clicked land zone as its port is marked on the map.
void MarkPort(TGame& game, TVexorTileBase& clicked) {
  TGameState& gs = game.State;
  if (gs.PortZone != NoZone) {
    if (TVexorSeaTile* old = game.Tile(gs.PortZone).AsSea()) old->IsPort = false;
    game.Tile(gs.PortZone).Changed();
    gs.PortZone = NoZone;
  }
  const TVexorTile* land = clicked.IsLand() ? clicked.AsLand() : nullptr;
  if (!land || land->Port.empty()) return;
  const int port = game.World.IndexOf(land->Port);
  if (port == NoZone) return;
  // Only a sea zone carries the mark.
  TVexorSeaTile* sea = game.Tile(port).AsSea();
  if (!sea) return;
  gs.PortZone = port;
  sea->IsPort = true;
  sea->Changed();
}

// Battleships that may not go ashore shell an adjacent enemy coast once a turn.
bool TryBombard(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  const TGameState& gs = game.State;
  TVexorTile* land = target.IsLand() ? target.AsLand() : nullptr;
  if (source.ActiveUnits[utBattleship] <= 0 || source.BombardedThisTurn || !land ||
      SameSide(gs, land->Nation, gs.CurrentNation))
    return false;
  Bombard(game, *land, source.ActiveUnits[utBattleship]);
  source.BombardedThisTurn = true;
  return true;
}

// Carries out an armed move from source into target; returns the zone to select and
// sets why the click is refused with a beep.
int CarryOutMove(TGame& game, int sourceIndex, int targetIndex, TRefusal& refused) {
  TVexorTileBase& source = game.Tile(sourceIndex);
  TVexorTileBase& target = game.Tile(targetIndex);
  TGameState& gs = game.State;
  const TRefusal refusal = MoveRefusal(game, source, target);
  if (!MoveAllowed(game, source, target)) {
    if (!TryBombard(game, source, target)) refused = refusal;
    return targetIndex;
  }
  int selected = targetIndex;
  double cost = 0;
  if (WouldFight(game, source, target)) {
    if (const TVexorTile* land = target.IsLand() ? target.AsLand() : nullptr;
        land && (gs.CurrentNation == nNaziGermany || gs.CurrentNation == nItaly) && land->Nation == nUSSR)
      gs.SovietsAttacked = true;
    CommitDefender(game, target);
    const TCombatTally tally(game, source, target);
    if (!source.IsLand() && source.HasActive(cmLand))
      cost += FightAssault(game, source, target, FightRound);
    else
      cost += FightRound(game, source, target);
    if (!game.Quiet()) game.View.CombatOver(game, tally.Result(game, TCombatKind::BattleRound));
    // Both sides still have fighting units: the attack stays where it is.
    if (WouldFight(game, source, target))
      selected = sourceIndex;
    else
      cost += MoveStack(game, source, target);
  } else {
    if (!game.Quiet()) game.PlayWave("GOODMOV.WAV");
    // Troops boarding ships keep the ships there active.
    const bool boardingFromLand = source.IsLand() && !target.IsLand() && source.HasActive(cmLand);
    if (gs.AutoReserve && !boardingFromLand) ReserveAllIn(target);
    cost += MoveStack(game, source, target);
  }
  game.ChargeResources(cost);
  game.RefreshResources();
  return selected;
}

}  // namespace

void TGame::ClickZone(int zone) {
  if (zone < 0 || zone >= World.Count()) return;
  TVexorTileBase& clicked = Tile(zone);
  const int before = State.SelectedZone;
  MarkPort(*this, clicked);

  int toSelect = zone;
  int refusedFrom = before;
  TRefusal refused = TRefusal::None;
  bool beep = false;
  if (State.MovePending) {
    CancelPendingMove();
    // A zone that is not a neighbour is only selected: no move and no bombardment.
    if (before == NoZone || !Tile(before).IsAdjacent(clicked))
      refused = TRefusal::NoRoute;
    else
      toSelect = CarryOutMove(*this, before, zone, refused);
    beep = !Allowed(refused);
  } else if (const TRefusal arm = ArmRefusal(*this, clicked); Allowed(arm)) {
    State.MovePending = true;
    View.MoveCursorChanged(true);
  } else if (arm != TRefusal::NoOwnUnits) {
    // Told, without a beep: the click still selected the zone.
    refusedFrom = zone;
    refused = arm;
  }

  // The selected zone's frame moves: both zones repaint.
  State.SelectedZone = toSelect;
  if (before != NoZone) Tile(before).Changed();
  Tile(toSelect).Changed();
  View.SelectionChanged(*this);
  UpdateCommands();
  // A second click on the armed zone only takes the move back: nothing to explain.
  const bool clickedItsSource = beep && refusedFrom == zone;
  if (!Allowed(refused) && refusedFrom != NoZone && !clickedItsSource && !Quiet())
    View.MoveRefused(*this, refusedFrom, beep ? zone : NoZone, refused);
  if (beep) View.Beep();
}

void TGame::GoToZone(int zone) {
  if (zone < 0 || zone >= World.Count()) return;
  View.ScrollToZone(Tile(zone));
  ClickZone(zone);
  CancelPendingMove();
}

}  // namespace vexor
