// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's battle calculator.
#include "ui/TBattleCalculator.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "computer/BattleCalculator.h"
#include "flow/Game.h"
#include "ui/GameSentences.h"
#include "ui/TCalculatorWorker.h"
#include "ui/ZoneNames.h"
#include "ui/controls/TMapBoard.h"

namespace vexor {

namespace {

// Whole percent. Both figures are estimates, so neither is ever shown as a certainty: what
// rounds to 100 % or 0 % shows as more than 99 % or less than 1 %.
QString Percent(double rate) {
  const long percent = std::lround(100 * std::clamp(rate, 0.0, 1.0));
  if (percent >= 100) return ">99 %";
  if (percent <= 0) return "<1 %";
  return QString::number(percent) + " %";
}

}  // namespace

TBattleCalculator::TBattleCalculator(const TGame& game, TMapBoard& board, QLabel& label)
    : QObject(nullptr),
      Game(game),
      Board(board),
      Label(label),
      // Its battles are fought on a scratch game of its own, never with the game's generator.
      Worker(std::make_unique<TCalculatorWorker>(
          QRandomGenerator::global()->generate64(),
          [this](uint64_t request, TSimulatedOdds odds, std::optional<double> exact) {
            QMetaObject::invokeMethod(
                this, [this, request, odds, exact] { Simulated(request, odds, exact); }, Qt::QueuedConnection);
          })) {
  Label.setObjectName("lblOdds");
  Label.setToolTip(tr("Attack odds: the computer player's estimate and the share of %n simulated attacks won", "",
                      CalculatorTrials));
  Label.hide();
  Rest.setSingleShot(true);
  Rest.setInterval(RestMs);
  connect(&Rest, &QTimer::timeout, this, [this] { PointerRestsOn(MovingOver); });
  Settled.setSingleShot(true);
  Settled.setInterval(0);
  connect(&Settled, &QTimer::timeout, this, &TBattleCalculator::Show);
  Board.setMouseTracking(true);
  Board.installEventFilter(this);
}

// The worker is stopped and joined before the label and the game it reports on go.
TBattleCalculator::~TBattleCalculator() { Worker.reset(); }

QString TBattleCalculator::Caption(const QString& zoneName, double odds, double simulatedRate, int trials) {
  if (trials > 0)
    return tr("Odds on %1: %2, simulated %3",
              "%1: a zone; %2: the estimated odds; %3: the share of simulated attacks won")
        .arg(zoneName, Percent(odds), Percent(simulatedRate));
  return tr("Odds on %1: %2", "%1: a zone; %2: the estimated odds").arg(zoneName, Percent(odds));
}

QString TBattleCalculator::ExactCaption(const QString& zoneName, double odds, double exact) {
  // Only a sure thing shows as 100 % or 0 %; what merely rounds there keeps its caution.
  const QString figure = exact >= 1.0 ? QStringLiteral("100 %") : exact <= 0.0 ? QStringLiteral("0 %") : Percent(exact);
  return tr("Odds on %1: %2, exactly %3",
            "%1: a zone; %2: the estimated odds; %3: the attack's chance worked out exactly from the rules")
      .arg(zoneName, Percent(odds), figure);
}

bool TBattleCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Board) {
    if (event->type() == QEvent::MouseMove) {
      const int zone = Board.ZoneAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // A figure never stays over a zone it was not worked out for.
      if (zone != PointerZone) PointerRestsOn(NoZone);
      MovingOver = zone;
      // A move within the same zone leaves the figure standing, but the restarted timer then works
      // it out again and asks for a new simulation.
      Rest.start();
    } else if (event->type() == QEvent::Leave) {
      Rest.stop();
      MovingOver = NoZone;
      PointerRestsOn(NoZone);
    }
  }
  // The board's events are only watched here, not consumed, so the board still handles them
  // itself.
  return QObject::eventFilter(watched, event);
}

void TBattleCalculator::PointerRestsOn(int zone) {
  PointerZone = zone;
  Show();
}

void TBattleCalculator::Refresh() {
  // Cancelling the worker does not take back a result already queued for this thread; with Awaited
  // at 0, Simulated drops it.
  Awaited = 0;
  Worker->Cancel();
  Label.hide();
  Label.clear();
  if (Game.State.MovePending) Settled.start();
}

void TBattleCalculator::Show() {
  // Whatever was under way was for another zone or another move.
  Awaited = 0;
  Worker->Cancel();
  const std::optional<TBattleEstimate> estimate =
      PointerZone == NoZone ? std::nullopt : EstimateAttack(Game, PointerZone);
  if (!estimate) {
    Label.hide();
    Label.clear();
    return;
  }
  ShownName = ZoneName(Game.World, Game.World.Tile(PointerZone));
  ShownOdds = estimate->Odds;
  Label.setText(Caption(ShownName, ShownOdds, 0, 0));
  Label.show();
  Awaited = ++Requests;
  Worker->Request(Awaited, TAttackCopy(Game, Game.World.Tile(Game.State.SelectedZone), Game.World.Tile(PointerZone)),
                  TSimulationBudget{CalculatorTrials, CalculatorPrecision});
}

void TBattleCalculator::Simulated(uint64_t request, TSimulatedOdds odds, std::optional<double> exact) {
  if (request == 0 || request != Awaited) return;
  Awaited = 0;
  Label.setText(exact ? ExactCaption(ShownName, ShownOdds, *exact)
                      : Caption(ShownName, ShownOdds, odds.Rate(), odds.Trials));
}

}  // namespace vexor
