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
  // Both nets described by their slab and link lines, inactive; their messages go to the
  // view, or without one are kept until TakeWarnings.
  explicit TBattleNets(TGameView& view);
  TBattleNets();

  // What the main window does when it is created: activate each net and load its weights
  // ("LANDUNIT.NET", "SEAUNIT.NET").
  void Open();
  // What the nets without a view had to say, land net first; then forgotten.
  std::vector<std::string> TakeWarnings();

  TNeuralNet netLand;
  TNeuralNet netSea;

 private:
  void Describe();
};

// The program's own pair, one for the whole run like the main window's: made and opened on
// the first call, from whichever thread, and kept until the program ends. It has no view:
// the main window shows what opening it said (TakeWarnings) when it is created. Its
// forward passes (TNeuralNet::Output) may run on several threads at once; opening it again
// or changing its weights wants no game running meanwhile.
TBattleNets& ProgramNets();

}  // namespace vexor
