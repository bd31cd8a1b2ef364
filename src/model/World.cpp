// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/World.h"

#include "model/VexorTile.h"
#include "model/WorldData.h"

namespace vexor {

// Builds the map from the WorldZones table, owns its zones and finds them by code or index. Tiles
// keep the table's order, so a zone's position, its Index and its WorldZones row are the same
// number, and the land reset depends on that. The reset methods put starting data back into the
// existing zone objects, which keeps pointers to them valid.
TWorld::~TWorld() = default;

// Null means the zone has no name and so is not land. The index is not checked and must lie within
// the zone list.
TVexorTile* TWorld::LandAt(int index) {
  TVexorTileBase& t = *Tiles[index];
  return t.IsLand() ? t.AsLand() : nullptr;
}
const TVexorTile* TWorld::LandAt(int index) const {
  const TVexorTileBase& t = *Tiles[index];
  return t.IsLand() ? t.AsLand() : nullptr;
}

TWorld::TWorld() {
  Tiles.reserve(ZoneCount);
  for (int i = 0; i < ZoneCount; ++i) {
    const TZoneData& d = WorldZones[i];
    std::unique_ptr<TVexorTileBase> tile;
    if (d.Land) {
      auto land = std::make_unique<TVexorTile>();
      // Fields are written directly rather than through the setters, as no listener is attached
      // yet.
      land->Nation = land->NationOriginal = d.Nation;
      land->Value = d.Value;
      land->Factories = d.Factories;
      land->AAGuns = d.AAGuns;
      land->AirStrips = d.AirStrips;
      land->Capital = d.Capital;
      land->Port = d.Port;
      land->TileName = d.TileName;
      tile = std::move(land);
    } else {
      auto sea = std::make_unique<TVexorSeaTile>();
      sea->EdgeLeft = d.EdgeLeft;
      sea->EdgeTop = d.EdgeTop;
      sea->EdgeRight = d.EdgeRight;
      sea->EdgeBottom = d.EdgeBottom;
      tile = std::move(sea);
    }
    tile->Index = i;
    tile->ComponentName = d.Component;
    tile->Code = d.Code;
    tile->Bounds = {d.Rect.Left, d.Rect.Top, d.Rect.Width, d.Rect.Height};
    tile->SetAdjacent(d.Adjacent);
    tile->SetUnits(d.Units);
    Tiles.push_back(std::move(tile));
  }
  NeighbourIndex.resize(Tiles.size());
  // Needs a second pass because a zone may name a neighbour that comes later in the table. Codes
  // that match no zone are left out of the index list.
  for (size_t i = 0; i < Tiles.size(); ++i)
    for (const auto& code : Tiles[i]->AdjacentCodes())
      if (int j = IndexOf(code); j != NoZone) NeighbourIndex[i].push_back(j);
}

TVexorTileBase* TWorld::Find(const std::string& code) {
  const int i = IndexOf(code);
  return i == NoZone ? nullptr : Tiles[i].get();
}

const TVexorTileBase* TWorld::Find(const std::string& code) const {
  const int i = IndexOf(code);
  return i == NoZone ? nullptr : Tiles[i].get();
}

// Scans from the front, so the first zone with the code wins; NoZone means none has it.
int TWorld::IndexOf(const std::string& code) const {
  for (size_t i = 0; i < Tiles.size(); ++i)
    if (Tiles[i]->Code == code) return static_cast<int>(i);
  return NoZone;
}

void TWorld::SetListener(TTileListener* listener) {
  ListenerPtr = listener;
  for (auto& t : Tiles) t->Listener = listener;
}

void TWorld::ResetUnitsFromText() {
  for (auto& t : Tiles) {
    // SetUnits leaves the types it does not name alone, so old counts must be cleared first. It
    // also sends no notice, hence the call to Changed afterwards.
    t->UnitCounts = {};
    t->SetUnits(t->Units);
    t->Changed();
  }
}

void TWorld::ResetLandFromWorldData() {
  for (auto& t : Tiles) {
    auto* land = t->AsLand();
    if (!land) continue;
    const TZoneData& d = WorldZones[t->Index];
    land->SetNation(d.Nation);
    land->SetValue(d.Value);
    // Has no setter and is written directly; HeldValue adds up this field, so it is set along with
    // Value.
    land->OriginalValue = d.Value;
    land->SetFactories(d.Factories);
    land->SetAirStrips(d.AirStrips);
    land->SetAAGuns(d.AAGuns);
  }
}

// Compares the bytes each zone would save, so differences in fields outside the record, such as
// Units or Listener, do not count. It stops at the first zone that differs.
bool TWorld::SameState(const TWorld& other) const {
  for (size_t i = 0; i < Tiles.size(); ++i) {
    TByteWriter mine, theirs;
    Tiles[i]->SaveState(mine);
    other.Tiles[i]->SaveState(theirs);
    if (mine.Take() != theirs.Take()) return false;
  }
  return true;
}

}  // namespace vexor
