// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a network game found by the waiting.
#include "flow/NetworkGameEnd.h"

#include "flow/Game.h"
#include "flow/SystemFunctions.h"
#include "flow/Victory.h"
#include "model/Messages.h"

namespace vexor {

void EndWaitedNetworkGame(TGame& game) {
  // The program that found the victor recorded the scores; this one only learns the end.
  const int status = VictoryStatus(game.State);
  if (status == sideAllies || status == sideAxis)
    game.View.ShowMessage(
        Message(status == sideAllies ? TMsg::AlliesHave : TMsg::AxisHas) + Message(TMsg::VictoryConditions),
        TMsgKind::Information, TMsgButtons::Ok);
  game.RefreshResources();
  game.View.TurnStarted(game);
  game.OpenSystemFunctions();
}

}  // namespace vexor
