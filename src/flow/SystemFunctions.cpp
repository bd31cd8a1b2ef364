// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, opening and leaving a game, and the commands of the System Functions dialog.
#include "flow/SystemFunctions.h"

#include "flow/Game.h"
#include "model/Messages.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {

std::string SwitchCaption(bool on, TMsg what) {
  return Message(on ? TMsg::TurnOff : TMsg::TurnOn) + " " + Message(what);
}

// The save dialog, then the save; false when cancelled or failed.
bool SaveGameAs(TGame& game) {
  std::string path;
  // A cancelled dialog stops here, so SaveGameTo never runs without a chosen path.
  return game.View.ChooseSaveGameFile(path) && game.SaveGameTo(path);
}
}  // namespace

// True lets the caller replace or close the running game. Answering Yes allows it only if the save
// then succeeds: cancelling the file dialog or a failed write keeps the player in the game.
bool TGame::MayLeaveGame() {
  // A network game that is over holds nobody's turn any more: it may be left.
  if (State.NetworkGame && !State.GameOver) {
    View.ShowMessage(Message(TMsg::NetworkLeave), TMsgKind::Information, TMsgButtons::Ok);
    return false;
  }
  if (State.GameOver || !HasUnsavedChanges()) return true;
  switch (View.ShowMessage(Message(TMsg::SaveFirst), TMsgKind::Confirmation, TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes:
      return SaveGameAs(*this);
    case TMsgResult::No:
      return true;
    // Cancel, or any answer other than Yes and No, means staying.
    default:
      return false;
  }
}

// Encodes the present game and compares it byte for byte with the snapshot in SavedPosition, so a
// change that is undone again counts as none. An empty snapshot counts as unsaved.
bool TGame::HasUnsavedChanges() const {
  return SavedPosition.empty() || EncodeSavedGame(State, World) != SavedPosition;
}

bool TGame::SaveGameTo(const std::string& path) {
  if (!SaveGame(path, State, World, View)) return false;
  // Renewed only after a successful write; after a failed one the game is still compared with the
  // older snapshot.
  SavedPosition = EncodeSavedGame(State, World);
  return true;
}

bool TGame::OpenGameFrom(const std::string& path) {
  if (!LoadGame(path, State, World, View)) return false;
  // Taken before GameLoaded and StartGame, so it holds the position as it was read from the file.
  SavedPosition = EncodeSavedGame(State, World);
  GameLoaded();
  // The first false keeps the loaded position instead of setting up a new one; the second makes it
  // a local game, whatever the file held.
  StartGame(false, false);
  return true;
}

std::string SoundButtonCaption(const TGameState& gs) { return SwitchCaption(gs.SoundOn, TMsg::Sound); }
std::string MusicButtonCaption(const TGameState& gs) { return SwitchCaption(gs.MusicOn, TMsg::Music); }
bool OffersSaveAndReturn(const TGameState& gs) { return !gs.GameOver; }

void TGame::OpenSystemFunctions() {
  CancelPendingMove();
  View.ShowSystemFunctions(*this);
}

bool TGame::SystemNewGame() {
  // The leave question comes first, because confirming the options already overwrites the state of
  // the running game.
  if (!MayLeaveGame() || !View.ShowNewGameOptions(*this)) return false;
  StartGame(true, false);
  return true;
}

bool TGame::SystemOpenGame() {
  if (!MayLeaveGame()) return false;
  std::string path;
  return View.ChooseOpenGameFile(path) && OpenGameFrom(path);
}

void TGame::SystemSaveGame() {
  if (!State.GameOver) SaveGameAs(*this);
}

void TGame::ToggleSound() {
  State.SoundOn = !State.SoundOn;
  // Told after the flip, so that captions built from the state show the new setting.
  View.SoundMusicChanged(*this);
}

void TGame::ToggleMusic() {
  State.MusicOn = !State.MusicOn;
  View.SoundMusicChanged(*this);
}

void TGame::SystemHighScores() {
  HighScores.CloseButton = TGalleryClose::Plain;
  HighScores.LoadHighScores(Paths.HighScoreFile, View);
  View.ShowHighScores(*this);
}

void TGame::SystemAbout() { View.ShowAbout(); }

bool TGame::SystemExit() {
  // Where leaving asks a question of its own (save first, or a network game's refusal),
  // that question is the only one.
  if (!State.GameOver && (State.NetworkGame || HasUnsavedChanges())) return MayLeaveGame();
  // Reached by finished games, and by local ones with nothing unsaved.
  return View.ShowMessage(Message(TMsg::SureToExit), TMsgKind::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes;
}

// Only stores the values; unlike the toggles, it does not notify the view.
void TGame::SetPreferences(bool soundOn, bool musicOn, bool autoReserve) {
  State.SoundOn = soundOn;
  State.MusicOn = musicOn;
  State.AutoReserve = autoReserve;
}

void TGame::SetComputerLevel(TNation nation, TComputerLevel level) {
  // A nation outside the table is ignored, which keeps the index within the array.
  if (nation < NationCount) ComputerLevels[static_cast<size_t>(nation)] = level;
}

void TGame::SetComputerLevels(const std::array<TComputerLevel, NationCount>& levels) {
  for (int n = 0; n < NationCount; ++n) SetComputerLevel(static_cast<TNation>(n), levels[static_cast<size_t>(n)]);
}

}  // namespace vexor
