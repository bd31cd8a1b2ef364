/*
 * Discards the per-turn records of a game, leaving its other fields alone.
 */
#include "model/GameState.h"

namespace vexor {

void TGameState::ClearHistory() {
  ProductionHistory.clear();
  ValueHistory.clear();
}

}  // namespace vexor
