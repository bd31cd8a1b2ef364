// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control that shows one nation's flag.
#pragma once

#include <QLabel>

#include "model/Nations.h"

namespace vexor {

class TFlag : public QLabel {
  Q_OBJECT

 public:
  // Takes the flag's size; Nation starts as nUSA without loading a picture.
  explicit TFlag(QWidget* parent = nullptr);

  TNation Nation() const { return NationValue; }
  // Fills the shared table on first use, then shows a copy of the nation's bitmap.
  void SetNation(TNation nation);

 private:
  TNation NationValue = nUSA;
};

}  // namespace vexor
