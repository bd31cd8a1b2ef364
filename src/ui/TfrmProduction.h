// The Production dialog: what the current nation produced at the start of its turn. A
// placeholder with the nation and its treasury until the real window takes this file's
// place.
#pragma once

#include <QDialog>

class QLabel;

namespace vexor {

class TGame;
class TFlag;

class TfrmProduction : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmProduction(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& Game;
  TFlag* flagNation;
  QLabel* lblText;
};

}  // namespace vexor
