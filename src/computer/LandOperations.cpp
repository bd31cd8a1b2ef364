// Placeholder definitions; the land operations replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

void TComputer::PlanLandUnits(int, bool) {}
void TComputer::ScoreLandTarget(int, int, bool) {}
void TComputer::HoldZone(int) {}
void TComputer::ActOn(TVexorTileBase&, TVexorTileBase&) {}
void TComputer::StepToward(TVexorTileBase&, TVexorTileBase&) {}
void TComputer::LandShippedTroops() {}

}  // namespace vexor
