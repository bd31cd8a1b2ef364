// SPDX-License-Identifier: GPL-3.0-or-later
// The icon palette, from the game's art.
#include "ui/controls/TIconPalette.h"

#include <QCoreApplication>
#include <QPainter>
#include <memory>

#include "ui/media/Picture.h"

namespace vexor {

namespace {

// Keeps one shared palette whose pictures come from MakePicture, which is handed a plain coloured
// rectangle as the fallback for each. The constructor makes the installation, anchor and toggle
// pictures, while the unit icons are made together at the first valid request for one.
std::unique_ptr<TIconPalette> ThePalette;

constexpr std::array<const char*, 4> RowNames = {"panelAllies", "panelAxis", "panelNeutral", "panelSelf"};

// Without the art, a unit icon is a square of its row's colour.
QColor KindColor(int kind) {
  switch (kind) {
    case IconKindAllies:
      return {0, 0, 255};
    case IconKindAxis:
      return {255, 0, 0};
    case IconKindNeutral:
      return {128, 128, 128};
    default:
      return {0, 112, 0};
  }
}

QPixmap Art(const char* name, int width, int height, const QColor& fallback) {
  return MakePicture(name, width, height, [&](QPainter& p) { p.fillRect(QRect(0, 0, width, height), fallback); });
}

}  // namespace

const TIconPalette& TIconPalette::Instance() {
  if (!ThePalette) {
    ThePalette.reset(new TIconPalette);
    // The routine runs as the application object is destroyed. Left to static destruction, the
    // pixmaps would outlast the GUI application they depend on.
    qAddPostRoutine(Release);
  }
  return *ThePalette;
}

void TIconPalette::Release() { ThePalette.reset(); }

const QPixmap* TIconPalette::UnitIcon(int type, int kind) const {
  // Both indices are checked before any drawing, so a bad request neither reads outside the table
  // nor sets off the making of the icons.
  if (type < 0 || type >= UnitTypeCount || kind < 0 || kind > IconKindSelf) return nullptr;
  if (!IconsDrawn) {
    IconsDrawn = true;
    for (int k = 0; k <= IconKindSelf; ++k)
      for (int t = 0; t < UnitTypeCount; ++t) {
        // The name is the row's name followed by the type: row 1 and type 4 give "panelAxis4".
        const QByteArray name = QString("%1%2").arg(RowNames[k]).arg(t).toLatin1();
        Icons[k][t] = Art(name.constData(), UnitIconSize, UnitIconSize, KindColor(k));
      }
  }
  // The pointer leads into the palette's own table, so it holds until Release and must not be
  // deleted by the caller.
  return &Icons[kind][type];
}

TIconPalette::TIconPalette() {
  imFactory = Art("imFactory", 21, 16, QColor(160, 64, 40));
  imFactoryUsed = Art("imFactoryUsed", 21, 16, QColor(160, 160, 160));
  imAAGun = Art("imAAGun", 21, 16, QColor(70, 90, 54));
  imAirStrips = Art("imAirStrips", 21, 16, QColor(106, 106, 106));
  imAnchor = Art("imAnchor", 16, 16, Qt::white);
  imWavOn = Art("imWavOn", 13, 14, Qt::black);
  imWavOff = Art("imWavOff", 13, 14, Qt::gray);
  imMusicOn = Art("imMusicOn", 13, 14, Qt::black);
  imMusicOff = Art("imMusicOff", 13, 14, Qt::gray);
  imAutoOn = Art("imAutoOn", 13, 14, Qt::darkGreen);
  imAutoOff = Art("imAutoOff", 13, 14, Qt::gray);
}

}  // namespace vexor
