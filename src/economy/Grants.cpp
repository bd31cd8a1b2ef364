// SPDX-License-Identifier: GPL-3.0-or-later
// Grants of resources to allies and purchases of atomic research.
#include "economy/Grants.h"

#include <algorithm>
#include <limits>

#include "economy/Availability.h"
#include "economy/Treasury.h"
#include "model/TextRoutines.h"
#include "model/UnitTable.h"

namespace vexor {

std::vector<TNation> GrantReceivers(const TGame& game) {
  const TGameState& gs = game.State;
  std::vector<TNation> receivers;
  if (gs.CurrentNation >= NationCount) return receivers;
  const TSide own = NationSide(gs, gs.CurrentNation, true);
  for (int n = 0; n < NationCount; ++n) {
    const auto nation = static_cast<TNation>(n);
    if (nation != gs.CurrentNation && NationSide(gs, nation, true) == own) receivers.push_back(nation);
  }
  return receivers;
}

int GrantMaximum(const TGame& game) {
  if (game.State.CurrentNation >= NationCount) return 0;
  return std::max<int>(0, TreasuryInt16(game.Current().Resources));
}

int GrantAmountFromText(const std::string& text) {
  int value = 0;
  return TryStrToInt(text, value) ? value : 1;
}

bool TGame::Grant(TNation receiver, int amount) {
  CancelPendingMove();
  const std::vector<TNation> receivers = GrantReceivers(*this);
  bool granted = false;
  if (Allowed(GrantRefusal(*this)) && amount > 0 && Trunc(Current().Resources) >= amount &&
      std::find(receivers.begin(), receivers.end(), receiver) != receivers.end()) {
    TNationState& to = State.Nations[receiver];
    // What the receiver holds for its next production is 16 bits wide; a gift that
    // would not fit stays with the giver.
    if (int64_t{to.Received} + amount <= std::numeric_limits<int16_t>::max()) {
      Current().Resources -= amount;
      to.Received = static_cast<int16_t>(to.Received + amount);
      granted = true;
    }
  }
  RefreshResources();
  UpdateCommands();
  return granted;
}

void TGame::Research() {
  CancelPendingMove();
  if (Allowed(ResearchRefusal(*this))) {
    TNationState& nation = Current();
    nation.Resources -= ResearchPrice;
    nation.Research += 1.0 / State.ResearchDivisor;
    // Every purchase of the game turn, by any nation, makes the next one worth less.
    State.ResearchDivisor += 1.0;
  }
  RefreshResources();
  UpdateCommands();
}

}  // namespace vexor
