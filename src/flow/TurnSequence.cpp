// Placeholder definitions; the turn sequence replaces them.
#include "flow/Game.h"

namespace vexor {

void TGame::StartGame(bool, bool) {}
void TGame::BeginNationTurn(bool) {}
void TGame::EndTurn() {}
bool TGame::CheckAirUnits() { return true; }
void TGame::RemoveStrandedAirUnits() {}
void TGame::RunPendingTurnStart() {}

}  // namespace vexor
