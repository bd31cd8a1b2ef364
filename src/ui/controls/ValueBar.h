// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar that sets a value (a quantity, a share): reached with Tab, and its arrow
// keys go the way they point (a plain horizontal scroll bar takes the right arrow down).
#pragma once

class QScrollBar;

namespace vexor {

void MakeValueBar(QScrollBar& bar);

}  // namespace vexor
