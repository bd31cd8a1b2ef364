// SPDX-License-Identifier: GPL-3.0-or-later
// Anti-aircraft fire at aircraft entering an enemy land zone.
#pragma once

#include "flow/Game.h"

namespace vexor {

void AntiAircraftFire(TGame& game, TVexorTileBase& source, TVexorTileBase& target);

}  // namespace vexor
