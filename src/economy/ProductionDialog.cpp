// SPDX-License-Identifier: GPL-3.0-or-later
// What the Production dialog shows besides the accounting's figures: the history chart
// and the commitment panel.
#include <algorithm>
#include <string>

#include "economy/Production.h"
#include "model/Messages.h"

namespace vexor {

TProductionChart ProductionChart(const TGame& game) {
  const TGameState& gs = game.State;
  TProductionChart chart;
  if (gs.CurrentNation >= NationCount) return chart;
  const size_t turns = std::min(static_cast<size_t>(std::max<int>(gs.Turn, 0)), gs.ProductionHistory.size());
  for (size_t i = 0; i < turns; ++i) {
    // Signed: a nation whose repairs and blockade exceeded its gross shows a loss.
    const int v = gs.ProductionHistory[i][gs.CurrentNation];
    chart.Points.push_back(v);
    chart.UpperBound = std::max(chart.UpperBound, v);
    chart.LowerBound = std::min(chart.LowerBound, v);
  }
  return chart;
}

TCommitmentPanel CommitmentPanel(const TGame& game) {
  const TNation n = game.State.CurrentNation;
  TCommitmentPanel panel;
  if (n != nUSA && n != nUSSR) return panel;
  panel.Visible = true;
  panel.Label = NationAdjective(n) + " Commitment:";
  panel.Value = std::to_string(game.State.Nations[n].Commitment) + "%";
  return panel;
}

}  // namespace vexor
