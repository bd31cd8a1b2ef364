// SPDX-License-Identifier: GPL-3.0-or-later
// The effects' speed.
#include "ui/EffectSpeed.h"

#include <algorithm>

namespace vexor {

namespace {
int Percent = 100;  // the interface's one setting, read and set on the interface's thread
}  // namespace

void SetEffectSpeed(int percent) { Percent = std::clamp(percent, 25, 400); }

int EffectSpeed() { return Percent; }

int EffectMs(int ms) {
  if (ms <= 0) return ms;
  return std::max(1, ms * 100 / Percent);
}

}  // namespace vexor
