// The arithmetic of the Assign Active/Reserves dialog.
#include "military/AssignReserves.h"

#include "military/Movement.h"
#include "model/Messages.h"

namespace vexor {

namespace {
std::string Item(TUnitType type, int count) {
  return std::to_string(type) + ";" + std::to_string(count);
}
}  // namespace

bool AssignUnits(TVexorTileBase& zone, TUnitType type, int active, int reserve) {
  if (type >= UnitTypeCount || active < 0 || reserve < 0) return false;
  const int16_t oldActive = zone.ActiveUnits[type];
  const int16_t oldReserve = zone.ReserveUnits[type];
  if (active + reserve != oldActive + oldReserve) return false;
  if (active > oldActive)
    MergeMovesUsed(zone.ActiveMovesUsed[type], oldActive, zone.ReserveMovesUsed[type]);
  if (reserve > oldReserve)
    MergeMovesUsed(zone.ReserveMovesUsed[type], oldReserve, zone.ActiveMovesUsed[type]);
  zone.ActiveUnits[type] = static_cast<int16_t>(active);
  zone.ReserveUnits[type] = static_cast<int16_t>(reserve);
  return true;
}

TAssignReserves::TAssignReserves(const TVexorTileBase& zone) : ZoneIndex(zone.Index) {
  for (int t = 0; t < UnitTypeCount; ++t) {
    const int active = zone.ActiveUnits[t], reserve = zone.ReserveUnits[t];
    if (active != 0 || reserve != 0)
      RowList.push_back({static_cast<TUnitType>(t), active, reserve, active + reserve});
  }
  if (!RowList.empty()) Current = 0;
}

bool TAssignReserves::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(RowList.size())) return false;
  Current = row;
  return true;
}

int TAssignReserves::ScrollMax() const { return Current < 0 ? 0 : RowList[Current].Total; }

int TAssignReserves::ScrollPosition() const { return Current < 0 ? 0 : RowList[Current].Reserve; }

bool TAssignReserves::Scroll(int position) {
  if (Current < 0 || position < ScrollMin() || position > ScrollMax()) return false;
  TAssignRow& row = RowList[Current];
  row.Reserve = position;
  row.Active = row.Total - position;
  return true;
}

std::string TAssignReserves::ActiveItem(int row) const {
  return Item(RowList.at(row).Type, RowList.at(row).Active);
}

std::string TAssignReserves::ReserveItem(int row) const {
  return Item(RowList.at(row).Type, RowList.at(row).Reserve);
}

bool TAssignReserves::Apply(TVexorTileBase& zone) const {
  if (zone.Index != ZoneIndex) return false;
  for (const TAssignRow& row : RowList)
    if (zone.ActiveUnits[row.Type] + zone.ReserveUnits[row.Type] != row.Total) return false;
  for (const TAssignRow& row : RowList) AssignUnits(zone, row.Type, row.Active, row.Reserve);
  return true;
}

std::optional<TAssignReserves> OpenAssignReserves(TGame& game) {
  game.CancelPendingMove();
  const TVexorTileBase* zone = game.SelectedTile();
  if (!zone || !zone->HasOwn(cmAll)) {
    game.View.ShowMessage(Message(12), TMsgKind::Information, TMsgButtons::Ok);
    return std::nullopt;
  }
  return TAssignReserves(*zone);
}

void CloseAssignReserves(TGame& game, const TAssignReserves& dialog, bool ok) {
  TUndoRecorder undo(game);
  if (dialog.Zone() != NoZone && dialog.Zone() < game.World.Count()) {
    TVexorTileBase& zone = game.Tile(dialog.Zone());
    if (ok) dialog.Apply(zone);
    zone.Changed();
    game.View.SelectionChanged(game);
  }
  game.UpdateCommands();
}

}  // namespace vexor
