// Placeholder definitions; the strategy rules replace them.
#include "computer/ComputerPlayer.h"

namespace vexor {

void TComputer::ApplyRules(int, int) {}

}  // namespace vexor
