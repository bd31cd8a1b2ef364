// Placeholder definitions; the reserve commands replace them.
#include "flow/Game.h"

namespace vexor {

void TGame::ActivateAll() {}
void TGame::ReserveAll() {}
void TGame::ActivateClass(TUnitClass) {}
void TGame::ReserveClass(TUnitClass) {}
void TGame::SwapReserves() {}
bool TGame::Assign(TUnitType, int, int) { return false; }
void TGame::ToggleAutoReserve() {}

}  // namespace vexor
