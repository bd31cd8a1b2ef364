// SPDX-License-Identifier: GPL-3.0-or-later
// The serif of the game's captions, zone texts and credits.
#pragma once

#include <QFont>

namespace vexor {

// Liberation Serif, which the game depends on: it has the widths of Times New Roman, in
// which the game's screens were laid out, and naming it alone keeps the pixels the same on
// every machine, whatever other serifs are installed.
QFont SerifFont();

}  // namespace vexor
