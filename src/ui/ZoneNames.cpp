// SPDX-License-Identifier: GPL-3.0-or-later
// Zone names on the screen.
#include "ui/ZoneNames.h"

#include <QCoreApplication>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "model/GameState.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "model/WorldData.h"
#include "ui/GameSentences.h"

namespace vexor {

namespace {

// Compass points clockwise from east, as seen on the map (y grows southwards).
constexpr std::array<const char*, 8> SeaByCoast = {
    //: a sea zone beside land: it lies east of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea east of %1"),
    //: a sea zone beside land: it lies southeast of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea southeast of %1"),
    //: a sea zone beside land: it lies south of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea south of %1"),
    //: a sea zone beside land: it lies southwest of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea southwest of %1"),
    //: a sea zone beside land: it lies west of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea west of %1"),
    //: a sea zone beside land: it lies northwest of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea northwest of %1"),
    //: a sea zone beside land: it lies north of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea north of %1"),
    //: a sea zone beside land: it lies northeast of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Sea northeast of %1"),
};
constexpr std::array<const char*, 8> OpenSeaByCoast = {
    //: a sea zone out of sight of land: it lies east of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea east of %1"),
    //: a sea zone out of sight of land: it lies southeast of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea southeast of %1"),
    //: a sea zone out of sight of land: it lies south of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea south of %1"),
    //: a sea zone out of sight of land: it lies southwest of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea southwest of %1"),
    //: a sea zone out of sight of land: it lies west of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea west of %1"),
    //: a sea zone out of sight of land: it lies northwest of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea northwest of %1"),
    //: a sea zone out of sight of land: it lies north of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea north of %1"),
    //: a sea zone out of sight of land: it lies northeast of %1, a land zone
    QT_TRANSLATE_NOOP("ZoneNames", "Open Sea northeast of %1"),
};

QString Translated(const char* text) { return QCoreApplication::translate("ZoneNames", text); }

QString LandName(const TVexorTileBase& zone) { return ZoneName(zone.TileName); }

// The land zones a sea's neighbour list reaches, each once, in list order.
std::vector<int> Coasts(const TWorld& world, int sea) {
  std::vector<int> coasts;
  for (const int next : world.Neighbours(sea))
    if (world.Tile(next).IsLand() && std::find(coasts.begin(), coasts.end(), next) == coasts.end())
      coasts.push_back(next);
  return coasts;
}

// The first two coasts, which give a sea its plain name; NoZone where there are fewer.
std::pair<int, int> PlainKey(const TWorld& world, int sea) {
  const std::vector<int> coasts = Coasts(world, sea);
  return {coasts.empty() ? NoZone : coasts[0], coasts.size() < 2 ? NoZone : coasts[1]};
}

bool PlainNameIsUnique(const TWorld& world, int sea) {
  const std::pair<int, int> key = PlainKey(world, sea);
  if (key.first == NoZone) return false;
  for (int other = 0; other < world.Count(); ++other)
    if (other != sea && !world.Tile(other).IsLand() && PlainKey(world, other) == key) return false;
  return true;
}

struct TCentre {
  double X, Y;
};

TCentre Centre(const TVexorTileBase& zone) {
  return {zone.Bounds.Left + zone.Bounds.Width / 2.0, zone.Bounds.Top + zone.Bounds.Height / 2.0};
}

// The way from one centre to another; the map joins its east and west edges in the Pacific.
TCentre Offset(const TCentre& from, const TCentre& to) {
  double dx = to.X - from.X;
  if (dx > MapWidth / 2.0) dx -= MapWidth;
  if (dx < -MapWidth / 2.0) dx += MapWidth;
  return {dx, to.Y - from.Y};
}

// Which of the eight compass points the sea lies at, seen from the coast.
size_t CompassPoint(const TVexorTileBase& coast, const TVexorTileBase& sea) {
  const TCentre d = Offset(Centre(coast), Centre(sea));
  double degrees = qRadiansToDegrees(std::atan2(d.Y, d.X)) + 22.5;
  if (degrees < 0) degrees += 360;
  return static_cast<size_t>(degrees / 45) % 8;
}

// The nearest land zone that a neighbouring sea touches; NoZone if none does.
int NearestCoastBeyond(const TWorld& world, int sea) {
  const TCentre here = Centre(world.Tile(sea));
  int nearest = NoZone;
  double best = 0;
  for (const int next : world.Neighbours(sea)) {
    if (world.Tile(next).IsLand()) continue;
    for (const int coast : Coasts(world, next)) {
      const TCentre d = Offset(here, Centre(world.Tile(coast)));
      const double distance = std::hypot(d.X, d.Y);
      if (nearest == NoZone || distance < best) {
        nearest = coast;
        best = distance;
      }
    }
  }
  return nearest;
}

}  // namespace

QString ZoneName(const TWorld& world, const TVexorTileBase& zone) {
  if (zone.IsLand()) return LandName(zone);
  const std::vector<int> coasts = Coasts(world, zone.Index);
  if (PlainNameIsUnique(world, zone.Index)) {
    if (coasts.size() == 1)
      //: a sea zone: %1 the land zone beside it
      return Translated(QT_TRANSLATE_NOOP("ZoneNames", "Sea off %1")).arg(LandName(world.Tile(coasts[0])));
    //: a sea zone: %1 and %2 the land zones beside it
    return Translated(QT_TRANSLATE_NOOP("ZoneNames", "Sea off %1 and %2"))
        .arg(LandName(world.Tile(coasts[0])), LandName(world.Tile(coasts[1])));
  }
  if (!coasts.empty()) {
    const TVexorTileBase& coast = world.Tile(coasts[0]);
    return Translated(SeaByCoast[CompassPoint(coast, zone)]).arg(LandName(coast));
  }
  const int nearest = NearestCoastBeyond(world, zone.Index);
  //: a sea zone with no land zone near it
  if (nearest == NoZone) return Translated(QT_TRANSLATE_NOOP("ZoneNames", "Open Sea"));
  const TVexorTileBase& coast = world.Tile(nearest);
  return Translated(OpenSeaByCoast[CompassPoint(coast, zone)]).arg(LandName(coast));
}

}  // namespace vexor
