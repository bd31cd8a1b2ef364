// SPDX-License-Identifier: GPL-3.0-or-later
// The map's scroll arithmetic.
#include "model/MapScroll.h"

#include <algorithm>

namespace vexor {

int GoToZoneScroll(int zoneStart, int viewExtent, int mapExtent) {
  const int half = viewExtent / 2;
  if (zoneStart < half) return 0;
  if (zoneStart < mapExtent - half)
    return static_cast<int>(static_cast<double>(mapExtent - viewExtent) / mapExtent * zoneStart);
  return std::max(0, mapExtent - viewExtent);
}

TEdgeButtons EdgeButtonsVisible(int position, int range, int clientWidth) {
  return {position <= 10, position >= range - clientWidth - 10};
}

float LocatorScale(int range, int boxExtent, int locatorExtent) {
  if (range <= 0 || locatorExtent <= 0) return 0.0f;
  return static_cast<float>(range + boxExtent) / static_cast<float>(locatorExtent);
}

int LocatorMouse(int mouse, float scale, int boxExtent) {
  // The scale is a 4-byte real: the product is taken in that precision, then truncated.
  return static_cast<int>(static_cast<float>(mouse) * scale) - boxExtent;
}

int LocatorScrollPosition(int mouse, float scale, int boxExtent, int range) {
  return std::clamp(LocatorMouse(mouse, scale, boxExtent), 0, std::max(0, range));
}

}  // namespace vexor
