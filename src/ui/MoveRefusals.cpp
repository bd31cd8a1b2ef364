// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's word on a refused move.
#include "ui/MoveRefusals.h"

#include <QCoreApplication>

#include "flow/CommandChecks.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "model/VexorTile.h"
#include "ui/Translations.h"
#include "ui/ZoneNames.h"

namespace vexor {

namespace {

QString Tr(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("MoveRefusals", text, comment);
}

// "no route that way", said of what the stack is: its aircraft by type, ships, troops.
QString NoRouteText(const TVexorTileBase& source) {
  const TUnitArray& units = source.ActiveUnits;
  const bool land = source.HasActive(cmLand), air = source.HasActive(cmAir), sea = source.HasActive(cmSea);
  if (air && !land && !sea) {
    if (units[utFighter] == 0)
      //: %1 and %2: zones; the second is not among the first's neighbours
      return Tr("Bombers cannot fly from %1 to %2: no route that way");
    if (units[utBomber] == 0)
      //: %1 and %2: zones; the second is not among the first's neighbours
      return Tr("Fighters cannot fly from %1 to %2: no route that way");
    //: %1 and %2: zones; the second is not among the first's neighbours
    return Tr("Aircraft cannot fly from %1 to %2: no route that way");
  }
  // Troops aboard sail with their ships.
  if (sea && !air)
    //: %1 and %2: zones; the second is not among the first's neighbours
    return Tr("Ships cannot sail from %1 to %2: no route that way");
  if (land && !air && !sea)
    //: %1 and %2: zones; the second is not among the first's neighbours
    return Tr("Troops cannot march from %1 to %2: no route that way");
  //: %1 and %2: zones; the second is not among the first's neighbours
  return Tr("Units cannot move from %1 to %2: no route that way");
}

}  // namespace

QString MoveRefusalText(const TGame& game, int source, int target, TRefusal refusal) {
  const TWorld& world = game.World;
  if (source < 0 || source >= world.Count()) return {};
  const TVexorTileBase& from = world.Tile(source);
  const QString sourceName = ZoneName(world, from);
  const QString targetName = target >= 0 && target < world.Count() ? ZoneName(world, world.Tile(target)) : QString();
  switch (refusal) {
    case TRefusal::NoRoute:
      return NoRouteText(from).arg(sourceName, targetName);
    case TRefusal::NeutralPower:
      return GameText(Message(TMsg::NoNeutralAttacks));
    case TRefusal::ShipsAshore:
      //: %1: a land zone a stack with ships was sent to
      return Tr("Ships cannot go ashore in %1").arg(targetName);
    case TRefusal::NoTransportRoom:
      //: %1: a sea zone troops were sent to
      return Tr("Troops cannot put to sea in %1: none of your transports there has room").arg(targetName);
    case TRefusal::TroopsLeftAtSea:
      //: %1: a sea zone; reserve troops aboard the transports there
      return Tr("The transports cannot leave %1: the troops aboard them in reserve would be left at sea")
          .arg(sourceName);
    case TRefusal::TransportsFull:
      //: %1: the zone the transports were sent to
      return Tr("The troops do not fit aboard the transports sailing into %1").arg(targetName);
    case TRefusal::StackFull:
      //: %1: a zone that holds as many units of one type as a stack may
      return Tr("%1 cannot hold that many units of one type").arg(targetName);
    case TRefusal::NoMovesLeft:
      //: %1: a zone whose active units cannot move again this turn
      return Tr("The active units in %1 have no moves left this turn").arg(sourceName);
    case TRefusal::CannotPay:
      return Tr("No resources are left to pay for a move");
    default:
      return {};
  }
}

}  // namespace vexor
