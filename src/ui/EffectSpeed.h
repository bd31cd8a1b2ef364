// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the map's effects play (flashes, bombing and bombardment, the frame
// animations): a percentage of their normal speed, chosen in the Settings.
#pragma once

namespace vexor {

// 100 plays them as drawn, 200 twice as fast, 50 at half speed; kept within 25..400.
void SetEffectSpeed(int percent);
int EffectSpeed();
// A pause or a frame time of an effect at the chosen speed (never below 1 ms for a wait
// that was one).
int EffectMs(int ms);

}  // namespace vexor
