// Placeholder definitions; the turn driver replaces them.
#include "computer/ComputerPlayer.h"

namespace vexor {

TComputer::TComputer(TGame& game, const std::string&) : Game(game) {
  for (int i = 0; i < PlanCount; ++i) Plans[i + 1].Zone = &game.World.Tile(i);
}
void TComputer::PlayTurn(TGame&) { RunComputerTurn(); }
void TComputer::RunComputerTurn() {}
void TComputer::OperationsPhase(int) {}
void TComputer::OperationsPass(int) {}
void TComputer::LandingPhase() {}
void TComputer::SelectClasses(int) {}
void TComputer::ActivateType(int, int) {}
void TComputer::ReserveType(int, int) {}
void TComputer::PrepareStack(int, int) {}
void TComputer::MarkDone(TVexorTileBase&, int) {}
void TComputer::AddLog(const std::string&) {}
void TComputer::SpendResources(double) {}

}  // namespace vexor
