// The autosave at a person's turn start.
#include "flow/Autosave.h"

#include "persistence/SavedGame.h"

namespace vexor {

namespace {

// Takes the save's failure message: an autosave the player never asked for must not
// interrupt the turn with a warning.
class TSilentView : public TGameView {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
  bool InputText(const std::string&, const std::string&, std::string&) override { return false; }
  void PlaySound(const std::string&) override {}
  void Beep() override {}
};

}  // namespace

bool AutosaveWanted(const TGame& game, bool freshTurn) {
  return freshTurn && !game.Paths.AutosaveFile.empty() && !game.Quiet() && !game.State.GameOver;
}

bool AutosaveTurnStart(TGame& game, bool freshTurn) {
  if (!AutosaveWanted(game, freshTurn)) return false;
  TSilentView silent;
  return SaveGame(game.Paths.AutosaveFile, game.State, game.World, silent);
}

}  // namespace vexor
