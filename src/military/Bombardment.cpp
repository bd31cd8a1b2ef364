// SPDX-License-Identifier: GPL-3.0-or-later
// Shore bombardment: battleships off a coast eliminate enemy infantry and armor ashore.
#include <array>
#include <string>

#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/UnitTable.h"

namespace vexor {

// Each battleship rolls once against every enemy infantry and armor unit still in the zone, and
// losses leave the zone's counts at once.
void Bombard(TGame& game, TVexorTile& target, int battleships) {
  const TGameState& gs = game.State;
  std::array<int, 2> kills{};  // infantry, armor
  for (int shot = 0; shot < battleships; ++shot) {
    for (const TUnitType type : {utInfantry, utArmor}) {
      // Neutral units (row 7) are never hit.
      for (int n = 0; n < NationCount; ++n) {
        const auto nation = static_cast<TNation>(n);
        // The current nation is skipped too, so its active and reserve stacks, which are not
        // adjusted here, still match its counts.
        if (SameSide(gs, nation, gs.CurrentNation)) continue;
        // Read before the rolls, so removals do not shorten this pass; the next battleship rolls
        // only against survivors.
        const int present = target.UnitCounts[nation][type];
        for (int u = 0; u < present; ++u) {
          // Draws run from 0 to 99, so 0 to 10 kill: 11 chances in 100.
          if (game.Rng.Random(100) <= 10) {
            --target.UnitCounts[nation][type];
            ++kills[type];
          }
        }
      }
    }
  }
  target.Changed();
  // Losses are already applied; a quiet game skips only sound, view and report.
  if (game.Quiet()) return;

  game.PlayWave("BOMBARD.WAV");
  game.View.ZoneBombarded(target, kills[utInfantry], kills[utArmor]);
  std::string report;
  for (const TUnitType type : {utInfantry, utArmor}) {
    if (kills[type] == 0) continue;
    if (!report.empty()) report += ", ";
    report += std::to_string(kills[type]) + " " + UnitName(type) + " ";
  }
  report = report.empty() ? Message(TMsg::BombardmentNoEffect) : report + Message(TMsg::EliminatedByBombardment);
  TCombatResult result{TCombatKind::Bombardment, target.Index, {}, {}, report};
  result.Destroyed[utInfantry] = kills[utInfantry];
  result.Destroyed[utArmor] = kills[utArmor];
  game.View.CombatOver(game, result);
}

}  // namespace vexor
