// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's battle calculator: while a move is armed and the pointer rests on a zone
// the move would attack, a label shows the computer player's estimate of the attack. The
// simulated share is fought out on a worker thread from a copy of the attack and joins
// the label when it comes, so the pointer never waits on it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "computer/BattleSimulator.h"
#include "model/VexorTile.h"

class QLabel;

namespace vexor {

class TCalculatorWorker;
class TGame;
class TMapBoard;

class TBattleCalculator : public QObject {
  Q_OBJECT

 public:
  // Follows the pointer over the board and writes into label (hidden while it has nothing
  // to say).
  TBattleCalculator(const TGame& game, TMapBoard& board, QLabel& label);
  ~TBattleCalculator() override;

  static constexpr int RestMs = 150;  // the pointer has come to rest

  // The pointer rests over zone (NoZone: off the zones); the label follows at once.
  void PointerRestsOn(int zone);
  // The keyboard's cursor went to zone: the figure follows it as it follows the pointer.
  void CursorOn(int zone) { PointerRestsOn(zone); }
  // The armed move changed. Called from inside the rules, whose state is not settled yet
  // (the move is armed before the selection moves): a figure without a move goes at once,
  // a new one is worked out from the event loop, once the rule is done.
  void Refresh();
  int Zone() const { return PointerZone; }

  // The label's text for an estimate of the attack on a zone.
  static QString Caption(const QString& zoneName, double odds, double simulatedRate, int trials);
  // With the exact chance: shown as it is, 100 % and 0 % included when they are exact.
  static QString ExactCaption(const QString& zoneName, double odds, double exact);
  // A simulation is under way or its result has not reached the label yet.
  bool Simulating() const { return Awaited != 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  // The worker's result for request; dropped unless it is still the one awaited.
  void Simulated(uint64_t request, TSimulatedOdds odds, std::optional<double> exact);

  const TGame& Game;
  TMapBoard& Board;
  QLabel& Label;
  QTimer Rest;
  QTimer Settled;  // the rule that changed the move has returned
  int PointerZone = NoZone;
  int MovingOver = NoZone;  // under the pointer while it still moves
  QString ShownName;
  double ShownOdds = 0;
  uint64_t Requests = 0;
  uint64_t Awaited = 0;  // the request whose result the label waits for; 0 none
  std::unique_ptr<TCalculatorWorker> Worker;
};

}  // namespace vexor
