// SPDX-License-Identifier: GPL-3.0-or-later
// The game: its state, its zones, its random generator, and the one entry point of every
// command (Execute). The window's handlers, its dialogs, vexor-sim, bots and tests build a
// command (flow/Command.h) and execute it; the methods below it are the rules that carry
// the commands out, defined in the subsystem folders, and called by the trait table
// (flow/CommandTraits.cpp) and by the computer player's own rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/ProductionReport.h"
#include "flow/Command.h"
#include "flow/CommandState.h"
#include "flow/ComputerLevel.h"
#include "flow/Events.h"
#include "flow/GamePaths.h"
#include "flow/Player.h"
#include "flow/Undo.h"
#include "model/GameState.h"
#include "model/GameView.h"
#include "model/Position.h"
#include "model/Random.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "scoring/HighScores.h"

namespace vexor {

class TGame;
class TAssignReserves;
struct TNewGameOptions;

enum class TRefusal : uint8_t;

class TGame : public TCommandSink {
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
  // The shared file of a network game as this program last read or wrote it: a save
  // replaces only that file (Network.h, SaveNetworkFile).
  TFileIdentity SharedFile;
  // Who plays each nation (flow/Player.h); the turn start asks the current nation's.
  TPlayers Players;
  // Per nation, Standard by default; set through SetComputerLevel(s).
  std::array<TComputerLevel, NationCount> ComputerLevels{};
  THighScores HighScores;
  TProductionReport ProductionReport;  // the Production dialog's figures of the last accounting
  TUndoHistory Undos;                  // the current person's commands that may be taken back

  // --- helpers shared by the rules -------------------------------------------------
  // Quiet mode: the current nation is played by the computer.
  bool Quiet() const { return State.CurrentIsComputer(); }
  TNationState& Current() { return State.Nations[State.CurrentNation]; }
  const TNationState& Current() const { return State.Nations[State.CurrentNation]; }
  TVexorTileBase* SelectedTile();
  const TVexorTileBase* SelectedTile() const;
  TVexorTileBase& Tile(int index) { return World.Tile(index); }
  // Everything that decides what happens next, as a copy (model/Position.h).
  TPosition Position() const { return PositionOf(State, World); }
  // Makes this game a scratch copy of another's position to play forward from (the
  // computer's look ahead): the position set, nothing pending, nothing to take back, and
  // no shared file to write.
  void PlayFrom(const TPosition& position);
  // Plays a wave file if sound is on (callers decide about quiet mode).
  void PlayWave(const std::string& fileName);
  // The zone flash: sound, then the view's flash. Callers call it only outside quiet mode.
  void Flash(TVexorTileBase& zone, TRgb color);
  // The player of a nation: its own if it has one, else the person's, or the computer's of
  // its level (the Standard one where that level has none). None: the commands come as
  // the driver gives them.
  TPlayer* PlayerOf(TNation nation) const;
  TPlayer* CurrentPlayer() const { return PlayerOf(State.CurrentNation); }
  // Charges the current nation; resources never go below 0 through a charge.
  void ChargeResources(double cost);
  void RefreshResources();
  void CancelPendingMove();
  // A saved game was read over this one, or a new one set up: the home owners its events
  // changed are restored, what belonged to the previous position (its Production figures,
  // its undo steps) goes, and the view redraws everything.
  void GameLoaded();

  // --- turn sequence ---------------------------------------------------------------
  void StartGame(bool newGame, bool network);
  void BeginNationTurn(bool freshTurn);
  // Ends the game at a turn start: the gallery, then the System Functions.
  void EndGame();
  void EndTurn();  // pbEndTurnClick
  // True when the turn may end; marks the zones with stranded aircraft.
  bool CheckAirUnits();
  void RemoveStrandedAirUnits();
  bool TurnStartPending() const { return PendingTurnStart; }
  // Runs the turn start that EndTurn left pending (called by the event pump).
  void RunPendingTurnStart();

  // --- the one entry point of commands ----------------------------------------------------
  // Carries the command out under its undo policy and answers what its check said of it;
  // a command its check refuses changes nothing but shows a person why, as its rule does.
  // The check, the rule and the policy are the command's row of the trait table.
  TExecution Execute(const TCommand& command) override;

