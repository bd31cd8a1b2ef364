// SPDX-License-Identifier: GPL-3.0-or-later
// Shore bombardment: battleships off a coast eliminate enemy infantry and armor ashore.
#include <array>
#include <string>

#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int ShakeFrames = 20;
constexpr int ShakeFrameMs = 20;

void PlayBombardmentEffect(TGame& game, TVexorTile& zone) {
  game.PlayWave("BOMBARD.WAV");
  zone.Shaking = true;
  for (int i = 0; i < ShakeFrames; ++i) {
    const int dx = game.Rng.Random(11) - 5;
    const int dy = game.Rng.Random(11) - 5;
    game.View.ShowBombardmentEffect(zone, dx, dy, ShakeFrameMs);
  }
  zone.Shaking = false;
  game.View.ShowBombardmentEffect(zone, 0, 0, 0);
  zone.Changed();
}

}  // namespace

void Bombard(TGame& game, TVexorTile& target, int battleships) {
  const TGameState& gs = game.State;
  std::array<int, 2> kills{};  // infantry, armor
  for (int shot = 0; shot < battleships; ++shot) {
    for (const TUnitType type : {utInfantry, utArmor}) {
      // Neutral units (row 7) are never hit.
      for (int n = 0; n < NationCount; ++n) {
        const auto nation = static_cast<TNation>(n);
        if (SameSide(gs, nation, gs.CurrentNation)) continue;
        const int present = target.UnitCounts[nation][type];
        for (int u = 0; u < present; ++u) {
          if (game.Rng.Random(100) <= 10) {
            --target.UnitCounts[nation][type];
            ++kills[type];
          }
        }
      }
    }
  }
  target.Changed();
  if (game.Quiet()) return;

  PlayBombardmentEffect(game, target);
  std::string report;
  for (const TUnitType type : {utInfantry, utArmor}) {
    if (kills[type] == 0) continue;
    if (!report.empty()) report += ", ";
    report += std::to_string(kills[type]) + " " + UnitName(type) + " ";
  }
  report = report.empty() ? Message(TMsg::BombardmentNoEffect) : report + Message(TMsg::EliminatedByBombardment);
  game.View.ShowMessage(report, TMsgKind::Information, TMsgButtons::Ok);
}

}  // namespace vexor
