// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the Unit List and Troop Deployment windows.
#include "military/UnitLists.h"

#include <algorithm>
#include <cctype>

#include "model/Messages.h"
#include "model/TextRoutines.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

TUnitListRow MakeUnitRow(const TGameState& gs, TNation nation, TUnitType type, std::string count) {
  TUnitListRow row;
  // Item is built before count is moved into CountText; the other way round it would read a
  // moved-from string, whose content is unspecified.
  row.Item = std::to_string(nation) + "-" + std::to_string(type) + "-" + count;
  row.Nation = nation;
  row.Type = type;
  row.CountText = std::move(count);
  row.ShowFlag = nation != nCanada;
  row.IconSide = NationSide(gs, nation, true);
  row.Caption = UnitName(type) + ":";
  return row;
}

template <typename Row>
void SortRows(std::vector<Row>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return ListTextLess(a.Item, b.Item); });
}

// Air units in the zone that will be lost at the end of the turn unless they move on.
bool Unbased(const TGameState& gs, const TVexorTileBase& zone) {
  if (const TVexorTile* land = zone.AsLand(); land && zone.IsLand()) {
    if (!SameSide(gs, land->Nation, gs.CurrentNation)) return true;
    // A space of exactly zero does not count as unbased; only a negative figure does.
    return AirfieldSpace(gs, *land) < 0;
  }
  // Bombers never land on carriers.
  if (zone.UnitCounts[gs.CurrentNation][utBomber] > 0) return true;
  return CarrierSpace(gs, zone) < 0;
}

std::string DeploymentLabel(const TVexorTileBase& zone) {
  if (zone.IsLand()) return zone.TileName;
  const bool air = zone.HasOwn(cmAir);
  // The leading blank sorts sea rows ahead of land names that start with a letter. A zone with
  // both kinds reads " Air/Sea".
  std::string label = air ? " Air" : "";
  if (zone.HasOwn(cmSea)) label += air ? "/Sea" : " Sea";
  return label;
}

}  // namespace

bool ListTextLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower needs a value in the range of unsigned char, and a plain char above 127 may be
    // negative, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

std::vector<TUnitListRow> FillUnitList(const TGameState& gs, const TVexorTileBase& zone) {
  std::vector<TUnitListRow> rows;
  for (int t = 0; t < UnitTypeCount; ++t) {
    const auto type = static_cast<TUnitType>(t);
    for (int n = 0; n < NationCount; ++n) {
      const auto nation = static_cast<TNation>(n);
      const int count = zone.UnitCounts[n][t];
      if (count == 0) continue;
      std::string text = std::to_string(count);
      if (nation == gs.CurrentNation)
        text = std::to_string(zone.ActiveUnits[t]) + "/" + std::to_string(zone.ActiveUnits[t] + zone.ReserveUnits[t]);
      rows.push_back(MakeUnitRow(gs, nation, type, text));
    }
    if (const int neutral = zone.UnitCounts[nCanada][t]; neutral != 0)
      rows.push_back(MakeUnitRow(gs, nCanada, type, std::to_string(neutral)));
  }
  // Numbers compare as text here: "0-10-1" comes before "0-2-1", so two-digit types do not follow
  // type 9.
  SortRows(rows);
  return rows;
}

TUnitListRow UnitListRowFromItem(const TGameState& gs, const std::string& item) {
  std::string rest = item, nation, type;
  SplitFirst(nation, rest, 255, '-');
  SplitFirst(type, rest, 255, '-');
  int n = 0, t = 0;
  // An unreadable or out-of-range number becomes the neutral nation, or infantry for the type,
  // before the casts, so a bad item text still yields a row. "3-0-3/5" gives nation 3 and type 0
  // and leaves "3/5" as the count text.
  if (!TryStrToInt(nation, n) || n < 0 || n >= NationRowCount) n = nCanada;
  if (!TryStrToInt(type, t) || t < 0 || t >= UnitTypeCount) t = utInfantry;
  return MakeUnitRow(gs, static_cast<TNation>(n), static_cast<TUnitType>(t), rest);
}

TDeployment FillDeployment(const TGameState& gs, const TWorld& world) {
  TDeployment lists;
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& zone = world.Tile(i);
    if (!zone.HasOwn(cmAll)) continue;
    // The reserve units decide the figure only when no unit of the zone is active.
    const int moves = zone.HasActive(cmAll) ? ActiveMovesLeft(gs, zone) : ReserveMovesLeft(gs, zone);
    TDeploymentRow row;
    row.Label = DeploymentLabel(zone);
    row.MovesText = std::to_string(moves).substr(0, 3);
    row.Zone = i;
    // The label comes first, so the list sorts by label, then by moves as text. The zone index
    // keeps item texts distinct when two sea zones share both.
    row.Item = row.Label + ";" + std::to_string(moves) + ";" + std::to_string(i);
    lists.Forces.push_back(row);
    if (zone.HasOwn(cmAir) && Unbased(gs, zone)) lists.Aircraft.push_back(row);
  }
  SortRows(lists.Forces);
  SortRows(lists.Aircraft);
  return lists;
}

}  // namespace vexor
