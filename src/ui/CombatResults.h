// SPDX-License-Identifier: GPL-3.0-or-later
// What a person's attack cost both sides, as the status bar and the results strip say it.
#pragma once

#include <QString>

namespace vexor {

class TGame;
struct TCombatResult;

// "Attack on Poland: you lost 1 Infantry, they lost 2 Infantry, 1 Armor", and the like for
// an air strike, a bombardment, a bombing run and AA fire.
QString CombatResultText(const TGame& game, const TCombatResult& result);

}  // namespace vexor
