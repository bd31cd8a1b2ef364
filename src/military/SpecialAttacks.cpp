// Placeholder definitions; the special attacks replace them.
#include "military/SpecialAttacks.h"

namespace vexor {

void Bombard(TGame&, TVexorTile&, int) {}
void TGame::StrategicBombing() {}
void TGame::Kamikaze() {}
void TGame::AtomicBomb() {}

}  // namespace vexor
