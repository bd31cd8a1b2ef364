// SPDX-License-Identifier: GPL-3.0-or-later
// The current nation's production at the start of its turn, and what the Production
// dialog shows of it.
#pragma once

#include <string>
#include <vector>

#include "economy/ProductionReport.h"
#include "economy/Treasury.h"
#include "flow/Game.h"

namespace vexor {

// Collects the production of the current nation's land zones into its treasury, raises the
// USA's and the USSR's commitment, records the net production in the history and leaves
// the figures in game.ProductionReport. Draws from game.Rng.
void AccountProduction(TGame& game);

// The figures of the current nation's last accounting as far as a position read in keeps
// them (a saved game holds no report): the net from the history, the blockade, the
// treasury the turn began with, the gross from the zones held now and the repairs between
// them; grants received are counted in what was left over. Not accounted before the first
// game turn.
TProductionReport ProductionReportOfPosition(const TGame& game);

// The USA's or the USSR's commitment after the Axis's expansion; draws Random(5) only
// when the Axis holds more than it produced in game turn 1. Other nations: unchanged.
void RaiseCommitment(TGame& game);

// The history chart of the dialog: the nation's net production of game turns 1..Turn,
// signed, and the value-axis bounds (0 included in the range).
struct TProductionChart {
  std::vector<int> Points;
  int LowerBound = 0;
  int UpperBound = 0;
};
TProductionChart ProductionChart(const TGame& game);

// The commitment panel: shown for the USA and the USSR only.
struct TCommitmentPanel {
  bool Visible = false;
  std::string Label;  // "US Commitment:"
  std::string Value;  // "40%"
};
TCommitmentPanel CommitmentPanel(const TGame& game);

}  // namespace vexor
