// The Assign Active/Reserves dialog, made for each use: how many units of each type in
// the selected zone stay active and how many go into reserve. A placeholder with one
// reserve count per type until the real window takes this file's place.
#pragma once

#include <QDialog>
#include <vector>

#include "military/AssignReserves.h"

class QSpinBox;

namespace vexor {

class TGame;

class TfrmReserves : public QDialog {
  Q_OBJECT

 public:
  TfrmReserves(TGame& game, const TAssignReserves& assignment, QWidget* parent = nullptr);

  // The split as the dialog leaves it; the main window stores it on OK.
  const TAssignReserves& Assignment() const { return Split; }

 private:
  TAssignReserves Split;
  std::vector<QSpinBox*> Reserves;
};

}  // namespace vexor
