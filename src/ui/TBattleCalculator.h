// The status bar's battle calculator: while a move is armed and the pointer rests on a zone
// the move would attack, a label shows the computer player's estimate of the attack.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "model/VexorTile.h"

class QLabel;

namespace vexor {

class TBattleSimulator;
class TGame;
class TMapBoard;

class TBattleCalculator : public QObject {
  Q_OBJECT

 public:
  // Follows the pointer over the board and writes into label (hidden while it has nothing
  // to say).
  TBattleCalculator(TGame& game, TMapBoard& board, QLabel& label);
  ~TBattleCalculator() override;

  static constexpr int RestMs = 150;  // the pointer has come to rest

  // The pointer rests over zone (NoZone: off the zones); the label follows at once.
  void PointerRestsOn(int zone);
  // The armed move changed. Called from inside the rules, whose state is not settled yet
  // (the move is armed before the selection moves): a figure without a move goes at once,
  // a new one is worked out from the event loop, once the rule is done.
  void Refresh();
  int Zone() const { return PointerZone; }

  // The label's text for an estimate of the attack on a zone.
  static QString Caption(const QString& zoneName, double odds, double simulatedRate, int trials);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  TGame& Game;
  TMapBoard& Board;
  QLabel& Label;
  QTimer Rest;
  QTimer Settled;  // the rule that changed the move has returned
  int PointerZone = NoZone;
  int MovingOver = NoZone;  // under the pointer while it still moves
  std::unique_ptr<TBattleSimulator> Simulator;
};

}  // namespace vexor
