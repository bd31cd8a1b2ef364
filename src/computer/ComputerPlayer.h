// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player: plays a computer nation's whole turn in phases of passes over the
// zones, with one work record per zone.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "computer/RoundBudget.h"
#include "computer/StrategyRules.h"
#include "flow/Game.h"

namespace vexor {

constexpr int PlanCount = 114;  // plans are numbered 1..114 in zone order; 0 names none

struct TZonePlan {
  TVexorTileBase* Zone = nullptr;
  double Score = 0.0;
  bool AwaitingTransport = false;
  TVexorTileBase* Target = nullptr;
  TVexorTileBase* Staging = nullptr;
  bool Hold = false;
  std::array<uint16_t, UnitTypeCount> Keep{};
};

// Where the action log goes: the computer window shows it; vexor-sim may print it.
class TComputerLog {
 public:
  virtual ~TComputerLog() = default;
  virtual void LogLine(const std::string& line) = 0;
  // Called between the parts of a long turn, so a window can repaint and take events.
  virtual void KeepResponsive() {}
  // How far the computer's thinking has got before it moves: done of total steps.
  virtual void Progress(int /*done*/, int /*total*/) {}
};

class TComputer : public TPlayer {
 public:
  // Reads the rules from rulesPath ("RULES.TXT"); the built-in list when it cannot be read.
  TComputer(TGame& game, const std::string& rulesPath);

  // RunComputerTurn on the game this player was made for, whose rules it calls itself.
  void PlayTurn(const TGame& game, TCommandSink& commands) override;

  TComputerLog* Log = nullptr;
  std::vector<std::string> LogLines;  // this turn's log, for the window and tests

  // --- driver ----------------------------------------------------------------------
  // The phases of a turn; each level of computer plays its own.
  virtual void RunComputerTurn();
  // The pieces of a turn that every level of computer plays alike: the plans cleared at the
  // start, and everything from the landing of air units to the stranded ones lost.
  void ResetPlans();
  void FinishTurn();
  void OperationsPhase(int mask);
  void OperationsPass(int mask);
  void LandingPhase();
  void SelectClasses(int mask);
  void ActivateType(int a, int type);
  void ReserveType(int a, int type);
  void PrepareStack(int a, int mask);
  void MarkDone(TVexorTileBase& zone, int mask);
  void AddLog(const std::string& text);
  void SpendResources(double cost);
  // Between the passes of a turn: the window repaints and runs its timers.
  void KeepResponsive();
  // Charges a real round between the zones to the turn's budget; false when it is spent.
  bool AffordRound(const TVexorTileBase& source, const TVexorTileBase& target) {
    return Rounds.Charge(Game.State, source, target);
  }

  // --- position evaluation -----------------------------------------------------------
  double Distance(const TVexorTileBase& a, const TVexorTileBase& b) const;
  TVexorTileBase* FirstNeighbour(const TVexorTileBase& zone);
  TVexorTileBase* NextNeighbour();
  int ZoneByCode(const std::string& code) const;  // plan index or 0
  TVexorTileBase* NearestLandZone(TVexorTileBase& zone);
  TVexorTileBase* ServingSeaZone(TVexorTileBase& zone);
  double EnemyStrength(const TVexorTileBase& zone, int mask) const;
  double Threat(const TVexorTileBase& zone, int mask, const TVexorTileBase* leaveOut = nullptr);
  double FriendlyDefence(const TVexorTileBase& zone) const;
  double FleetValue(const TVexorTileBase& zone) const;
  void ClearScores();
  void RandomizeScore(TZonePlan& plan);
  int BestLandZone() const;
  int BestZone() const;

  // --- strategy rules ----------------------------------------------------------------
  void ApplyRules(int a, int b);

  // --- the judgement a stronger computer replaces ---------------------------------------
  // The chance that the source's active stack wins an attack on the target: the networks'
  // estimate here.
  virtual double AttackOdds(TVexorTileBase& source, TVexorTileBase& target);

