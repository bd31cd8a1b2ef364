// Saving, opening and leaving a game, and the commands of the System Functions dialog.
#include "flow/SystemFunctions.h"

#include "flow/Events.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "persistence/SavedGame.h"

namespace vexor {

namespace {
constexpr int MsgTurnOn = 23;
constexpr int MsgTurnOff = 24;
constexpr int MsgSound = 25;
constexpr int MsgMusic = 26;
constexpr int MsgSureToExit = 27;
constexpr int MsgSaveFirst = 28;
constexpr int MsgNetworkLeave = 79;

std::string SwitchCaption(bool on, int what) {
  return Message(on ? MsgTurnOff : MsgTurnOn) + " " + Message(what);
}

// The save dialog, then the save; false when cancelled or failed.
bool SaveGameAs(TGame& game) {
  std::string path;
  return game.View.ChooseSaveGameFile(path) && game.SaveGameTo(path);
}
}  // namespace

bool TGame::MayLeaveGame() {
  // A network game that is over holds nobody's turn any more: it may be left.
  if (State.NetworkGame && !State.GameOver) {
    View.ShowMessage(Message(MsgNetworkLeave), TMsgKind::Information, TMsgButtons::Ok);
    return false;
  }
  if (State.GameOver) return true;
  switch (View.ShowMessage(Message(MsgSaveFirst), TMsgKind::Confirmation,
                           TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes: return SaveGameAs(*this);
    case TMsgResult::No: return true;
    default: return false;
  }
}

bool TGame::SaveGameTo(const std::string& path) { return SaveGame(path, State, World, View); }

bool TGame::OpenGameFrom(const std::string& path) {
  if (!LoadGame(path, State, World, View)) return false;
  RestoreEventHomes(*this);
  StartGame(false, false);
  return true;
}

std::string SoundButtonCaption(const TGameState& gs) { return SwitchCaption(gs.SoundOn, MsgSound); }
std::string MusicButtonCaption(const TGameState& gs) { return SwitchCaption(gs.MusicOn, MsgMusic); }
bool OffersSaveAndReturn(const TGameState& gs) { return !gs.GameOver; }

void OpenSystemFunctions(TGame& game) {
  game.CancelPendingMove();
  game.View.ShowSystemFunctions(game);
}

bool SystemNewGame(TGame& game) {
  if (!game.MayLeaveGame() || !game.View.ShowNewGameOptions(game)) return false;
  game.StartGame(true, false);
  return true;
}

bool SystemOpenGame(TGame& game) {
  if (!game.MayLeaveGame()) return false;
  std::string path;
  return game.View.ChooseOpenGameFile(path) && game.OpenGameFrom(path);
}

void SystemSaveGame(TGame& game) {
  if (!game.State.GameOver) SaveGameAs(game);
}

void SystemToggleSound(TGame& game) {
  game.State.SoundOn = !game.State.SoundOn;
  game.View.SoundMusicChanged(game);
}

void SystemToggleMusic(TGame& game) {
  game.State.MusicOn = !game.State.MusicOn;
  game.View.SoundMusicChanged(game);
}

void SystemHighScores(TGame& game) {
  game.HighScores.CloseButton = TGalleryClose::Plain;
  game.HighScores.LoadHighScores(game.Paths.HighScoreFile, game.View);
  game.View.ShowHighScores(game);
}

void SystemAbout(TGame& game) { game.View.ShowAbout(); }

bool SystemExit(TGame& game) {
  return game.View.ShowMessage(Message(MsgSureToExit), TMsgKind::Confirmation,
                               TMsgButtons::YesNo) == TMsgResult::Yes &&
         game.MayLeaveGame();
}

}  // namespace vexor
