// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the command bar, the map between it and the status bar, and the
// game it owns. Every command of the bar calls the game's method; the view (TQtView)
// brings the game's notices back to the map and the two bars.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "flow/Game.h"
#include "ui/TProfile.h"
#include "ui/media/MusicTimer.h"
#include "ui/media/TMusicPlayer.h"
#include "ui/media/TWavePlayer.h"

class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace vexor {

class TAutosaveClaim;
class TBattleCalculator;
class TResultsStrip;
class TComputer;
class TExpertComputer;
class THardComputer;
class TWindowPerson;
class TFlag;
class TGauge;
class TMapBoard;
class TMapZoom;
class TQtView;
class TToggleImage;
class TTouchScroller;
class TfrmAbout;
class TfrmBuild;
class TfrmComputer;
class TfrmDeployment;
class TfrmGrant;
class TfrmHiScore;
class TfrmNewGame;
class TfrmNewTurn;
class TfrmProduction;
class TfrmScores;
class TfrmSystem;
class TfrmUnitList;

struct TfrmMainOptions {
  QString ProfilePath;          // "" for ORBANE.INI in the user's configuration folder
  QString HighScoreFile;        // "" for HISCORE.TXT in the user's data folder
  QString AutosaveFile;         // "" for AUTOSAVE.VXG in the user's data folder
  QString SavesFolder;          // "" for saves/ in the user's data folder: Save and Open start there
  std::string OpenFile;         // a saved game opened at the first activation instead of the start-up dialog (bytes)
  bool FirstActivation = true;  // the start-up dialog when the window first shows
};

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(const TfrmMainOptions& options = {}, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // Shows the window in the state it was left in (maximized at the first start).
  void ShowAsLeft();

  TGame& Game() { return *GameObject; }
  const TfrmMainOptions& StartOptions() const { return Options; }
  TProfile& Profile() { return ProfileObject; }
  // The profile for the keys of the New Game Options dialog.
  QSettings& ProfileSettings() { return ProfileObject.Settings(); }
  TWavePlayer& Sound() { return SoundObject; }
  TMusicPlayer& Soundtrack() { return soundtrack; }
  // The window has been activated once (its first activation opened the game).
  bool Activated() const { return ActivatedOnce; }

  // --- the command bar -------------------------------------------------------------
  QFrame* panelToolbar = nullptr;
  QToolButton *pbManage = nullptr, *pbSwapReserves = nullptr, *pbActivateAll = nullptr, *pbReserveAll = nullptr,
              *pbActiveLand = nullptr, *pbReserveLand = nullptr, *pbActiveAir = nullptr, *pbReserveAir = nullptr,
              *pbActiveSea = nullptr, *pbReserveSea = nullptr, *pbAirStrike = nullptr, *pbBomb = nullptr,
              *pbKamakazi = nullptr, *pbABomb = nullptr, *pbBuildUnit = nullptr, *pbBuildFactory = nullptr,
              *pbBuildAA = nullptr, *pbBuildAirfield = nullptr, *pbResearch = nullptr, *pbGrant = nullptr,
              *pbViewUnits = nullptr, *pbViewProd = nullptr, *pbScores = nullptr, *pbDeployment = nullptr,
              *pbSystem = nullptr, *pbEndTurn = nullptr;
  TTouchScroller* TouchScroller1 = nullptr;
  QToolButton* pbHelp = nullptr;
  QToolButton* pbUndo = nullptr;

  // --- the map ---------------------------------------------------------------------
  QScrollArea* ScrollBox1 = nullptr;
  TMapBoard* Panel2 = nullptr;
  TMapZoom* MapZoom = nullptr;  // Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel
  QToolButton *pbTimeLeft = nullptr, *pbTimeRight = nullptr;

  // --- the status bar --------------------------------------------------------------
  QFrame* panelStatus = nullptr;
  TFlag* flagPlayer = nullptr;
  QLabel* lblPlayer = nullptr;
  QLabel* lblResources = nullptr;
  TGauge* gResources = nullptr;
  TFlag* flagZone = nullptr;
  QLabel* lblZone = nullptr;
  QLabel* lblMessage = nullptr;           // why a click moved nothing, what a battle cost
  TResultsStrip* stripResults = nullptr;  // the last fights' results, over the map
  TToggleImage *imWav = nullptr, *imMusic = nullptr, *imAuto = nullptr;
  QLabel* lblOdds = nullptr;  // the battle calculator's figure for the armed move
  TBattleCalculator& BattleCalculator() { return *Calculator; }

  QTimer timerMedia;

  // --- the windows, created once in their order and kept until the end ---------------
  TfrmUnitList* frmUnitList = nullptr;
  TfrmNewTurn* frmNewTurn = nullptr;
  TfrmBuild* frmBuild = nullptr;
  TfrmNewGame* frmNewGame = nullptr;
  TfrmSystem* frmSystem = nullptr;
  TfrmProduction* frmProduction = nullptr;
  TfrmScores* frmScores = nullptr;
  TfrmGrant* frmGrant = nullptr;
  TfrmAbout* frmAbout = nullptr;
  TfrmComputer* frmComputer = nullptr;
  TfrmHiScore* frmHiScore = nullptr;
  TfrmDeployment* frmDeployment = nullptr;

  // --- the status bar and the command bar follow the game --------------------------
  void RefreshResources();
  // The player label and flag; the toggles too, since a loaded game brings its own.
  void ShowCurrentPlayer();
  void ShowSelectedZone();
  // After a load: the whole board, the status bar and the lists from the game in memory.
  void ShowWholeGame();
  void RefillUnitList();
  void ShowCommands(const TCommandState& commands);
  void ShowToggles();
  void SetMoveCursor(bool moveCursor);
  // A sentence in the status bar, until the next zone click or turn; empty clears it.
  void ShowStatusMessage(const QString& text);
  void ScrollToZone(const TVexorTileBase& zone);
  // The music follows MusicOn: played when on, stopped (paused from the status bar) when off.
  void MusicChanged();

  // --- the dialogs the game opens: the one place each is shown ---------------------
  void ShowNewTurnEvents();
  void ShowProduction();
  void ShowHighScores();
  void ShowSystemFunctions();
  bool ShowNewGameOptions();
  void ShowAbout();
  void RunComputerTurn(const std::function<void()>& playTurn);
  // The help file at a window's help context.
  void ShowHelp(int context);

  // --- handlers --------------------------------------------------------------------
  void tileWesternUSAClick(int zone);
  void pbReservesClick();  // pbManage
  void pbActivateAllClick();
  void pbReserveAllClick();
  void pbActiveLandClick();
  void pbReserveLandClick();
  void pbActiveAirClick();
  void pbReserveAirClick();
  void pbActiveSeaClick();
  void pbReserveSeaClick();
  void pbSwapReservesClick();
  void pbAirStrikeClick();
  void pbBombClick();
  void pbKamakaziClick();
  void pbABombClick();
  void pbBuildUnitClick();
  void pbBuildFactoryClick();
  void pbBuildAAClick();
  void pbBuildAirfieldClick();
  void pbResearchClick();
  void pbGrantClick();
  void pbViewUnitsClick();
  void pbViewProdClick();
  void pbScoresClick();
  void pbDeploymentClick();
  void pbSystemClick();
  void pbEndTurnClick();
  void pbHelpClick();
  void pbUndoClick();
  // The desktop's usual keys: save, open, leave, full screen.
  void SaveKey();
  void OpenKey();
  void QuitKey();
  void FullScreenKey();
  void ZoomInKey();
  void ZoomOutKey();
  void ActualSizeKey();
  // Ctrl+, and Ctrl+F1: the Settings and the Keyboard Shortcuts.
  void ShowSettings();
  void ShowShortcuts();
  void imWavClick();
  void imMusicClick();
  void imAutoClick();
  void pbTimeLeftClick();
  void pbTimeRightClick();
  void timerMediaTimer();
  // The first activation: the start-up dialog, then the status-bar pictures and the
  // window maximized unless it was left in its normal state.
  void FormActivate();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateToolbar();
  void CreateMap();
  void CreateStatusBar();
  void CreateWindows();
  void PlaceEdgeButtons();
  void CreateDesktopKeys();
  // Once the first picture is up: the map, the locator's world and the soundtrack's reading.
  void ShowMap();
  QToolButton* ToolButton(const char* name, const char* hint, int x, int y, void (TfrmMain::*handler)());

  TfrmMainOptions Options;
  std::future<void> FontsRead;
  TProfile ProfileObject;
  TWavePlayer SoundObject;
  TMusicPlayer soundtrack;                        // "DODIVO.MID", opened with the window
  std::unique_ptr<TAutosaveClaim> AutosaveClaim;  // this running game's autosave file
  std::unique_ptr<TQtView> View;
  std::unique_ptr<TGame> GameObject;
  std::unique_ptr<TWindowPerson> Person;  // plays the people's nations through the window's events
  std::unique_ptr<TComputer> Computer;
  std::unique_ptr<THardComputer> HardComputer;      // plays the nations set to Hard
  std::unique_ptr<TExpertComputer> ExpertComputer;  // plays the nations set to Expert
  std::unique_ptr<TBattleCalculator> Calculator;    // goes before the game it reads
  bool Shown = false;
  bool MapShown = false;
  bool ActivatedOnce = false;
  TMusicTimer MusicTimer;            // keeps the soundtrack looping from the media timer
  bool RememberedMaximized = true;   // the profile's "WindowMaximized"
  bool MusicPausedByToggle = false;  // the status bar's music toggle pauses, the dialog stops
};

}  // namespace vexor
