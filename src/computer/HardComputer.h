// SPDX-License-Identifier: GPL-3.0-or-later
// The Hard computer: the Standard computer's driver, moves and fleets, with the judgement
// replaced where it loses games. It judges attacks by fighting them out on a scratch copy
// of the position, joins the stacks of every neighbouring zone against one target, fights
// a battle to its end while the odds hold, keeps garrisons against threats, flies only
// where the aircraft can land and buys for the front.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "computer/BattleSimulator.h"
#include "computer/ComputerPlayer.h"
#include "computer/HardStyle.h"

namespace vexor {

class THardComputer : public TComputer {
 public:
  THardComputer(TGame& game, const std::string& rulesPath);

  // Concentrated attacks before and after the marches, each phase letting the window breathe.
  void RunComputerTurn() override;

  // Its judgement: the Hard computer's own unless the Expert computer tries another.
  THardStyle Style;
  // Battles fought out for one estimate.
  static constexpr int Trials = 48;
  // An estimate of a larger battle fights it cut down to this many units (CutDownToUnits).
  // Played games stay below it: the largest seen was 17 000 units, at five times the
  // production in a long Free-For-All.
  static constexpr int MaxSimulatedUnits = 20'000;
  // A turn's estimates fight at most about this much (TBattleSimulator::Work); then attacks
  // are judged by the networks and no stacks join against one target. Played games use
  // under a million, six at five times the production; this much takes a second or two.
  static constexpr int64_t MaxSimulatedWork = 50'000'000;

  // --- judgement ---------------------------------------------------------------------
  // Next to the target: the share of simulated attacks the stack wins, neutral defenders
  // included; farther away the networks' estimate, which only steers the march.
  double AttackOdds(TVexorTileBase& source, TVexorTileBase& target) override;
  // The chance that the stacks, attacking one after another, take the target.
  double CombinedOdds(const std::vector<TUnitArray>& stacks, bool landSources, TVexorTileBase& target);
  // Fights the estimates; its Work is this turn's.
  TBattleSimulator Simulator;

  // --- land operations ---------------------------------------------------------------
  void PlanLandUnits(int a, bool again) override;
  void ScoreLandTarget(int a, int b, bool again) override;
  void HoldZone(int a) override;
  void ActOn(TVexorTileBase& source, TVexorTileBase& target) override;
  // Attacks that need the stacks of several zones, the best first, while any reaches the
  // threshold. Returns the number of attacks made.
  int ConcentratedAttacks();
  // Above 0 for a zone of the nation's side next to an enemy land zone: the more the enemy
  // zones there are worth, the more.
  double FrontValue(const TVexorTileBase& zone);
  // The units of each type the zone keeps home against the threats around it, leaving out
  // the threat of one zone (the one about to be attacked), or none.
  TUnitArray GarrisonFor(const TVexorTileBase& zone, const TVexorTileBase* leaveOut);

  // --- air operations ----------------------------------------------------------------
  // Only with room to land near where the flight ends.
  bool MayFlyTo(const TVexorTileBase& zone, const TVexorTileBase& target) override;
  // Whether an airfield or carrier with room lies within the given range of the zone.
  bool RoomToLand(const TVexorTileBase& zone, int range, int fighters, int bombers);

  // --- purchases ---------------------------------------------------------------------
  void BuyUnits() override;

 private:
  struct TCandidate;
  TCandidate PlanCandidate(TVexorTileBase& target);
  bool CarryOut(const TCandidate& candidate);
  bool FightToEnd(TVexorTileBase& source, TVexorTileBase& target);
  void StandDown(TVexorTileBase& source);
  uint64_t PositionSeed(uint64_t salt, const TVexorTileBase& target) const;

  std::unordered_map<uint64_t, double> OddsCache;  // this turn's estimates by position
};

}  // namespace vexor
