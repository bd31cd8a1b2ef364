// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks fought out round after round with the game's own FightRound on a scratch game.
#include "computer/BattleSimulator.h"

#include <array>
#include <cmath>

#include "computer/RoundBudget.h"
#include "military/Battle.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Every unit on both sides fires in every round and all strengths are above 0, so a
// battle ends long before this; the cap only guards against a table that ever changes so.
constexpr int MaxRounds = 1000;

constexpr TNation ScratchAttacker = nNaziGermany;
constexpr TNation ScratchDefender = nUK;

// Which classes one class may hit in a round.
int HitMask(TUnitClass shooter) {
  switch (shooter) {
    case ucLand:
      return cmLand | cmAir;
    case ucAir:
      return cmAll;
    case ucSea:
      return cmAir | cmSea;
  }
  return 0;
}

// The classes, as a mask, of the units that get combat items in a round.
int AttackerClasses(const TVexorTileBase& source) {
  const bool ships = source.HasActive(cmSea);  // troops aboard do not fight
  int mask = 0;
  for (int t = 0; t < UnitTypeCount; ++t)
    if (source.ActiveUnits[t] > 0 && !(ships && ClassOfType(t) == ucLand)) mask |= ClassBit(ClassOfType(t));
  return mask;
}

// The rows a round takes defenders from: enemy nations and the neutral row. Sides do not
// change during a battle, so FightOut works them out once.
using TEnemyRows = std::array<bool, NationRowCount>;

TEnemyRows EnemyRows(const TGameState& gs) {
  TEnemyRows rows{};
  const TSide own = NationSide(gs, gs.CurrentNation, false);
  for (int n = 0; n < NationRowCount; ++n)
    rows[n] = n == nCanada || NationSide(gs, static_cast<TNation>(n), false) != own;
  return rows;
}

int DefenderClasses(const TEnemyRows& enemy, const TVexorTileBase& target) {
  int playing = 0, neutral = 0;
  for (int n = 0; n < NationRowCount; ++n) {
    if (!enemy[n]) continue;
    int& mask = n == nCanada ? neutral : playing;
    for (int t = 0; t < UnitTypeCount; ++t)
      if (target.UnitCounts[n][t] > 0) mask |= ClassBit(ClassOfType(t));
  }
  // Enemy troops aboard enemy or neutral ships do not fight; neutral units always do.
  if ((playing | neutral) & cmSea) playing &= ~cmLand;
  return playing | neutral;
}

bool CanHit(int shooters, int targets) {
  for (TUnitClass c : {ucLand, ucAir, ucSea})
    if ((shooters & ClassBit(c)) && (HitMask(c) & targets)) return true;
  return false;
}

void ClearUnits(TVexorTileBase& zone) {
  zone.UnitCounts = {};
  zone.ActiveUnits = {};
  zone.ReserveUnits = {};
  zone.ActiveMovesUsed = {};
  zone.ReserveMovesUsed = {};
}

constexpr int PrecisionRound = 100;  // battles between two looks at the standard error

// The budget is spent, or the estimate is precise enough, or it is no longer wanted.
bool Enough(const TSimulatedOdds& odds, const TSimulationBudget& budget) {
  if (odds.Trials >= budget.MaxTrials) return true;
  if (odds.Trials % PrecisionRound != 0) return false;
  if (budget.Stop && budget.Stop->load(std::memory_order_relaxed)) return true;
  if (budget.TargetError <= 0 || odds.Trials == 0) return false;
  if ((odds.Wins == 0 || odds.Wins == odds.Trials) && odds.Trials < MinOneSidedTrials) return false;
  return odds.StandardError() <= budget.TargetError;
}

TNation OriginalOwner(const TVexorTileBase& zone) { return zone.IsLand() ? zone.AsLand()->NationOriginal : nCanada; }

int64_t Total(const TUnitArray& units) {
  int64_t n = 0;
  for (int16_t count : units) n += count;
  return n;
}

int64_t OtherNationsUnits(const TUnitCounts& counts, TNation current) {
  int64_t n = 0;
  for (int p = 0; p < NationRowCount; ++p)
    if (p != current) n += Total(counts[p]);
  return n;
}

// Every count times limit / total, rounded up.
void Scale(TUnitArray& units, int64_t total, int limit) {
  for (int16_t& n : units)
    if (n > 0) n = static_cast<int16_t>((int64_t{n} * limit + total - 1) / total);
}

void Scale(TZoneUnits& zone, int64_t total, int limit) {
  for (TUnitArray& row : zone.UnitCounts) Scale(row, total, limit);
  Scale(zone.ActiveUnits, total, limit);
  Scale(zone.ReserveUnits, total, limit);
}

}  // namespace

