// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the game's windows and pictures call by name: the sea and the Allies' navy,
// the Axis' maroon.
#pragma once

#include <QColor>

namespace vexor {

inline const QColor Navy(0, 0, 128);
inline const QColor Maroon(128, 0, 0);

}  // namespace vexor