  // --- land operations ---------------------------------------------------------------
  virtual void PlanLandUnits(int a, bool again);
  virtual void ScoreLandTarget(int a, int b, bool again);
  virtual void HoldZone(int a);
  virtual void ActOn(TVexorTileBase& source, TVexorTileBase& target);
  void StepToward(TVexorTileBase& source, TVexorTileBase& target);
  void LandShippedTroops();

  // --- naval operations --------------------------------------------------------------
  void PlanSeaZone(int a);
  void PlanAmphibious(int a);
  void LandTroops(int a);
  void UnloadTroops(int a, bool choose);
  void PlanFleet(int a);
  void ScoreNavalTarget(int a, int b);
  void ApproachZone(TVexorTileBase& source, TVexorTileBase& target);
  void NavalAttack(TVexorTileBase& source, TVexorTileBase& target);
  bool FleetStep(TVexorTileBase& source, TVexorTileBase& target);
  void PickUpTroops(TVexorTileBase& source, TVexorTileBase& land);
  void RelocateCapeFleet();

  // --- air operations ----------------------------------------------------------------
  void PlanAirUnits(int a);
  // Whether the zone's aircraft may set out for a strike or a bombing run on the target;
  // refused, they stay where they are this turn.
  virtual bool MayFlyTo(const TVexorTileBase& zone, const TVexorTileBase& target);
  void FlyToward(TVexorTileBase& source, TVexorTileBase& target, bool attack);
  TVexorTileBase* NavalAirTarget(TVexorTileBase& source);
  TVexorTileBase* BombingTarget(TVexorTileBase& source);
  void LandAirUnits(TVexorTileBase& source);
  void LandAirAt(TVexorTileBase& landing, TVexorTileBase& source);
  void TransferAir(TVexorTileBase& source, TVexorTileBase& landing, int type, int count);

  // --- purchases ---------------------------------------------------------------------
  virtual void BuyUnits();
  void Purchase(TVexorTileBase& factoryZone, int type);
  // Sets TransportShortfall: the transport places the troops waiting for ships need beyond
  // what the nation's ships offer. Returns the places they need.
  int WorkOutTransportShortfall();
  // Factories with what the purchases left, in the most valuable own zone.
  void BuildLeftoverFactories();

  // --- state -------------------------------------------------------------------------
  TGame& Game;
  bool Progress = false;
  bool Busy = false;
  TRoundBudget Rounds;  // refilled at the start of every turn
  int16_t TransportShortfall = 0;
  std::vector<TRule> Rules;
  std::array<TZonePlan, PlanCount + 1> Plans{};  // [0] unused
  // Per-zone general-purpose marks (plan index); the landing phase marks landing zones.
  std::array<int, PlanCount + 1> Tag{};

  TZonePlan& Plan(const TVexorTileBase& zone) { return Plans[zone.Index + 1]; }
  int PlanIndex(const TVexorTileBase& zone) const { return zone.Index + 1; }

 protected:
  // A second computer of the same game reads the same rules; sayBadLines false leaves the
  // warnings about lines that are no rule to the first.
  TComputer(TGame& game, const std::string& rulesPath, bool sayBadLines);

  // The measures run thousands of times a turn, so what the world fixes is worked out once:
  // zone centres on a map of width and height 1, the first zone of each code, and each
  // zone's walk (its Adjacent codes up to the first that names no zone).
  struct TWalk {
    bool Built = false;
    std::string Text;  // the Adjacent text the walk was worked out from
    std::vector<TVexorTileBase*> Zones;
  };
  std::array<double, PlanCount + 1> CentreX{}, CentreY{};
  std::vector<std::pair<std::string, int>> CodeIndex;  // sorted by code
  std::array<TWalk, PlanCount + 1> Walks;
  const std::vector<TVexorTileBase*>* OpenWalk = nullptr;  // the open neighbour walk
  size_t WalkPosition = 0;
  void PrepareMeasures();
  const std::vector<TVexorTileBase*>& WalkOf(const TVexorTileBase& zone);
  void ReadRules(const std::string& rulesPath, bool sayBadLines);
};

}  // namespace vexor
