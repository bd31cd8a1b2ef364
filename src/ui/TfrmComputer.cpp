// The computer window placeholder.
#include "ui/TfrmComputer.h"

namespace vexor {

TfrmComputer::TfrmComputer(TGame&, QWidget* parent) : QDialog(parent) {
  setObjectName("frmComputer");
}

void TfrmComputer::RunTurn(const std::function<void()>& playTurn) {
  playTurn();
}

}  // namespace vexor
