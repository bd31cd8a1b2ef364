// The Grant Resources dialog: resources for an ally. A placeholder with the receiver and
// the amount until the real window takes this file's place.
#pragma once

#include <QDialog>
#include <vector>

#include "model/Nations.h"

class QComboBox;
class QSpinBox;

namespace vexor {

class TGame;

class TfrmGrant : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmGrant(TGame& game, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& Game;
  std::vector<TNation> Receivers;
  QComboBox* lbNations;
  QSpinBox* spinAmount;
};

}  // namespace vexor
