// Placeholder definitions; the air rules replace them.
#include "military/AntiAircraft.h"

namespace vexor {

void AntiAircraftFire(TGame&, TVexorTileBase&, TVexorTileBase&) {}
void TGame::AirStrike() {}

}  // namespace vexor
