// Placeholder definitions; the system commands replace them.
#include "flow/Game.h"

namespace vexor {

bool TGame::MayLeaveGame() { return true; }
bool TGame::SaveGameTo(const std::string&) { return false; }
bool TGame::OpenGameFrom(const std::string&) { return false; }

}  // namespace vexor
