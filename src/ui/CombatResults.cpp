// SPDX-License-Identifier: GPL-3.0-or-later
// The words for a fight's results.
#include "ui/CombatResults.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "flow/Game.h"
#include "model/GameView.h"
#include "model/VexorTile.h"
#include "ui/GameSentences.h"
#include "ui/Translations.h"
#include "ui/ZoneNames.h"

namespace vexor {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CombatResults", text); }

QString UnitsText(const std::array<int, 9>& counts) {
  QStringList units;
  for (size_t t = 0; t < counts.size(); ++t)
    if (counts[t] > 0) units << UnitCount(static_cast<int>(t), counts[t]);
  //: no units lost, in "you lost nothing"
  return units.isEmpty() ? Tr("nothing") : units.join(QStringLiteral(", "));
}

}  // namespace

QString CombatResultText(const TGame& game, const TCombatResult& result) {
  const TWorld& world = game.World;
  const QString zone =
      result.Zone >= 0 && result.Zone < world.Count() ? ZoneName(world, world.Tile(result.Zone)) : QString();
  const QString lost = UnitsText(result.Lost);
  const QString destroyed = UnitsText(result.Destroyed);
  switch (result.Kind) {
    case TCombatKind::BattleRound:
      //: %1: the zone attacked; %2: the units you lost; %3: the units the other side lost
      return Tr("Attack on %1: you lost %2, they lost %3").arg(zone, lost, destroyed);
    case TCombatKind::AirStrike:
      //: %1: the zone attacked; %2: the units you lost; %3: the units the other side lost
      return Tr("Air strike on %1: you lost %2, they lost %3").arg(zone, lost, destroyed);
    case TCombatKind::Bombardment:
      //: %1: the coast shelled by battleships; %2: the units the other side lost ashore
      return Tr("Bombardment of %1: they lost %2").arg(zone, destroyed);
    case TCombatKind::AntiAircraft:
      //: %1: the zone whose AA guns fired; %2: the aircraft you lost
      return Tr("AA fire over %1: you lost %2").arg(zone, lost);
    case TCombatKind::Bombing:
      //: %1: the zone bombed; %2: the damage and the installations destroyed
      return Tr("Bombing of %1: %2").arg(zone, GameText(result.Report).simplified());
  }
  return {};
}

}  // namespace vexor
