// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameState.h"

namespace vexor {

void TPlayState::ClearHistory() {
  ProductionHistory.clear();
  ValueHistory.clear();
}

}  // namespace vexor
