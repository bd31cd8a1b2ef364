// SPDX-License-Identifier: GPL-3.0-or-later
// The one way rules reach a person: message boxes, questions, sounds, effects, the dialogs
// the turn sequence opens and the notices that make the screen follow the game. The main
// window implements it with Qt; THeadlessView records and answers from a script.
//
// Quiet mode is decided by the rules: while a computer nation plays they do not call what
// stays silent then (flashes, animations, dialogs, most sounds).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/Nations.h"
#include "model/TileListener.h"

namespace vexor {

class TGame;
class TVexorTileBase;
enum class TRefusal : uint8_t;

enum class TMsgKind { Warning, Information, Confirmation };

// What a person's attack cost both sides, by unit type: the current nation's losses and
// those of the other side in the zone.
enum class TCombatKind : uint8_t { BattleRound, AirStrike, Bombardment, AntiAircraft, Bombing };
struct TCombatResult {
  TCombatKind Kind = TCombatKind::BattleRound;
  int Zone = -1;                   // where it was fought: the target, the bombed or shelled zone
  std::array<int, 9> Lost{};       // the current nation's units lost
  std::array<int, 9> Destroyed{};  // the other side's units lost
  std::string Report;              // the rules' report of it as a message box gives it; "" for none
};
enum class TMsgButtons { Ok, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Yes, No, Cancel };
// The questions before an action a person asked for, which a player may switch off.
enum class TConfirmation { EndTurn, Installation };

class TGameView : public TTileListener {
 public:
  // A message box of the given kind and buttons; returns the button pressed.
  virtual TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) = 0;
  // A question where either answer costs the player something: keys typed for what came
  // before never answer it, and Enter gives the careful answer (Cancel: Enter gives none).
  virtual TMsgResult AskCarefully(const std::string& text, TMsgKind kind, TMsgButtons buttons, TMsgResult /*careful*/) {
    return ShowMessage(text, kind, buttons);
  }
  // The turn end's warning of aircraft with nowhere to land (text: its message); the window
  // adds what will be lost (StrandedAircraft of flow/TurnSequence.h). True: end the turn.
  virtual bool ConfirmStrandedAircraft(const TGame& /*game*/, const std::string& text) {
    return AskCarefully(text, TMsgKind::Confirmation, TMsgButtons::YesNo, TMsgResult::No) == TMsgResult::Yes;
  }
  // Asks (confirmation, Yes/No) before the action a person asked for; true: go ahead. A
  // view may go ahead without asking where its player switched the question off.
  virtual bool Confirm(TConfirmation /*what*/, const std::string& text) {
    return ShowMessage(text, TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes;
  }
  // A text-input box; false when the person cancels. value holds the default on entry.
  virtual bool InputText(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // An answer given ahead for the next question ("yes", "no", "cancel" or a text), as a
  // script or a bot gives it; a view that asks a person has no use for it.
  virtual void QueueAnswer(const std::string& /*answer*/) {}
  // A wave file by name, asynchronous; the rules call it only when sound is wanted.
  virtual void PlaySound(const std::string& fileName) = 0;
  // The system exclamation beep of a refused click.
  virtual void Beep() = 0;
  // Why a zone click moved nothing: the check's refusal of the move from source into
  // target, or, with target NoZone, why the clicked source could not arm its stack.
  virtual void MoveRefused(const TGame& /*game*/, int /*source*/, int /*target*/, TRefusal /*refusal*/) {}

  // Events: what happened, for the view to show; each returns when its effect has played.
  // The rules say what happened, the view decides how it looks: an effect that wants
  // chance (a shaking zone's offsets) draws from the view's own dice, never the game's.
  // The zone flashes in the colour.
  virtual void FlashZone(const TVexorTileBase& /*zone*/, TRgb /*color*/) {}
  // A strategic bombing run hits the zone (before its damage is known).
  virtual void ZoneBombed(const TVexorTileBase& /*zone*/) {}
  // Battleships bombarded the zone; so many infantry and armor were lost ashore.
  virtual void ZoneBombarded(const TVexorTileBase& /*zone*/, int /*infantryLost*/, int /*armorLost*/) {}
  virtual void ShowAtomicBlast(const TVexorTileBase& /*zone*/) {}
  // A person's battle round, air strike, bombardment, bombing run or the AA fire at their
  // aircraft is over. A view without a place for results shows the report in a box.
  virtual void CombatOver(const TGame& /*game*/, const TCombatResult& result) {
    if (!result.Report.empty()) ShowMessage(result.Report, TMsgKind::Information, TMsgButtons::Ok);
  }

  // Modal dialogs of the turn sequence. They read what they show from the game.
  virtual void ShowNewTurnEvents(TGame& /*game*/) {}
  virtual void ShowProduction(TGame& /*game*/) {}
  virtual void ShowHighScores(TGame& /*game*/) {}
  virtual void ShowSystemFunctions(TGame& /*game*/) {}
  // Dialogs of the System Functions commands. New Game Options answers true when it closed
  // with OK, its choices handed over (ApplyNewGameOptions); the file dialogs answer false
  // when cancelled, else path holds the chosen file.
  virtual bool ShowNewGameOptions(TGame& /*game*/) { return false; }
  virtual bool ChooseSaveGameFile(std::string& /*path*/) { return false; }
  virtual bool ChooseOpenGameFile(std::string& /*path*/) { return false; }
  virtual void ShowAbout() {}
  // Sound or music switched: the status-bar pictures follow, the music starts or stops.
  virtual void SoundMusicChanged(const TGame& /*game*/) {}
  // The computer player's window: shows itself and runs playTurn inside, returning when
  // the computer's turn is over. Headless: just runs it.
  virtual void RunComputerTurn(TGame& /*game*/, const std::function<void()>& playTurn) { playTurn(); }

  // Notices: the screen follows the game, which they only read.
  // A new or loaded game replaced the zones and the state without per-zone notices: the
  // whole board, the status bar, the command bar and the lists are drawn again.
  virtual void GameReplaced(const TGame& /*game*/) {}
  virtual void SelectionChanged(const TGame& /*game*/) {}  // selected zone, status bar, unit list
  virtual void CommandsChanged(const TGame& /*game*/) {}   // enabled commands (UpdateCommands)
  virtual void ResourcesChanged(const TGame& /*game*/) {}  // RefreshResources
  virtual void TurnStarted(const TGame& /*game*/) {}       // player label and flag
  virtual void ScrollToZone(const TVexorTileBase& /*zone*/) {}
  // The next nation's turn start waits to be run by whoever pumps events
  // (TGame::RunPendingTurnStart), so a chain of computer turns never nests.
  virtual void TurnStartPending(TGame& /*game*/) {}
  // Network play. The Network Game Setup dialog, modal; its OK calls TGame::NetworkSetupOk
  // (flow/Network.cpp). The waiting screen: this program now waits for the shared file,
  // toMove being the nation named in it; show the screen from the event loop and let its
  // timer poll a TNetworkWait (flow/NetworkWait.h).
  virtual void ShowNetworkSetup(TGame& /*game*/) {}
  virtual void ShowNetworkWait(TGame& /*game*/, TNation /*toMove*/) {}

  void TileChanged(const TVexorTileBase&) override {}
};

}  // namespace vexor
