// SPDX-License-Identifier: GPL-3.0-or-later
// The two networks' descriptions and their start-up.
#include "computer/BattleNets.h"

#include <string>
#include <utility>
#include <vector>

namespace vexor {

TBattleNets::TBattleNets(TGameView& view) : netLand(view), netSea(view) { Describe(); }

TBattleNets::TBattleNets() { Describe(); }

void TBattleNets::Describe() {
  netLand.SetSlabInfo({"0-8-I", "1-6-H", "2-1-O"});
  netLand.SetLinkInfo({"0-0-1-0.3", "1-1-2-0.2"});
  netSea.SetSlabInfo({"0-14-I", "1-8-H", "2-1-O"});
  netSea.SetLinkInfo({"0-0-1-0.3", "1-1-2-0.2"});
}

std::vector<std::string> TBattleNets::TakeWarnings() {
  std::vector<std::string> warnings = netLand.TakeWarnings();
  for (std::string& w : netSea.TakeWarnings()) warnings.push_back(std::move(w));
  return warnings;
}

void TBattleNets::Open() {
  netLand.SetActive(true);
  netLand.LoadWeights("LANDUNIT.NET");
  netSea.SetActive(true);
  netSea.LoadWeights("SEAUNIT.NET");
}

TBattleNets& ProgramNets() {
  static TBattleNets nets;
  // Both made and opened once, also when several threads ask first at the same time.
  static const bool opened = (nets.Open(), true);
  (void)opened;
  return nets;
}

}  // namespace vexor
