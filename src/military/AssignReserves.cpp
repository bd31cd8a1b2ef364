// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the Assign Active/Reserves dialog.
#include "military/AssignReserves.h"

#include "flow/CommandChecks.h"
#include "military/Movement.h"

namespace vexor {

namespace {
// Splits a zone's units by type between the active and reserve stacks, first as a proposal and
// then in the zone. A TAssignReserves copies the counts when built, Scroll shifts units within one
// row, and Apply writes the rows back through AssignUnits if the totals still match. The list form
// of TGame::Assign drives the same object without a window, so both routes share these checks.
std::string Item(TUnitType type, int count) { return std::to_string(type) + ";" + std::to_string(count); }
}  // namespace

bool AssignUnits(TVexorTileBase& zone, TUnitType type, int active, int reserve) {
  if (type >= UnitTypeCount || active < 0 || reserve < 0) return false;
  const int16_t oldActive = zone.ActiveUnits[type];
  const int16_t oldReserve = zone.ReserveUnits[type];
  if (active + reserve != oldActive + oldReserve) return false;
  // The total is fixed, so at most one stack grows and at most one merge runs. Going from 4;2 to
  // 5;1 merges into the active stack with its old count of 4; an unchanged split merges nothing.
  if (active > oldActive) MergeMovesUsed(zone.ActiveMovesUsed[type], oldActive, zone.ReserveMovesUsed[type]);
  if (reserve > oldReserve) MergeMovesUsed(zone.ReserveMovesUsed[type], oldReserve, zone.ActiveMovesUsed[type]);
  zone.ActiveUnits[type] = static_cast<int16_t>(active);
  zone.ReserveUnits[type] = static_cast<int16_t>(reserve);
  return true;
}

TAssignReserves::TAssignReserves(const TVexorTileBase& zone) : ZoneIndex(zone.Index) {
  for (int t = 0; t < UnitTypeCount; ++t) {
    const int active = zone.ActiveUnits[t], reserve = zone.ReserveUnits[t];
    if (active != 0 || reserve != 0) RowList.push_back({static_cast<TUnitType>(t), active, reserve, active + reserve});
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
  // The position is the reserve count itself: with a total of 6, position 2 leaves 4 active and
  // position 0 makes all 6 active. Total stays as it was, so the row can be scrolled again.
  row.Reserve = position;
  row.Active = row.Total - position;
  return true;
}

std::string TAssignReserves::ActiveItem(int row) const { return Item(RowList.at(row).Type, RowList.at(row).Active); }

std::string TAssignReserves::ReserveItem(int row) const { return Item(RowList.at(row).Type, RowList.at(row).Reserve); }

bool TAssignReserves::Apply(TVexorTileBase& zone) const {
  if (zone.Index != ZoneIndex) return false;
  // All rows are checked before the first is written, so a mismatch in a later row cannot leave
  // the zone half stored. Only the sums are compared: a split changed meanwhile within the same
  // total is overwritten.
  for (const TAssignRow& row : RowList)
    if (zone.ActiveUnits[row.Type] + zone.ReserveUnits[row.Type] != row.Total) return false;
  for (const TAssignRow& row : RowList) AssignUnits(zone, row.Type, row.Active, row.Reserve);
  return true;
}

cmd::Assign TAssignReserves::Command() const {
  cmd::Assign command;
  for (const TAssignRow& row : RowList) command.Rows.push_back({row.Type, row.Active, row.Reserve});
  return command;
}

std::optional<TAssignReserves> TGame::OpenAssignReserves() {
  CancelPendingMove();
  if (const TRefusal refusal = ManageRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
    return std::nullopt;
  }
  return TAssignReserves(*SelectedTile());
}

bool TGame::Assign(const TAssignReserves& dialog) {
  CancelPendingMove();
  bool stored = false;
  // The zone comes from the index kept in the dialog, not from the current selection. The redraw
  // and the selection update follow even when Apply refuses.
  if (dialog.Zone() != NoZone && dialog.Zone() < World.Count()) {
    TVexorTileBase& zone = Tile(dialog.Zone());
    stored = dialog.Apply(zone);
    zone.Changed();
    View.SelectionChanged(*this);
  }
  UpdateCommands();
  return stored;
}

bool TGame::Assign(TUnitType type, int active, int reserve) { return Assign({{type, active, reserve}}); }

bool TGame::Assign(const std::vector<cmd::TAssignSplit>& splits) {
  CancelPendingMove();
  if (const TRefusal refusal = ManageRefusal(*this); !Allowed(refusal)) {
    ShowRefusal(refusal);
    return false;
  }
  // The dialog with each split's row scrolled to its reserve count; a type the zone does
  // not hold has no row, and only nothing of it fits.
  TAssignReserves dialog(*SelectedTile());
  const std::vector<TAssignRow>& rows = dialog.Rows();
  bool fits = true;
  for (const cmd::TAssignSplit& split : splits) {
    int row = 0;
    while (row < static_cast<int>(rows.size()) && rows[static_cast<size_t>(row)].Type != split.Type) ++row;
    // Once one split misfits, fits stays false and later splits are not scrolled. For a total of
    // 6, 4 and 2 pass while 5 and 2 fail; Scroll turns down a negative reserve. Types without a
    // split keep their present counts, and a repeated type takes its last split.
    fits = fits && (row < static_cast<int>(rows.size())
                        ? split.Active >= 0 && split.Active + split.Reserve == rows[static_cast<size_t>(row)].Total &&
                              dialog.SelectRow(row) && dialog.Scroll(split.Reserve)
                        : split.Type < UnitTypeCount && split.Active == 0 && split.Reserve == 0);
  }
  if (!fits) {
    // Needs a fresh dialog, since earlier splits may already have scrolled rows in the first one.
    Assign(TAssignReserves(*SelectedTile()));  // the split as it stands: nothing changes
    return false;
  }
  return Assign(dialog);
}

}  // namespace vexor
