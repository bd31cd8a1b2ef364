// Placeholder definitions; the position measures replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

double TComputer::Distance(const TVexorTileBase&, const TVexorTileBase&) const { return 0; }
TVexorTileBase* TComputer::FirstNeighbour(const TVexorTileBase&) { return nullptr; }
TVexorTileBase* TComputer::NextNeighbour() { return nullptr; }
int TComputer::ZoneByCode(const std::string&) const { return 0; }
TVexorTileBase* TComputer::NearestLandZone(TVexorTileBase&) { return nullptr; }
TVexorTileBase* TComputer::ServingSeaZone(TVexorTileBase&) { return nullptr; }
double TComputer::EnemyStrength(const TVexorTileBase&, int) const { return 0; }
double TComputer::Threat(const TVexorTileBase&, int) { return 0; }
double TComputer::FriendlyDefence(const TVexorTileBase&) const { return 0; }
double TComputer::FleetValue(const TVexorTileBase&) const { return 0; }
void TComputer::ClearScores() {}
void TComputer::RandomizeScore(TZonePlan&) {}
int TComputer::BestLandZone() const { return 0; }
int TComputer::BestZone() const { return 0; }

}  // namespace vexor
