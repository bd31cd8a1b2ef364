// SPDX-License-Identifier: GPL-3.0-or-later
// Zone names on the screen.
#include "ui/ZoneNames.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

QString ZoneName(const TWorld& world, const TVexorTileBase& zone) {
  if (zone.IsLand() || !zone.TileName.empty()) return QString::fromStdString(zone.TileName);
  QStringList coasts;
  for (const std::string& code : zone.AdjacentCodes()) {
    const TVexorTileBase* next = world.Find(code);
    if (next && next->IsLand() && !next->TileName.empty()) coasts << QString::fromStdString(next->TileName);
    if (coasts.size() == 2) break;
  }
  switch (coasts.size()) {
    //: a sea zone with no land zone beside it
    case 0:
      return QCoreApplication::translate("ZoneNames", "Open Sea");
    //: a sea zone: %1 the land zone beside it
    case 1:
      return QCoreApplication::translate("ZoneNames", "Sea off %1").arg(coasts[0]);
    //: a sea zone: %1 and %2 the land zones beside it
    default:
      return QCoreApplication::translate("ZoneNames", "Sea off %1 and %2").arg(coasts[0], coasts[1]);
  }
}

}  // namespace vexor
