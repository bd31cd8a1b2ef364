// Placeholder definitions; the production rules replace them.
#include "economy/Production.h"

namespace vexor {

void AccountProduction(TGame&) {}

}  // namespace vexor
