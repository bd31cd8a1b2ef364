// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game Options' hand-over to the game state, and its one refusal.
#include "flow/NewGame.h"

#include <algorithm>

#include "flow/Game.h"
#include "model/Messages.h"

namespace vexor {

// Returns false only when every nation is set to the computer, and then before anything is
// written, so a refused dialog leaves the game state as it was.
bool TGame::ApplyNewGameOptions(const TNewGameOptions& options) {
  if (std::all_of(options.Computer.begin(), options.Computer.end(), [](bool c) { return c; })) {
    View.ShowMessage(Message(TMsg::NeedHuman), TMsgKind::Warning, TMsgButtons::Ok);
    return false;
  }
  TGameState& gs = State;
  for (int n = 0; n < NationCount; ++n) {
    const int alliance = n <= nUSSR ? 0 : 1;
    TNationState& nation = gs.Nations[n];
    nation.Computer = options.Computer[n];
    // Position 50 gives 5.0; 250 is first cut to 200 and gives 20.0.
    nation.Randomness = std::clamp(options.RandomnessPosition[alliance], 0, 200) / 10.0;
    // The lower bound of 1 keeps the factor at 0.01 or more, never zero.
    nation.ProductionFactor = std::clamp(options.ProductionPosition[alliance], 1, 500) / 100.0;
    nation.Resources = 0.0;
    nation.Reserved = 0;
    nation.BlockadeLoss = 0;
    nation.Received = 0;
    nation.Research = 0.0;
    nation.HasBomb = false;
  }
  // Must follow the loop, which sets every nation's Research to zero.
  gs.Nations[nUSA].Research = 2.0;
  // A free-for-all also switches the victory check off.
  gs.FreeForAll = gs.VictoryCheckOff = options.FreeForAll;
  gs.SetupFile = options.SetupFile.empty() ? StandardSetupFile : options.SetupFile;
  return true;
}

}  // namespace vexor
