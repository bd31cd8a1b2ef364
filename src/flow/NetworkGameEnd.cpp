// The end of a network game found by the waiting.
#include "flow/NetworkGameEnd.h"

#include "flow/Game.h"
#include "flow/SystemFunctions.h"
#include "flow/Victory.h"
#include "model/Messages.h"

namespace vexor {

namespace {
constexpr int MsgAlliesHave = 68;
constexpr int MsgAxisHas = 69;
constexpr int MsgVictoryConditions = 70;
}  // namespace

void EndWaitedNetworkGame(TGame& game) {
  // The program that found the victor recorded the scores; this one only learns the end.
  const int status = VictoryStatus(game.State);
  if (status == sideAllies || status == sideAxis)
    game.View.ShowMessage(Message(status == sideAllies ? MsgAlliesHave : MsgAxisHas) + Message(MsgVictoryConditions),
                          TMsgKind::Information, TMsgButtons::Ok);
  game.RefreshResources();
  game.View.TurnStarted(game);
  OpenSystemFunctions(game);
}

}  // namespace vexor
