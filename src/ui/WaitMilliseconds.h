// SPDX-License-Identifier: GPL-3.0-or-later
// A short wait that processes no window messages: the pauses of zone flashes and of the
// bombing and bombardment animations.
#pragma once

namespace vexor {

void WaitMilliseconds(int ms);

}  // namespace vexor
