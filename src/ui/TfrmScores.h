// The Current Score dialog: the score histories, the ranking and each alliance's way to
// victory. A placeholder with the ranking until the real window takes this file's place.
#pragma once

#include <QDialog>

class QLabel;

namespace vexor {

class TGame;

class TfrmScores : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmScores(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& Game;
  QLabel* lblScores;
};

}  // namespace vexor
