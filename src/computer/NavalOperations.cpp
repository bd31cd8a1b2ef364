// Placeholder definitions; the naval operations replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

void TComputer::PlanSeaZone(int) {}
void TComputer::PlanAmphibious(int) {}
void TComputer::LandTroops(int) {}
void TComputer::UnloadTroops(int, bool) {}
void TComputer::PlanFleet(int) {}
void TComputer::ScoreNavalTarget(int, int) {}
void TComputer::ApproachZone(TVexorTileBase&, TVexorTileBase&) {}
void TComputer::NavalAttack(TVexorTileBase&, TVexorTileBase&) {}
bool TComputer::FleetStep(TVexorTileBase&, TVexorTileBase&) { return false; }
void TComputer::PickUpTroops(TVexorTileBase&, TVexorTileBase&) {}
void TComputer::RelocateCapeFleet() {}

}  // namespace vexor
