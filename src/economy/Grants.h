// SPDX-License-Identifier: GPL-3.0-or-later
// Grants of resources to allies and the Grant Resources dialog's arithmetic.
#pragma once

#include <string>
#include <vector>

#include "flow/Game.h"

namespace vexor {

// The nations the current nation may grant to: its allies in TNation order, Free-For-All
// ignored (the command itself is disabled in Free-For-All mode).
std::vector<TNation> GrantReceivers(const TGame& game);
// The spin field's maximum: the current treasury, whole, as far as a grant can carry.
int GrantMaximum(const TGame& game);
// The spin field's value as typed; text that is not a number counts as the minimum, 1.
int GrantAmountFromText(const std::string& text);

}  // namespace vexor
