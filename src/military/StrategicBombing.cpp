// SPDX-License-Identifier: GPL-3.0-or-later
// Strategic bombing runs: production damage and lost installations in an enemy land zone.
#include <algorithm>
#include <cstdint>
#include <string>

#include "economy/Treasury.h"
#include "flow/CommandChecks.h"
#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

// Lowers an installation count by the hits (never more than present) and reports them.
void DestroyInstallations(int hits, uint8_t present, void (TVexorTile::*setter)(uint8_t), TVexorTile& zone,
                          TMsg message, std::string& report) {
  if (hits == 0) return;
  (zone.*setter)(static_cast<uint8_t>(present - hits));
  report += std::to_string(hits) + " " + Message(message) + "  ";
}

}  // namespace

int Bomb(TGame& game, TVexorTile& zone, bool doubled) {
  zone.BombedThisTurn = true;
  if (!game.Quiet()) {
    game.PlayWave("BOMB.WAV");
    game.View.ZoneBombed(zone);
  }

  // Wide counters: a run by more than 127 bombers must not wrap them.
  int damage = 0, factoryHits = 0, aaHits = 0, airfieldHits = 0;
  for (int i = 0; i < zone.ActiveUnits[utBomber]; ++i) {
    damage += game.Rng.Random(3);
    if (game.Rng.Random(100) < zone.Factories) ++factoryHits;
    if (game.Rng.Random(50) < zone.AAGuns) ++aaHits;
    if (game.Rng.Random(50) < zone.AirStrips) ++airfieldHits;
  }
  if (doubled) damage *= 2;
  factoryHits = std::min(factoryHits, int{zone.Factories});
  aaHits = std::min(aaHits, int{zone.AAGuns});
  airfieldHits = std::min(airfieldHits, int{zone.AirStrips});
  // A run by very many bombers could pass the 16-bit fields' range.
  zone.BombDamage = ClampInt16(int64_t{zone.BombDamage} + damage);

  std::string report =
      damage > 0 ? std::to_string(damage) + " " + Message(TMsg::ProductionDamage) : Message(TMsg::NoProductionDamage);
  report += "  ";
  DestroyInstallations(factoryHits, zone.Factories, &TVexorTile::SetFactories, zone, TMsg::FactoryDestroyed, report);
  DestroyInstallations(aaHits, zone.AAGuns, &TVexorTile::SetAAGuns, zone, TMsg::AAGunDestroyed, report);
  DestroyInstallations(airfieldHits, zone.AirStrips, &TVexorTile::SetAirStrips, zone, TMsg::AirfieldDestroyed, report);

  if (!game.Quiet()) game.View.CombatOver(game, {TCombatKind::Bombing, zone.Index, {}, {}, report});
  return damage;
}

TRefusal BombRefusal(const TGame& game) {
  const TVexorTileBase* zone = game.SelectedTile();
  if (!zone) return TRefusal::NoZoneSelected;
  return CanBomb(game.State, *zone) ? TRefusal::None : TRefusal::NoTarget;
}

void TGame::StrategicBombing() {
  CancelPendingMove();
  if (const TRefusal refusal = BombRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
  } else {
    TVexorTile& zone = *SelectedTile()->AsLand();
    // The Allies' bombing doubles in the game turn of Allied bombing, whatever Free-For-All says.
    const bool doubled =
        NationSide(State, State.CurrentNation, true) == sideAllies && State.CurrentEvent == evAlliedBombing;
    const int damage = Bomb(*this, zone, doubled);
    if (zone.TileName == "England") State.EnglandBombing = ClampInt16(int64_t{State.EnglandBombing} + damage);
  }
  UpdateCommands();
}

}  // namespace vexor
