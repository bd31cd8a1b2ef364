// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's two networks: netLand rates attacks on land zones, netSea attacks
// on sea zones.
#pragma once

#include "computer/NeuralNet.h"

namespace vexor {

constexpr int LandNetInputs = 8;
constexpr int SeaNetInputs = 14;

class TBattleNets {
 public:
  // Both nets described by their slab and link lines, inactive.
  explicit TBattleNets(TGameView& view);

  // What the main window does when it is created: activate each net and load its weights
  // ("LANDUNIT.NET", "SEAUNIT.NET").
  void Open();

  TNeuralNet netLand;
  TNeuralNet netSea;
};

// The program's own pair, one for the whole run like the main window's: made and opened on
// the first call (the main window calls it when it is created, so a weights warning shows
// at start), kept until the program ends. Messages go to the view of the latest call.
TBattleNets& ProgramNets(TGameView& view);

}  // namespace vexor
