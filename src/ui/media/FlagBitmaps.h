// SPDX-License-Identifier: GPL-3.0-or-later
// The eight flag bitmaps, one per TNation (nCanada stands for every neutral power): loaded
// together on first use and shared until the program ends.
#pragma once

#include <QPixmap>

#include "model/Nations.h"

namespace vexor {

constexpr int FlagWidth = 31;
constexpr int FlagHeight = 19;

// Fills the shared table unless it is filled already.
void LoadFlagBitmaps();
// The shared bitmap of a nation for drawing on a canvas; the caller must not free it.
// nullptr while no flag has been given a nation (the table is still empty) and for a value
// beyond nCanada.
const QPixmap* FlagBitmap(int nation);
// How often the table has been filled in this run.
int FlagBitmapLoads();
// Empties the table; the program does so once, when the application ends.
void ReleaseFlagBitmaps();

}  // namespace vexor
