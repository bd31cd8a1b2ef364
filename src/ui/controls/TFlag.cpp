// SPDX-License-Identifier: GPL-3.0-or-later
// The flag control.
#include "ui/controls/TFlag.h"

#include "ui/media/FlagBitmaps.h"

namespace vexor {

// Shows a flag in a label of fixed size and loads the shared bitmaps only once a nation is set.
TFlag::TFlag(QWidget* parent) : QLabel(parent) { setFixedSize(FlagWidth, FlagHeight); }

void TFlag::SetNation(TNation nation) {
  LoadFlagBitmaps();
  NationValue = nation;
  // A null bitmap leaves the picture as it was.
  if (const QPixmap* bitmap = FlagBitmap(nation)) setPixmap(*bitmap);
}

}  // namespace vexor