// Shows nothing; a scratch game in quiet mode asks for nothing either.
class TBattleSimulator::TSilentView : public TGameView {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
  bool InputText(const std::string&, const std::string&, std::string&) override { return false; }
  void PlaySound(const std::string&) override {}
  void Beep() override {}
};

double TSimulatedOdds::StandardError() const {
  if (Trials <= 0) return 1;
  const double n = Trials, p = Rate();
  // z = 1: the interval (centre +- this) is (p + 1/2n +- sqrt(p(1-p)/n + 1/4n^2)) / (1 + 1/n).
  return std::sqrt(p * (1 - p) / n + 1 / (4 * n * n)) / (1 + 1 / n);
}

TZoneUnits::TZoneUnits(const TVexorTileBase& z)
    : UnitCounts(z.UnitCounts),
      ActiveUnits(z.ActiveUnits),
      ReserveUnits(z.ReserveUnits),
      ActiveMovesUsed(z.ActiveMovesUsed),
      ReserveMovesUsed(z.ReserveMovesUsed) {}

void TZoneUnits::PutInto(TVexorTileBase& z) const {
  z.UnitCounts = UnitCounts;
  z.ActiveUnits = ActiveUnits;
  z.ReserveUnits = ReserveUnits;
  z.ActiveMovesUsed = ActiveMovesUsed;
  z.ReserveMovesUsed = ReserveMovesUsed;
}

TAttackCopy::TAttackCopy(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target)
    : State(game.State),
      From(source),
      To(target),
      SourceLand(source.IsLand()),
      TargetLand(target.IsLand()),
      SameZone(&source == &target),
      TargetOriginal(OriginalOwner(target)) {}

int64_t AttackUnits(const TAttackCopy& attack) {
  return Total((attack.SameZone ? attack.To : attack.From).ActiveUnits) +
         OtherNationsUnits(attack.To.UnitCounts, attack.State.CurrentNation);
}

void CutDownToUnits(TAttackCopy& attack, int maxUnits) {
  const int64_t total = AttackUnits(attack);
  if (total <= maxUnits) return;
  Scale(attack.From, total, maxUnits);
  Scale(attack.To, total, maxUnits);
}

void CutDownToUnits(std::vector<TUnitArray>& stacks, TZoneUnits& target, TNation current, int maxUnits) {
  int64_t total = OtherNationsUnits(target.UnitCounts, current);
  for (const TUnitArray& stack : stacks) total += Total(stack);
  if (total <= maxUnits) return;
  for (TUnitArray& stack : stacks) Scale(stack, total, maxUnits);
  Scale(target, total, maxUnits);
}

TBattleSimulator::TBattleSimulator(uint64_t seed)
    : View(std::make_unique<TSilentView>()), Scratch(std::make_unique<TGame>(*View, seed)) {
  int land = 0, sea = 0;
  for (int i = 0; i < Scratch->World.Count(); ++i) {
    if (Scratch->World.Tile(i).IsLand()) {
      if (land < 2) LandZones[land++] = i;
    } else if (sea < 2) {
      SeaZones[sea++] = i;
    }
  }
  ResetConditions();
  SelectZones(true, true, false);
}

TBattleSimulator::~TBattleSimulator() = default;

void TBattleSimulator::ResetConditions() {
  TGameState& gs = Scratch->State;
  gs = TGameState{};
  gs.CurrentNation = ScratchAttacker;
  gs.Nations[ScratchAttacker].Computer = true;  // quiet mode: no flashes, sounds or dialogs
  gs.SoundOn = false;
  gs.MusicOn = false;
  ConditionsFromGame = false;
}

void TBattleSimulator::SelectZones(bool landSource, bool landTarget, bool sameZone) {
  TargetZone = &Scratch->World.Tile(landTarget ? LandZones[0] : SeaZones[0]);
  if (sameZone)
    SourceZone = TargetZone;
  else
    SourceZone = &Scratch->World.Tile(landSource ? LandZones[1] : SeaZones[1]);
}

void TBattleSimulator::Place(const TBattleSides& sides) {
  if (ConditionsFromGame) ResetConditions();
  SelectZones(sides.Land, sides.Land, false);
  ClearUnits(*SourceZone);
  ClearUnits(*TargetZone);
  SourceZone->ActiveUnits = sides.Attackers;
  SourceZone->UnitCounts[ScratchAttacker] = sides.Attackers;
  TargetZone->UnitCounts[ScratchDefender] = sides.Defenders;
}

