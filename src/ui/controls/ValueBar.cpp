// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/ValueBar.h"

#include <QScrollBar>

namespace vexor {

void MakeValueBar(QScrollBar& bar) {
  // StrongFocus takes the keyboard focus on a click as well as on Tab.
  bar.setFocusPolicy(Qt::StrongFocus);
  bar.setInvertedControls(false);
}

}  // namespace vexor
