// SPDX-License-Identifier: GPL-3.0-or-later
// What a refused command tells a person.
#include "flow/CommandChecks.h"

#include "flow/Game.h"

namespace vexor {

std::optional<TMsg> RefusalMessage(TRefusal refusal) {
  switch (refusal) {
    case TRefusal::NoOwnUnits:
      return TMsg::SelectOwnUnits;
    case TRefusal::NeutralPower:
      return TMsg::NoNeutralAttacks;
    default:
      return std::nullopt;
  }
}

void TGame::ShowRefusal(TRefusal refusal) {
  const auto message = RefusalMessage(refusal);
  if (!message) return;
  // A forbidden attack is a warning; a command without its units only informs.
  const TMsgKind kind = refusal == TRefusal::NeutralPower ? TMsgKind::Warning : TMsgKind::Information;
  View.ShowMessage(Message(*message), kind, TMsgButtons::Ok);
}

}  // namespace vexor
