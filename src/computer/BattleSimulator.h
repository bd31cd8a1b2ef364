// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks fought out to the end on a scratch game: the battle calculator a player sees and
// the outcomes the networks are trained on.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "flow/Game.h"

namespace vexor {

// An attack as the networks see it: one attacking active stack, the enemy units in the
// target, and whether the target is a land zone.
struct TBattleSides {
  bool Land = true;
  TUnitArray Attackers{};
  TUnitArray Defenders{};
};

struct TSimulatedOdds {
  int Trials = 0;
  int Wins = 0;
  double Rate() const { return Trials > 0 ? static_cast<double>(Wins) / Trials : 0.0; }
  // The half-width of the Wilson score interval of Rate at one standard error: unlike the
  // plain standard error it does not shrink to nothing when every battle went one way.
  double StandardError() const;
};

// How many battles an estimate may fight: at most MaxTrials, and with TargetError above 0
// no more than it takes (checked every hundred battles) for the standard error to come
// down to TargetError, but never fewer than MinOneSidedTrials while every battle has gone
// one way. Stop, when set, breaks off between two hundreds.
// A battle won 97 times in a hundred is won a hundred times running one time in twenty;
// three hundred running, once in ten thousand.
constexpr int MinOneSidedTrials = 300;

struct TSimulationBudget {
  int MaxTrials = 0;
  double TargetError = 0;
  const std::atomic<bool>* Stop = nullptr;
};

// The units of a zone, as a battle takes and leaves them.
struct TZoneUnits {
  TUnitCounts UnitCounts{};
  TUnitArray ActiveUnits{}, ReserveUnits{}, ActiveMovesUsed{}, ReserveMovesUsed{};

  TZoneUnits() = default;
  explicit TZoneUnits(const TVexorTileBase& z);
  void PutInto(TVexorTileBase& z) const;
};

// A real attack copied out of its game: all the simulator reads of it, so it can be
// fought out away from the game (on another thread) while the game goes on.
struct TAttackCopy {
  TGameState State;
  TZoneUnits From, To;
  bool SourceLand = true, TargetLand = true, SameZone = false;
  TNation TargetOriginal = nCanada;  // a land target's original owner

  TAttackCopy() = default;
  TAttackCopy(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target);
};

// The attacking active units and the units of other nations in the target.
int64_t AttackUnits(const TAttackCopy& attack);
// A battle of more than maxUnits units cut down to about maxUnits, every stack of every
// zone in the same proportion, rounded up so that no type present drops out. Beyond some
// thousands of units a battle's outcome hangs on the proportions, not on the numbers,
// and a round costs a draw for every unit.
void CutDownToUnits(TAttackCopy& attack, int maxUnits);
void CutDownToUnits(std::vector<TUnitArray>& stacks, TZoneUnits& target, TNation current, int maxUnits);

// An attack succeeds when, after rounds fought until one side has no unit left that can
// hit a unit of the other, every enemy and neutral unit in the target is gone and, on
// land, a land unit of the attacking stack is left to move in.
class TBattleSimulator {
 public:
  // A scratch game in quiet mode (Germany, computer-controlled, attacks the United
  // Kingdom; no events), with its own generator seeded here.
  explicit TBattleSimulator(uint64_t seed);
  ~TBattleSimulator();
  TBattleSimulator(const TBattleSimulator&) = delete;
  TBattleSimulator& operator=(const TBattleSimulator&) = delete;

  // Puts the sides into the scratch source and target zones (the defenders as British
  // units), emptying both zones first.
  void Place(const TBattleSides& sides);
  // Fights the placed attack out; true when it succeeds. The zones keep the survivors.
  bool FightOut();
  TSimulatedOdds Simulate(const TBattleSides& sides, int trials);
  TSimulatedOdds Simulate(const TBattleSides& sides, const TSimulationBudget& budget);

  // A real attack: the current nation's active stack in source against everything in
  // target, under the game's conditions (its nation's unit values, events, Free-For-All,
  // the target's original owner). The game itself is not changed.
  TSimulatedOdds SimulateAttack(const TGame& game, const TVexorTileBase& source, const TVexorTileBase& target,
                                int trials);
  TSimulatedOdds SimulateAttack(const TAttackCopy& attack, const TSimulationBudget& budget);

  // Stacks of the current nation attack the target one after another, each fighting until
  // it can fight no more, under the game's conditions as above. A success when every enemy
  // and neutral unit is gone and a land unit of the last stack that fought, or of a stack
  // yet to come, is left to move in. The game itself is not changed.
  // With maxUnits above 0 the battle is cut down to it first (CutDownToUnits).
  TSimulatedOdds SimulateSequentialAttack(const TGame& game, std::vector<TUnitArray> stacks, bool landSources,
                                          const TVexorTileBase& target, int trials, int maxUnits = 0);

  // Units set against each other in the rounds fought so far, for a caller's budget.
  int64_t Work = 0;

  TGame& Game() { return *Scratch; }
  TVexorTileBase& Source() { return *SourceZone; }
  TVexorTileBase& Target() { return *TargetZone; }

 private:
  class TSilentView;
  void ResetConditions();
  void SelectZones(bool landSource, bool landTarget, bool sameZone);
  // Takes a game's conditions (its state, the target's original owner when the target is
  // land) and selects the zones; returns the scratch target's own original owner, which
  // RestoreOriginal puts back.
  TNation TakeConditions(const TGameState& state, bool landSource, bool landTarget, TNation targetOriginal,
                         bool sameZone);
  void RestoreOriginal(TNation kept);

  std::unique_ptr<TSilentView> View;
  std::unique_ptr<TGame> Scratch;
  int LandZones[2] = {NoZone, NoZone};
  int SeaZones[2] = {NoZone, NoZone};
  TVexorTileBase* SourceZone = nullptr;
  TVexorTileBase* TargetZone = nullptr;
  bool ConditionsFromGame = false;  // the scratch state is a copy of a real game's
};

}  // namespace vexor
