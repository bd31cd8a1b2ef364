// SPDX-License-Identifier: GPL-3.0-or-later
// The Assign Active/Reserves dialog without its window: what it offers, how its scroll bar
// splits a type, and the checks before its result is stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/Game.h"
#include "model/VexorTile.h"

namespace vexor {

// Stores the split of one type in a zone: active units and reserve, merging the moves-used
// of the stack that grows. Refused (false, nothing changed) unless both are at least 0 and
// together equal the units of that type the zone holds.
bool AssignUnits(TVexorTileBase& zone, TUnitType type, int active, int reserve);

struct TAssignRow {
  TUnitType Type;
  int Active;  // as the dialog now proposes
  int Reserve;
  int Total;  // active + reserve when the dialog opened
};

class TAssignReserves {
 public:
  // One row per type 0..8 with units in either stack of the zone; the first row current.
  explicit TAssignReserves(const TVexorTileBase& zone);

  int Zone() const { return ZoneIndex; }
  const std::vector<TAssignRow>& Rows() const { return RowList; }
  int CurrentRow() const { return Current; }  // -1 without rows
  // A click on a row of either list selects that row in both. False for no such row.
  bool SelectRow(int row);

  // The scroll bar of the current row: 0 .. its total, at its reserve count.
  int ScrollMin() const { return 0; }
  int ScrollMax() const;
  int ScrollPosition() const;
  // The scroll bar moved: the current row keeps position units in reserve and the rest
  // active. False (nothing changed) for a position outside the bar's range.
  bool Scroll(int position);

  // The item texts of the two lists: type number, ";", count ("4;2").
  std::string ActiveItem(int row) const;
  std::string ReserveItem(int row) const;

  // OK: stores every row into the zone in list order. Refused as a whole (false, nothing
  // changed) when the zone no longer holds what the dialog was opened on.
  bool Apply(TVexorTileBase& zone) const;
  // OK as a command: every row's split, for the selected zone.
  cmd::Assign Command() const;

 private:
  int ZoneIndex = NoZone;
  std::vector<TAssignRow> RowList;
  int Current = -1;
};

}  // namespace vexor
