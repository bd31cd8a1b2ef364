// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden palette of pictures: the unit icons in four rows (Allied, Axis, neutral, the
// current nation's own), the installation pictures, the port anchor and the on and off
// pictures of the status bar's three toggles.
#pragma once

#include <QPixmap>
#include <array>

#include "model/Nations.h"

namespace vexor {

constexpr int UnitIconSize = 21;
// Rows of the unit icons: the side of the units, or their being the current nation's.
constexpr int IconKindAllies = 0;
constexpr int IconKindAxis = 1;
constexpr int IconKindNeutral = 2;
constexpr int IconKindSelf = 3;

class TIconPalette {
 public:
  // The one palette, made on first use.
  static const TIconPalette& Instance();
  // Releases it; the program does so once, when the application ends.
  static void Release();

  // UnitIcon: the icon of a type (0..8) in a row (0..3); nullptr for anything else.
  const QPixmap* UnitIcon(int type, int kind) const;

  QPixmap imFactory, imFactoryUsed, imAAGun, imAirStrips, imAnchor;
  QPixmap imWavOn, imWavOff, imMusicOn, imMusicOff, imAutoOn, imAutoOff;

 private:
  TIconPalette();
  // Drawn when first asked for: the status bar needs its toggles before any unit is shown.
  mutable std::array<std::array<QPixmap, UnitTypeCount>, 4> Icons;
  mutable bool IconsDrawn = false;
};

}  // namespace vexor
