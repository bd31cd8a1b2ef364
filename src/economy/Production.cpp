// SPDX-License-Identifier: GPL-3.0-or-later
// The production accounting at the start of a nation's turn.
#include "economy/Production.h"

#include <algorithm>
#include <limits>

#include "economy/Treasury.h"
#include "flow/Events.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

bool HasCommitment(TNation n) { return n == nUSA || n == nUSSR; }

// Points that enemy submarines in the zone's port sea zone take: one draw per enemy
// nation with any submarine there, however many it has.
int BlockadedPoints(TGame& game, const TVexorTile& zone) {
  if (zone.Port.empty()) return 0;
  const TVexorTileBase* port = game.World.Find(zone.Port);
  if (!port) return 0;
  const TGameState& gs = game.State;
  int k = 0;
  for (int m = 0; m < NationCount; ++m) {
    const auto enemy = static_cast<TNation>(m);
    if (SameSide(gs, enemy, gs.CurrentNation)) continue;
    if (port->UnitCounts[m][utSubmarine] > 0 && game.Rng.Random(100) > 50) ++k;
  }
  return std::min<int>(k, zone.Value);
}

// Moves the nation's net production to the Vichy government's masters: France keeps the
// larger half, Germany gets the rest.
void ShareWithVichy(TGameState& gs, int net) {
  const int half = net / 2;
  TNationState& france = gs.Nations[nFrance];
  TNationState& germany = gs.Nations[nNaziGermany];
  france.Received = ClampInt16(int64_t{france.Received} - half);
  germany.Received = ClampInt16(int64_t{germany.Received} + (net - half));
}

// Bounded so that the commitment's percentage and the sums after it stay in range.
constexpr int64_t MaxGross = std::numeric_limits<int>::max() / 200;

// The nation's gross production from the zones it holds: their values (doubled at French
// colonies under that event), times the production factor and the commitment.
int GrossProduction(const TGame& game, TNation n) {
  const TGameState& gs = game.State;
  const bool colonies = gs.CurrentEvent == evFrenchColonies && n == nFrance;
  int gross = 0;
  game.World.ForEachLand([&](const TVexorTile& zone) {
    if (zone.Nation != n) return;
    gross += zone.Value;
    if (colonies) gross += zone.Value;
  });
  const TNationState& nation = gs.Nations[n];
  gross = static_cast<int>(std::clamp<int64_t>(Round(nation.ProductionFactor * gross), -MaxGross, MaxGross));
  if (HasCommitment(n))
    gross = static_cast<int>(std::clamp<int64_t>(int64_t{gross} * nation.Commitment / 100, -MaxGross, MaxGross));
  return gross;
}

}  // namespace

void RaiseCommitment(TGame& game) {
  TGameState& gs = game.State;
  const TNation n = gs.CurrentNation;
  if (!HasCommitment(n) || gs.ProductionHistory.empty()) return;
  const THistoryRecord& first = gs.ProductionHistory.front();
  // The history holds signed values: an Axis that lost production in game turn 1 has a
  // base of 0 or less, and then there is nothing to measure the expansion against.
  const int base = first[nNaziGermany] + first[nJapanOld] + first[nItaly];
  if (base <= 0) return;
  const int held =
      HeldValue(game.World, nItaly) + HeldValue(game.World, nJapanOld) + HeldValue(game.World, nNaziGermany);
  if (held <= base) return;
  const int offset = n == nUSSR ? 15 : 10;
  const int64_t c = Round(static_cast<double>(held) / base * 50.0) - offset + game.Rng.Random(5);
  TNationState& nation = gs.Nations[n];
  if (c > nation.Commitment) nation.Commitment = static_cast<int16_t>(std::min<int64_t>(c, 100));
}

void AccountProduction(TGame& game) {
  TGameState& gs = game.State;
  const TNation n = gs.CurrentNation;
  if (n >= NationCount) return;
  TNationState& nation = gs.Nations[n];
  TProductionReport report;
  report.Accounted = true;
  report.Nation = n;

  RaiseCommitment(game);

  int repair = 0, blockaded = 0;
  game.World.ForEachLand([&](TVexorTile& zone) {
    if (zone.Nation != n) return;
    const int k = BlockadedPoints(game, zone);
    blockaded += k;
    // Repairs come out of what the zone produced after the blockade.
    const int repaired = std::clamp<int>(zone.BombDamage, 0, zone.Value - k);
    zone.BombDamage = static_cast<int16_t>(zone.BombDamage - repaired);
    repair += repaired;
  });

  const int gross = GrossProduction(game, n);
  report.Gross = gross;
  report.Repair = repair;

  if (gs.CurrentEvent == evAntiConvoy && NationSide(gs, n, true) == sideAllies) blockaded *= 2;
  report.Blockaded = blockaded;
  nation.BlockadeLoss = ClampInt16(blockaded);
  nation.Reserved = 0;

  const int net = gross - repair - blockaded;
  report.Net = net;
  if (n == nFrance && gs.HasEvent(evVichyGovernment)) ShareWithVichy(gs, net);
  report.Granted = nation.Received;

  // The record of the current game turn exists whenever a game turn has begun; a nation
  // accounted outside one has nothing to record.
  if (gs.Turn >= 1 && static_cast<size_t>(gs.Turn) <= gs.ProductionHistory.size())
    gs.ProductionHistory[gs.Turn - 1][n] = ClampInt16(net);

  report.LeftOver = Trunc(nation.Resources);
  // In reals, so that a treasury near the end of the range saturates instead of wrapping.
  report.Total = Trunc(static_cast<double>(report.LeftOver) + nation.Received + net);
  nation.Received = 0;
  nation.Resources = static_cast<double>(report.Total);
  game.ProductionReport = report;
}

TProductionReport ProductionReportOfPosition(const TGame& game) {
  const TGameState& gs = game.State;
  const TNation n = gs.CurrentNation;
  TProductionReport report;
  if (n >= NationCount || gs.Turn < 1 || static_cast<size_t>(gs.Turn) > gs.ProductionHistory.size()) return report;
  report.Accounted = true;
  report.Nation = n;
  // What the position keeps of the accounting: the net in the history, the blockade, and
  // the treasury the turn began with.
  report.Net = gs.ProductionHistory[gs.Turn - 1][n];
  report.Blockaded = gs.Nations[n].BlockadeLoss;
  report.Total = gs.StartResources;
  // The gross from the zones held now; the repairs are what lies between it and the net.
  // A zone lost since the turn began would make them negative: they are then none, and the
  // gross what the net and the blockade make.
  report.Gross = GrossProduction(game, n);
  report.Repair = report.Gross - report.Net - report.Blockaded;
  if (report.Repair < 0) {
    report.Repair = 0;
    report.Gross = report.Net + report.Blockaded;
  }
  // Grants received before the turn are no longer told apart from the treasury left over.
  report.Granted = 0;
  report.LeftOver = report.Total - report.Net;
  return report;
}

}  // namespace vexor
