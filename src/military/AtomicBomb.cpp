// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic bomb: lowers an enemy land zone's value for good, once per nation's turn.
#include <algorithm>
#include <string>

#include "flow/CommandChecks.h"
#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/TileQueries.h"

namespace vexor {

TRefusal AtomicBombRefusal(const TGame& game) {
  const TGameState& gs = game.State;
  const TVexorTileBase* zone = game.SelectedTile();
  if (!zone) return TRefusal::NoZoneSelected;
  if (gs.CurrentNation >= NationCount || !gs.Nations[gs.CurrentNation].HasBomb) return TRefusal::NotPermitted;
  if (gs.BombDropped) return TRefusal::UsedUp;
  // The bomb goes where the nation's bombers could bomb.
  return CanBomb(gs, *zone) ? TRefusal::None : TRefusal::NoTarget;
}

void TGame::AtomicBomb() {
  CancelPendingMove();
  if (const TRefusal refusal = AtomicBombRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
    UpdateCommands();
    return;
  }
  TVexorTile& zone = *SelectedTile()->AsLand();
  // The blast is heard whoever drops the bomb; only the picture stays away in quiet mode.
  PlayWave("EXPLOSIO.WAV");
  if (!Quiet()) View.ShowAtomicBlast(zone);

  // The blast has finished: only the value falls; the original value (scoring), units,
  // installations and the bombing flag stay as they were.
  State.BombDropped = true;
  const int reduction = std::min(2 + Rng.Random(3), int{zone.Value});
  zone.SetValue(static_cast<uint8_t>(zone.Value - reduction));
  RefreshResources();
  UpdateCommands();
  if (!Quiet())
    View.ShowMessage(zone.TileName + Message(TMsg::ValueReducedBy) + std::to_string(reduction), TMsgKind::Information,
                     TMsgButtons::Ok);
}

}  // namespace vexor
