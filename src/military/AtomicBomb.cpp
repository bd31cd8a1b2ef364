// The atomic bomb: lowers an enemy land zone's value for good, once per nation's turn.
#include <algorithm>
#include <string>

#include "military/Strikes.h"
#include "model/Messages.h"
#include "model/TileQueries.h"

namespace vexor {

bool CanDropAtomicBomb(const TGameState& gs, const TVexorTileBase& zone) {
  return gs.CurrentNation < NationCount && gs.Nations[gs.CurrentNation].HasBomb &&
         !gs.BombDropped && CanBomb(gs, zone);
}

void TGame::AtomicBomb() {
  TUndoRecorder undo(*this);
  CancelPendingMove();
  TVexorTileBase* selected = SelectedTile();
  if (!selected || !CanDropAtomicBomb(State, *selected)) {
    UpdateCommands();
    return;
  }
  TVexorTile& zone = *selected->AsLand();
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
    View.ShowMessage(zone.TileName + Message(66) + std::to_string(reduction), TMsgKind::Information,
                     TMsgButtons::Ok);
}

}  // namespace vexor
