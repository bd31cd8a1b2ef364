// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the active stack of a zone into a neighbour: legality, the move itself, capture.
#include "military/Movement.h"

#include <algorithm>

#include "flow/CommandChecks.h"
#include "military/AntiAircraft.h"
#include "military/Battle.h"
#include "military/Reserves.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

TVexorTile* LandOf(TVexorTileBase& zone) { return zone.IsLand() ? zone.AsLand() : nullptr; }

// Transport load of a stack: 1 per infantry, 2 per armor.
int LandLoad(const TUnitArray& units) { return units[utInfantry] + 2 * units[utArmor]; }

// Moves units of one type of the current nation from the source's active stack into one
// of the target's stacks, merging the moves-used.
void Transfer(TGame& game, TVexorTileBase& source, TVexorTileBase& target, int type, int count, bool intoReserve) {
  const TNation current = game.State.CurrentNation;
  // What would pass the count limit stays behind in the source's active stack.
  count = std::min(count, UnitRoom(target, current, type));
  if (count <= 0) return;
  TUnitArray& units = intoReserve ? target.ReserveUnits : target.ActiveUnits;
  TUnitArray& used = intoReserve ? target.ReserveMovesUsed : target.ActiveMovesUsed;
  MergeMovesUsed(used[type], units[type], source.ActiveMovesUsed[type]);
  units[type] = static_cast<int16_t>(units[type] + count);
  source.ActiveUnits[type] = static_cast<int16_t>(source.ActiveUnits[type] - count);
  source.UnitCounts[current][type] = static_cast<int16_t>(source.UnitCounts[current][type] - count);
  target.UnitCounts[current][type] = static_cast<int16_t>(target.UnitCounts[current][type] + count);
}

// How many land units of one type find room aboard the current nation's transports in the
// target, boarding one at a time.
int Boarders(const TGameState& gs, const TVexorTileBase& target, int type, int count) {
  const int space = TransportSpace(gs, target);
  const int size = UnitSize(type);
  int boarded = 0;
  while (boarded < count && space - size * boarded >= size) ++boarded;
  return boarded;
}

// Turn flags travel with the units that carry them. A zone keeps its own flag while units
// of the type stay behind in reserve, so moving other units out never lets the ones that
// stay bomb or bombard a second time.
void CarryTurnFlag(bool& sourceFlag, bool& targetFlag, bool sourceMoves, bool sourceKeeps, bool targetKeeps) {
  const bool carried = sourceFlag && sourceMoves;
  if (!sourceMoves && !sourceKeeps) sourceFlag = false;
  targetFlag = carried || (targetFlag && targetKeeps);
}

void Capture(TGame& game, TVexorTileBase& target) {
  TVexorTile* land = LandOf(target);
  if (!land || !target.HasOwn(cmLand)) return;
  const TGameState& gs = game.State;
  if (SameSide(gs, land->Nation, gs.CurrentNation)) return;
  // A zone taken by a nation on its starting owner's side goes back to that owner.
  land->SetNation(SameSide(gs, land->NationOriginal, gs.CurrentNation) ? land->NationOriginal : gs.CurrentNation);
  land->FactoriesUsed = land->Factories;
  game.PlayWave("CONQUER.WAV");
}

}  // namespace

void MergeMovesUsed(int16_t& receiverUsed, int16_t receiverCount, int16_t incomingUsed) {
  receiverUsed = receiverCount == 0 ? incomingUsed : std::max(receiverUsed, incomingUsed);
}

void ReserveAllIn(TVexorTileBase& zone) {
  ShiftStacks(zone, cmAll, false);
  zone.Changed();
}

TRefusal MoveRefusal(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target) {
  const TGameState& gs = game.State;
  const bool targetLand = target.IsLand();
  const bool hasLand = source.HasActive(cmLand);
  const bool hasSea = source.HasActive(cmSea);
  // Asked before the class rules, so the person always learns why.
  if (hasLand && NeutralOffLimits(gs, target)) return TRefusal::NeutralPower;
  if (hasSea && targetLand) return TRefusal::ShipsAshore;
  if (hasLand && !targetLand && !hasSea && TransportSpace(gs, target) <= 0) return TRefusal::NoTransportRoom;
  if (!source.IsLand() && !targetLand && source.HasReserve(cmLand) &&
      LandLoad(source.ReserveUnits) > 2 * source.ReserveUnits[utTransport])
    return TRefusal::TroopsLeftAtSea;
  if (source.ActiveUnits[utTransport] > 0 &&
      LandLoad(source.ActiveUnits) > TransportSpace(gs, target) + 2 * source.ActiveUnits[utTransport])
    return TRefusal::TransportsFull;
  // No stack grows past the count limit: a move that would take one there is refused.
  for (int t = 0; t < UnitTypeCount; ++t)
    if (source.ActiveUnits[t] > UnitRoom(target, gs.CurrentNation, t)) return TRefusal::StackFull;
  return TRefusal::None;
}

