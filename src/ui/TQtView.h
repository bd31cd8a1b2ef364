// SPDX-License-Identifier: GPL-3.0-or-later
// The game's view on the desktop: message boxes, text input, sounds and effects through
// Qt and SDL, the dialogs of the main window, and the notices that keep the map, the
// command bar and the status bar in step with the game.
#pragma once

#include <QString>
#include <string>

#include "model/GameView.h"
#include "model/Random.h"

class QFontMetrics;

namespace vexor {

class TfrmMain;
class TfrmNetwork;
class TfrmWaiting;

class TQtView : public TGameView {
 public:
  explicit TQtView(TfrmMain& main) : Main(main) {}

  TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) override;
  TMsgResult AskCarefully(const std::string& text, TMsgKind kind, TMsgButtons buttons, TMsgResult careful) override;
  bool ConfirmStrandedAircraft(const TGame& game, const std::string& text) override;
  // Asks unless the player switched that question off in the Settings.
  bool Confirm(TConfirmation what, const std::string& text) override;
  bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override;
  void PlaySound(const std::string& fileName) override;
  void Beep() override;
  void MoveRefused(const TGame& game, int source, int target, TRefusal refusal) override;

  void FlashZone(const TVexorTileBase& zone, TRgb color) override;
  void ZoneBombed(const TVexorTileBase& zone) override;
  void ZoneBombarded(const TVexorTileBase& zone, int infantryLost, int armorLost) override;
  void ShowAtomicBlast(const TVexorTileBase& zone) override;
  void CombatOver(const TGame& game, const TCombatResult& result) override;

  void ShowNewTurnEvents(TGame& game) override;
  void ShowProduction(TGame& game) override;
  void ShowHighScores(TGame& game) override;
  void ShowSystemFunctions(TGame& game) override;
  bool ShowNewGameOptions(TGame& game) override;
  bool ChooseSaveGameFile(std::string& path) override;
  bool ChooseOpenGameFile(std::string& path) override;
  void ShowAbout() override;
  void SoundMusicChanged(const TGame& game) override;
  void RunComputerTurn(TGame& game, const std::function<void()>& playTurn) override;

  void SelectionChanged(const TGame& game) override;
  void CommandsChanged(const TGame& game) override;
  void GameReplaced(const TGame& game) override;
  void ResourcesChanged(const TGame& game) override;
  void TurnStarted(const TGame& game) override;
  void ScrollToZone(const TVexorTileBase& zone) override;
  void TurnStartPending(TGame& game) override;
  void ShowNetworkSetup(TGame& game) override;
  void ShowNetworkWait(TGame& game, TNation toMove) override;

  void TileChanged(const TVexorTileBase& zone) override;
  void MoveCursorChanged(bool moveCursor) override;

  // The captions of the three kinds of message boxes.
  // The text prompt's least width for its title.
  static int InputWidthFor(const QString& title, const QFontMetrics& metrics);
  // A careful question drops the keys of its first moments, meant for what came before it.
  // Tests set the moment so that a slow machine cannot move a key across it.
  static constexpr int DefaultStrayKeyMs = 600;
  static inline int StrayKeyMs = DefaultStrayKeyMs;
  static QString MessageCaption(TMsgKind kind);

 private:
  TfrmMain& Main;
  TRandom Dice;          // the effects' own chance, seeded from the clock; never the game's
  QString LastSaveName;  // the save dialog remembers the last name of the run
  QString LastOpenName;
  // Where Save and Open start: the folder of saved games last used, kept in the profile,
  // else the saves folder of the user's data folder (made when first needed).
  QString SavesFolder() const;
  void RememberSavesFolder(const QString& file);
  // The network play's windows, made on first use and kept, as the main window's children.
  TfrmNetwork* frmNetwork = nullptr;
  TfrmWaiting* frmWaiting = nullptr;
  // The person's nation whose turn began last in this game (-1: none yet), to know when a
  // hot-seat game changes hands.
  int LastPerson = -1;
};

}  // namespace vexor
