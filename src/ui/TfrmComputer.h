// The computer player's window, in which a computer nation's whole turn runs. A
// placeholder that just runs the turn until the real window takes this file's place.
#pragma once

#include <QDialog>
#include <functional>

namespace vexor {

class TGame;

class TfrmComputer : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmComputer(TGame& game, QWidget* parent = nullptr);

  // Plays the turn; returns when the computer's turn is over.
  void RunTurn(const std::function<void()>& playTurn);
};

}  // namespace vexor
