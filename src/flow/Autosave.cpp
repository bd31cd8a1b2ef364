// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave at a person's turn start.
#include "flow/Autosave.h"

#include "persistence/SavedGame.h"

namespace vexor {

namespace {

// Takes the save's failure message: the autosave says its own failure, once a game.
class TSilentView : public TGameView {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
  bool InputText(const std::string&, const std::string&, std::string&) override { return false; }
  void PlaySound(const std::string&) override {}
  void Beep() override {}
};

}  // namespace

bool AutosaveWanted(const TGame& game, bool freshTurn) {
  // A network game lives in its shared file. Its autosave would hold nothing that tells it
  // from a local game, so "Continue Last Game" would reopen it as a hot-seat game.
  return freshTurn && !game.Paths.AutosaveFile.empty() && !game.Quiet() && !game.State.GameOver &&
         !game.State.NetworkGame;
}

bool AutosaveTurnStart(TGame& game, bool freshTurn) {
  if (!AutosaveWanted(game, freshTurn)) return false;
  TSilentView silent;
  if (SaveGame(game.Paths.AutosaveFile, game.State, game.World, silent)) return true;
  // Said once a game: the player learns the autosave is missing, and is not asked to
  // click the same warning at every turn.
  if (!game.AutosaveFailureSaid) {
    game.AutosaveFailureSaid = true;
    game.View.ShowMessage("The autosave could not be written to " + game.Paths.AutosaveFile +
                              ". The game goes on; save it yourself to keep it.",
                          TMsgKind::Warning, TMsgButtons::Ok);
  }
  return false;
}

std::optional<TGameState> ResumableAutosave(const TGame& game) {
  TGameState last;
  if (game.Paths.AutosaveFile.empty() || !PeekSavedGame(game.Paths.AutosaveFile, last) || last.GameOver ||
      last.CurrentNation >= NationCount)
    return std::nullopt;
  return last;
}

}  // namespace vexor
