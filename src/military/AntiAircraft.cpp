// SPDX-License-Identifier: GPL-3.0-or-later
// Anti-aircraft fire at aircraft entering a foreign land zone, and the Air Strike command.
#include "military/AntiAircraft.h"

#include <array>
#include <string>

#include "flow/CommandChecks.h"
#include "military/Battle.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

void AntiAircraftFire(TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
  const TGameState& gs = game.State;
  const TVexorTile* land = target.IsLand() ? target.AsLand() : nullptr;
  if (!land || land->AAGuns == 0 || SameSide(gs, land->Nation, gs.CurrentNation)) return;

  constexpr std::array<TUnitType, 2> aircraft = {utFighter, utBomber};
  std::array<int, 2> lost{};
  auto& own = source.UnitCounts[gs.CurrentNation];
  for (size_t k = 0; k < aircraft.size(); ++k) {
    const TUnitType t = aircraft[k];
    const int flying = source.ActiveUnits[t];
    // Each gun adds one percent: one gun brings down 2 percent, 99 guns every aircraft.
    for (int i = 0; i < flying; ++i) {
      if (land->AAGuns >= game.Rng.Random(100)) {
        --source.ActiveUnits[t];
        --own[t];
        ++lost[k];
      }
    }
  }
  if (lost[0] + lost[1] == 0 || game.Quiet()) return;

  std::string text;
  for (size_t k = 0; k < aircraft.size(); ++k) {
    if (lost[k] == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(lost[k]) + " " + UnitName(aircraft[k]);
  }
  text += " " + Message(TMsg::DestroyedByAA);
  game.PlayWave("AAFIRE.WAV");
  TCombatResult result{TCombatKind::AntiAircraft, target.Index, {}, {}, text};
  for (size_t k = 0; k < aircraft.size(); ++k) result.Lost[aircraft[k]] = lost[k];
  game.View.CombatOver(game, result);
}

TRefusal AirStrikeRefusal(const TGame& game) {
  const TVexorTileBase* zone = game.SelectedTile();
  if (!zone) return TRefusal::NoZoneSelected;
  if (!zone->HasActive(cmAir)) return TRefusal::NoUnits;
  return HasEnemy(game.State, *zone, cmAll) ? TRefusal::None : TRefusal::NoTarget;
}

void TGame::AirStrike() {
  CancelPendingMove();
  // A caller that skips the command bar must not get a free round of any other kind.
  if (const TRefusal refusal = AirStrikeRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
  } else {
    TVexorTileBase* zone = SelectedTile();
    CommitDefender(*this, *zone);
    const TCombatTally tally(*this, *zone, *zone);
    FightRound(*this, *zone, *zone);  // an air strike costs nothing
    zone->Changed();
    if (!Quiet()) View.CombatOver(*this, tally.Result(*this, TCombatKind::AirStrike));
  }
  UpdateCommands();
}

}  // namespace vexor
