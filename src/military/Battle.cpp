// Placeholder definitions; the battle rules replace them.
#include "military/Battle.h"

namespace vexor {

double FightRound(TGame&, TVexorTileBase&, TVexorTileBase&) { return 0; }

}  // namespace vexor
