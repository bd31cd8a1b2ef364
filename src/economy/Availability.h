// SPDX-License-Identifier: GPL-3.0-or-later
// What the building, grant and research commands cost, and the zone they build in. Their
// checks are declared with the others in flow/CommandChecks.h.
#pragma once

#include "flow/CommandChecks.h"
#include "flow/Game.h"

namespace vexor {

constexpr int FactoryPrice = 8;
constexpr int AAGunPrice = 4;
constexpr int AirfieldPrice = 4;
constexpr int BuildUnitsThreshold = 2;  // the cheapest unit; the dialog checks each type
constexpr int GrantThreshold = 1;
constexpr int ResearchPrice = 2;
constexpr int InstallationLimit = 255;  // installation counts are bytes

// The selected zone when it is a land zone of the current nation, else nullptr.
const TVexorTile* OwnSelectedLand(const TGame& game);
TVexorTile* OwnSelectedLand(TGame& game);

}  // namespace vexor