  // --- map and selection -----------------------------------------------------------
  void ClickZone(int zone);  // tileWesternUSAClick
  void GoToZone(int zone);
  // The command bar's availability, from the commands' own checks (flow/CommandChecks.h).
  TCommandState Commands() const;
  // Tells the view that the availability may have changed; the view asks Commands().
  void UpdateCommands();
  // Shows a person the message of a refused command, if the refusal has one.
  void ShowRefusal(TRefusal refusal);

  // --- reserves --------------------------------------------------------------------
  void ActivateAll();                        // pbActivateAllClick
  void ReserveAll();                         // pbReserveAllClick
  void ActivateClass(TUnitClass unitClass);  // pbActiveLand/Air/SeaClick
  void ReserveClass(TUnitClass unitClass);   // pbReserveLand/Air/SeaClick
  void SwapReserves();                       // pbSwapReservesClick
  // pbReservesClick up to the dialog: no move stays armed; the dialog for the selected
  // zone, or, when it holds no units of the current nation, the refusal and nothing.
  std::optional<TAssignReserves> OpenAssignReserves();
  // The Assign dialog's OK: its rows stored together, the zone, the unit list and the
  // command bar showing the result; refused (false, nothing changed) when the zone no
  // longer holds what the dialog was opened on.
  bool Assign(const TAssignReserves& dialog);
  // The same for one type as a script gives it: the dialog with that type's row split into
  // active and reserve; refused (false) when they do not add up.
  bool Assign(TUnitType type, int active, int reserve);
  // The same for several types at once, as the dialog's OK gives them: each split adds up to
  // what the zone holds of its type, or nothing changes (false).
  bool Assign(const std::vector<cmd::TAssignSplit>& splits);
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

  // --- undo ----------------------------------------------------------------------------
  // Takes back the current person's last command that drew nothing from the generator and
  // revealed nothing: zones, treasuries and selection return exactly to what they were.
  bool Undo();
  bool CanUndo() const;

  // --- system functions --------------------------------------------------------------
  // New Game Options' OK: the options go to the game state for the next StartGame(true,
  // ...). Refused with "Please make at least one Player Human." (and nothing changed) when
  // every nation is a computer nation.
  bool ApplyNewGameOptions(const TNewGameOptions& options);
  // The dialog, modally; its commands below answer (where bool) whether it closes.
  void OpenSystemFunctions();  // pbSystemClick
  bool SystemNewGame();        // MayLeaveGame, New Game Options, StartGame
  bool SystemOpenGame();       // MayLeaveGame, the open dialog, OpenGameFrom
  void SystemSaveGame();       // the save dialog; the dialog stays open
  void ToggleSound();          // pbSoundClick, imWavClick
  void ToggleMusic();          // pbMusicClick, imMusicClick
  void SystemHighScores();     // the gallery with its plain Close button
  void SystemAbout();
  // True when the program is to end at once. One question: whether to save a game that
  // would be lost (Cancel stays), else whether to leave.
  bool SystemExit();
  bool MayLeaveGame();
  // False while the game in memory is the one last saved or opened by the player: leaving
  // it then loses nothing and asks nothing.
  bool HasUnsavedChanges() const;
  bool SaveGameTo(const std::string& path);
  // Loads and resumes the saved nation's turn; false (nothing changed) on a refused file.
  bool OpenGameFrom(const std::string& path);

  // --- network play ------------------------------------------------------------------
  // The setup dialog's OK with the selected items' nations. LocalNations becomes the
  // selection and the computer nations handed over to it, also when OK is refused, for the
  // close box keeps what the last OK computed. A refusal shows its message (information,
  // OK) and answers false: the dialog stays open. True: the dialog closes.
  bool NetworkSetupOk(const std::vector<TNation>& selected);  // pbOKClick of the setup

  // --- what the interface keeps in the game -------------------------------------------
  // The sound, music and auto-reserve preferences as the profile holds them.
  void SetPreferences(bool soundOn, bool musicOn, bool autoReserve);
  // The level a nation's computer plays at; the windows set it, the turn start asks it.
  void SetComputerLevel(TNation nation, TComputerLevel level);
  void SetComputerLevels(const std::array<TComputerLevel, NationCount>& levels);

 private:
  bool PendingTurnStart = false;
  TNewTurnEvent NewTurn;               // what the New Turn Events dialog shows
  std::vector<bool> StrandedMarks;     // by zone: air units of the current nation that cannot land
  std::vector<uint8_t> SavedPosition;  // the saved game's bytes as last saved or opened
  friend class TTurnSequence;
};

}  // namespace vexor
