// The current nation's production at the start of its turn.
#pragma once

#include "flow/Game.h"

namespace vexor {

void AccountProduction(TGame& game);

}  // namespace vexor
