// The High Score Gallery: the ten best of each alliance and each nation's best. A
// placeholder listing the lines until the real window takes this file's place.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vexor {

class TGame;

class TfrmHiScore : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmHiScore(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& Game;
  QPlainTextEdit* memoScores;
};

}  // namespace vexor