bool TBattleSimulator::FightOut() {
  TGame& game = *Scratch;
  const TEnemyRows enemy = EnemyRows(game.State);
  int defenders = DefenderClasses(enemy, *TargetZone);
  for (int round = 0; round < MaxRounds; ++round) {
    const int attackers = AttackerClasses(*SourceZone);
    if (!CanHit(attackers, defenders) || !CanHit(defenders, attackers)) break;
    Work += TRoundBudget::RoundSize(game.State, *SourceZone, *TargetZone);
    FightRound(game, *SourceZone, *TargetZone);
    defenders = DefenderClasses(enemy, *TargetZone);
  }
  // Every enemy and neutral unit gone, troops aboard included.
  for (int n = 0; n < NationRowCount; ++n)
    if (enemy[n])
      for (int t = 0; t < UnitTypeCount; ++t)
        if (TargetZone->UnitCounts[n][t] > 0) return false;
  if (!TargetZone->IsLand()) return true;
  return SourceZone->ActiveUnits[utInfantry] + SourceZone->ActiveUnits[utArmor] > 0;
}

TSimulatedOdds TBattleSimulator::Simulate(const TBattleSides& sides, int trials) {
  return Simulate(sides, TSimulationBudget{trials});
}

TSimulatedOdds TBattleSimulator::Simulate(const TBattleSides& sides, const TSimulationBudget& budget) {
  TSimulatedOdds odds;
  while (!Enough(odds, budget)) {
    Place(sides);
    odds.Wins += FightOut() ? 1 : 0;
    ++odds.Trials;
  }
  return odds;
}

TNation TBattleSimulator::TakeConditions(const TGameState& state, bool landSource, bool landTarget,
                                         TNation targetOriginal, bool sameZone) {
  TGameState& gs = Scratch->State;
  gs = state;
  gs.Nations[gs.CurrentNation].Computer = true;
  gs.SoundOn = false;
  ConditionsFromGame = true;
  SelectZones(landSource, landTarget, sameZone);
  // The Russian winter halving looks at the target's original owner.
  TVexorTile* scratchLand = TargetZone->IsLand() ? TargetZone->AsLand() : nullptr;
  const TNation keptOriginal = scratchLand ? scratchLand->NationOriginal : nCanada;
  if (landTarget && scratchLand) scratchLand->NationOriginal = targetOriginal;
  return keptOriginal;
}

void TBattleSimulator::RestoreOriginal(TNation kept) {
  if (TVexorTile* scratchLand = TargetZone->IsLand() ? TargetZone->AsLand() : nullptr)
    scratchLand->NationOriginal = kept;
}

TSimulatedOdds TBattleSimulator::SimulateAttack(const TGame& game, const TVexorTileBase& source,
                                                const TVexorTileBase& target, int trials) {
  return SimulateAttack(TAttackCopy(game, source, target), TSimulationBudget{trials});
}

TSimulatedOdds TBattleSimulator::SimulateAttack(const TAttackCopy& attack, const TSimulationBudget& budget) {
  const TNation keptOriginal =
      TakeConditions(attack.State, attack.SourceLand, attack.TargetLand, attack.TargetOriginal, attack.SameZone);
  TSimulatedOdds odds;
  while (!Enough(odds, budget)) {
    ClearUnits(*SourceZone);
    ClearUnits(*TargetZone);
    attack.To.PutInto(*TargetZone);
    if (SourceZone != TargetZone) attack.From.PutInto(*SourceZone);
    odds.Wins += FightOut() ? 1 : 0;
    ++odds.Trials;
  }
  RestoreOriginal(keptOriginal);
  return odds;
}

TSimulatedOdds TBattleSimulator::SimulateSequentialAttack(const TGame& game, std::vector<TUnitArray> stacks,
                                                          bool landSources, const TVexorTileBase& target, int trials,
                                                          int maxUnits) {
  const TNation keptOriginal = TakeConditions(game.State, landSources, target.IsLand(), OriginalOwner(target), false);
  const TNation current = game.State.CurrentNation;
  const TEnemyRows enemy = EnemyRows(Scratch->State);
  TZoneUnits to(target);
  if (maxUnits > 0) CutDownToUnits(stacks, to, current, maxUnits);
  // Whether a stack from k on holds a land unit that could move into an emptied target.
  std::vector<bool> landLeft(stacks.size() + 1, false);
  for (size_t k = stacks.size(); k-- > 0;)
    landLeft[k] = landLeft[k + 1] || stacks[k][utInfantry] + stacks[k][utArmor] > 0;
  TSimulatedOdds odds;
  for (int i = 0; i < trials; ++i) {
    ClearUnits(*TargetZone);
    to.PutInto(*TargetZone);
    bool won = false;
    for (size_t k = 0; k < stacks.size() && !won; ++k) {
      ClearUnits(*SourceZone);
      SourceZone->ActiveUnits = stacks[k];
      SourceZone->UnitCounts[current] = stacks[k];
      if (FightOut()) {
        won = true;
      } else if (DefenderClasses(enemy, *TargetZone) == 0) {
        // Emptied by this stack, entered by a later one.
        won = landLeft[k + 1];
        break;
      }
    }
    odds.Wins += won ? 1 : 0;
    ++odds.Trials;
  }
  RestoreOriginal(keptOriginal);
  return odds;
}

}  // namespace vexor
