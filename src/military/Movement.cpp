// Placeholder definitions; the movement rules replace them.
#include "military/Movement.h"

namespace vexor {

bool MoveAllowed(TGame&, TVexorTileBase&, TVexorTileBase&) { return false; }
bool WouldFight(TGame&, TVexorTileBase&, TVexorTileBase&) { return false; }
bool WouldFightWithAir(TGame&, TVexorTileBase&, TVexorTileBase&) { return false; }
double MoveStack(TGame&, TVexorTileBase&, TVexorTileBase&) { return 0; }
void CommitDefender(TGame&, TVexorTileBase&) {}
void TGame::ClickZone(int) {}
void TGame::GoToZone(int) {}
TCommandState TGame::UpdateCommands() { return {}; }

}  // namespace vexor
