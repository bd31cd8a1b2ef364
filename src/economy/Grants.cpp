// Placeholder definitions; the grant and research rules replace them.
#include "flow/Game.h"

namespace vexor {

bool TGame::Grant(TNation, int) { return false; }
void TGame::Research() {}

}  // namespace vexor
