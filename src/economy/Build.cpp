// Placeholder definitions; the building rules replace them.
#include "flow/Game.h"

namespace vexor {

bool TGame::BuildUnits(const std::array<int, UnitTypeCount>&, bool) { return false; }
void TGame::BuildFactory() {}
void TGame::BuildAA() {}
void TGame::BuildAirfield() {}

}  // namespace vexor
