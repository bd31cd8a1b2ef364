// Placeholder definitions; the purchases replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

void TComputer::BuyUnits() {}
void TComputer::Purchase(TVexorTileBase&, int) {}

}  // namespace vexor
