// The game: its state, its zones, its random generator, and every command of the main
// window as one method. The window's handlers, vexor-sim and the computer player call
// these; the rules behind them live in the subsystem folders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/ProductionReport.h"
#include "flow/ComputerLevel.h"
#include "flow/Events.h"
#include "model/GameState.h"
#include "model/GameView.h"
#include "model/ProgramDirectory.h"
#include "model/Random.h"
#include "model/World.h"
#include "scoring/HighScores.h"

namespace vexor {

class TGame;

// Plays a computer nation's whole turn; filled in by the computer player.
class TComputerPlayer {
 public:
  virtual ~TComputerPlayer() = default;
  virtual void PlayTurn(TGame& game) = 0;
};

// Where the game finds and keeps its files; given from outside, never guessed by rules.
struct TGamePaths {
  std::string HighScoreFile = "HISCORE.TXT";  // in the user's data folder
  std::string SetupFolder;   // searched for setup files before the data folders; "" = none
  std::string AutosaveFile;  // written at a person's turn start; "" = none
  // The standard setup file, whose units and installations the zones start from.
  std::string BasicSetupFile = FindDataFile("BASIC.VXS");
};

// Which commands of the command bar are enabled for the selected zone.
struct TCommandState {
  bool Manage = false;  // Assign, the eight shift commands and Swap share this
  bool AirStrike = false;
  bool Bomb = false;
  bool Kamikaze = false;
  bool ABomb = false;
  bool BuildUnit = false;
  bool BuildFactory = false;
  bool BuildAA = false;
  bool BuildAirfield = false;
  bool Grant = false;
  bool Research = false;
  bool operator==(const TCommandState&) const = default;
};

class TGame {
 public:
  explicit TGame(TGameView& view, TGamePaths paths = {});
  TGame(TGameView& view, uint64_t seed);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  TGameState State;
  TWorld World;
  TRandom Rng;
  TGameView& View;
  TGamePaths Paths;
  // The autosave's failure has been said in this game (cleared when a game starts).
  bool AutosaveFailureSaid = false;
  TComputerPlayer* ComputerPlayer = nullptr;      // the Standard computer
  TComputerPlayer* HardComputerPlayer = nullptr;  // plays the nations set to Hard, when given
  std::array<TComputerLevel, NationCount> ComputerLevels{};  // per nation; Standard by default
  THighScores HighScores;
  TProductionReport ProductionReport;  // the Production dialog's figures of the last accounting

  // --- helpers shared by the rules -------------------------------------------------
  // Quiet mode: the current nation is played by the computer.
  bool Quiet() const { return State.CurrentIsComputer(); }
  TNationState& Current() { return State.Nations[State.CurrentNation]; }
  const TNationState& Current() const { return State.Nations[State.CurrentNation]; }
  TVexorTileBase* SelectedTile();
  TVexorTileBase& Tile(int index) { return World.Tile(index); }
  // Plays a wave file if sound is on (callers decide about quiet mode).
  void PlayWave(const std::string& fileName);
  // The zone flash: sound, then the view's flash. Callers call it only outside quiet mode.
  void Flash(TVexorTileBase& zone, TRgb color);
  // The player of the current nation's computer turn: the Hard one where its level asks
  // for it and one is given, the Standard one otherwise.
  TComputerPlayer* CurrentComputerPlayer() const;
  // Charges the current nation; resources never go below 0 through a charge.
  void ChargeResources(double cost);
  void RefreshResources();
  void CancelPendingMove();

  // --- turn sequence ---------------------------------------------------------------
  void StartGame(bool newGame, bool network);
  void BeginNationTurn(bool freshTurn);
  void EndTurn();  // pbEndTurnClick
  // True when the turn may end; marks the zones with stranded aircraft.
  bool CheckAirUnits();
  void RemoveStrandedAirUnits();
  bool TurnStartPending() const { return PendingTurnStart; }
  // Runs the turn start that EndTurn left pending (called by the event pump).
  void RunPendingTurnStart();

  // --- map and selection -----------------------------------------------------------
  void ClickZone(int zone);  // tileWesternUSAClick
  void GoToZone(int zone);
  TCommandState UpdateCommands();

  // --- reserves --------------------------------------------------------------------
  void ActivateAll();                     // pbActivateAllClick
  void ReserveAll();                      // pbReserveAllClick
  void ActivateClass(TUnitClass unitClass);  // pbActiveLand/Air/SeaClick
  void ReserveClass(TUnitClass unitClass);   // pbReserveLand/Air/SeaClick
  void SwapReserves();                    // pbSwapReservesClick
  // The Assign dialog's result for one type: how many of the type in the selected zone are
  // active and how many in reserve; refused (false) when they do not add up.
  bool Assign(TUnitType type, int active, int reserve);
  void ToggleAutoReserve();  // imAutoClick

  // --- attacks ---------------------------------------------------------------------
  void AirStrike();         // pbAirStrikeClick
  void StrategicBombing();  // pbBombClick
  void Kamikaze();          // pbKamakaziClick
  void AtomicBomb();        // pbABombClick

  // --- economy ---------------------------------------------------------------------
  // The Build Forces dialog's result: units of each type into active or reserve.
  bool BuildUnits(const std::array<int, UnitTypeCount>& counts, bool intoReserve);
  void BuildFactory();   // pbBuildFactoryClick
  void BuildAA();        // pbBuildAAClick
  void BuildAirfield();  // pbBuildAirfieldClick
  bool Grant(TNation receiver, int amount);
  void Research();  // pbResearchClick

  // --- system functions --------------------------------------------------------------
  bool MayLeaveGame();
  bool SaveGameTo(const std::string& path);
  // Loads and resumes the saved nation's turn; false (nothing changed) on a refused file.
  bool OpenGameFrom(const std::string& path);

 private:
  bool PendingTurnStart = false;
  TNewTurnEvent NewTurn;            // what the New Turn Events dialog shows
  std::vector<bool> StrandedMarks;  // by zone: air units of the current nation that cannot land
  friend class TTurnSequence;
};

}  // namespace vexor
