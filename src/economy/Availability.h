// When the building, grant and research commands of the command bar are enabled, and
// what the installations cost.
#pragma once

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

// pbBuildUnit: an own land zone with a factory not used this turn, and 2 resources.
bool BuildUnitsAvailable(const TGame& game);
// pbBuildFactory, pbBuildAA, pbBuildAirfield: an own land zone, the price, and room
// below 255 in the count the command raises.
bool BuildFactoryAvailable(const TGame& game);
bool BuildAAAvailable(const TGame& game);
bool BuildAirfieldAvailable(const TGame& game);
// pbGrant: 1 resource and a game that is not Free-For-All.
bool GrantAvailable(const TGame& game);
// pbResearch: 2 resources and no bomb yet.
bool ResearchAvailable(const TGame& game);

}  // namespace vexor
