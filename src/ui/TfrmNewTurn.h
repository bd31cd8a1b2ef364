// The New Turn Events dialog, shown at the start of every game turn. A placeholder that
// shows the heading and the event's lines until the real window takes this file's place.
#pragma once

#include <QDialog>

class QLabel;

namespace vexor {

class TGame;

class TfrmNewTurn : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmNewTurn(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& Game;
  QLabel* lblText;
};

}  // namespace vexor