TRefusal RouteRefusal(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target) {
  return source.IsAdjacent(target) ? MoveRefusal(game, source, target) : TRefusal::NoRoute;
}

TRefusal ArmRefusal(const TGame& game, const TVexorTileBase& zone) {
  if (!zone.HasActive(cmAll)) return TRefusal::NoOwnUnits;
  if (ActiveMovesLeft(game.State, zone) <= 0) return TRefusal::NoMovesLeft;
  return game.Current().Resources > 0 ? TRefusal::None : TRefusal::CannotPay;
}

std::vector<int> MoveTargets(const TGame& game) {
  std::vector<int> targets;
  const TVexorTileBase* source = game.State.MovePending ? game.SelectedTile() : nullptr;
  if (!source) return targets;
  for (const int next : game.World.Neighbours(source->Index))
    if (std::find(targets.begin(), targets.end(), next) == targets.end() &&
        Allowed(MoveRefusal(game, *source, game.World.Tile(next))))
      targets.push_back(next);
  return targets;
}

bool MoveAllowed(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  const TRefusal refusal = MoveRefusal(game, source, target);
  if (!game.Quiet()) game.ShowRefusal(refusal);
  return Allowed(refusal);
}

bool WouldFight(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target) {
  const TGameState& gs = game.State;
  return (source.HasActive(cmLand) && HasEnemy(gs, target, cmLand | cmAir)) ||
         (source.HasActive(cmSea) && HasEnemy(gs, target, cmAir | cmSea));
}

bool WouldFightWithAir(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target) {
  return WouldFight(game, source, target) || (source.HasActive(cmAir) && HasEnemy(game.State, target, cmAll));
}

double MoveStack(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  const TGameState& gs = game.State;
  AntiAircraftFire(game, source, target);

  CarryTurnFlag(source.BombedThisTurn, target.BombedThisTurn, source.ActiveUnits[utBomber] > 0,
                source.ReserveUnits[utBomber] > 0, target.ActiveUnits[utBomber] + target.ReserveUnits[utBomber] > 0);
  CarryTurnFlag(source.BombardedThisTurn, target.BombardedThisTurn, source.ActiveUnits[utBattleship] > 0,
                source.ReserveUnits[utBattleship] > 0,
                target.ActiveUnits[utBattleship] + target.ReserveUnits[utBattleship] > 0);

  const bool shipsMove = source.HasActive(cmSea);
  const bool boarding = target.HasOwn(cmSea) && !shipsMove;
  double cost = 0;
  for (int t = 0; t < UnitTypeCount; ++t) {
    const int n = source.ActiveUnits[t];
    if (n == 0) continue;
    const bool landType = ClassOfType(t) == ucLand;
    // Troops carried by ships that move with them spend no moves of their own.
    if (!landType || !shipsMove) ++source.ActiveMovesUsed[t];
    cost += n * static_cast<double>(UnitCost(gs, t)) / 100.0;
    if (landType && boarding) {
      // Only as many as the transports hold go aboard; the rest stay behind with the
      // moves-used they had.
      Transfer(game, source, target, t, Boarders(gs, target, t, n), game.Quiet());
      --source.ActiveMovesUsed[t];
    } else {
      Transfer(game, source, target, t, n, game.Quiet());
    }
  }

  Capture(game, target);
  source.Changed();
  target.Changed();
  return cost;
}

void CommitDefender(TGame& game, TVexorTileBase& zone) {
  if (const TVexorTile* land = LandOf(zone); land && land->Nation < NationCount)
    game.State.Nations[land->Nation].Commitment = 100;
}

double FightAssault(TGame& game, TVexorTileBase& source, TVexorTileBase& target, const TRoundFunction& round) {
  double cost = 0;
  // The stack that lands is land units, which can always hit something while the fight
  // goes on, so rounds run until it is decided; the cap only guards against a stack no
  // round can touch.
  for (int rounds = 0;
       rounds < MaxAssaultRounds && WouldFight(game, source, target) && AnyShotPossible(game, source, target); ++rounds)
    cost += round(game, source, target);
  return cost;
}

}  // namespace vexor
