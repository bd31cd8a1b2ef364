// Placeholder definitions; the air operations replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

void TComputer::PlanAirUnits(int) {}
void TComputer::FlyToward(TVexorTileBase&, TVexorTileBase&, bool) {}
TVexorTileBase* TComputer::NavalAirTarget(TVexorTileBase&) { return nullptr; }
TVexorTileBase* TComputer::BombingTarget(TVexorTileBase&) { return nullptr; }
void TComputer::LandAirUnits(TVexorTileBase&) {}
void TComputer::LandAirAt(TVexorTileBase&, TVexorTileBase&) {}
void TComputer::TransferAir(TVexorTileBase&, TVexorTileBase&, int, int) {}

}  // namespace vexor
