// SPDX-License-Identifier: GPL-3.0-or-later
// Shifting the current nation's units of a zone between its active stack and its reserve.
#pragma once

#include "model/VexorTile.h"

namespace vexor {

// Moves every unit of the classes in the mask to the active stack (toActive) or to the
// reserve, merging the receiving stack's moves-used. Does not repaint.
void ShiftStacks(TVexorTileBase& zone, int mask, bool toActive);
// Exchanges the active stack and the reserve type by type, moves-used included.
void SwapStacks(TVexorTileBase& zone);

}  // namespace vexor
