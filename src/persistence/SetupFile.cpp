// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SetupFile.h"

#include "model/ByteStream.h"
#include "model/Messages.h"
#include "model/VexorTile.h"
#include "model/WorldData.h"
#include "persistence/FileIO.h"

namespace vexor {

namespace {

// Steps through the file by record size without decoding it, so a refusal comes before the world
// is touched. The exact size test must come first: it keeps the indexing below inside the buffer.
// Of the contents only the owner byte is range-checked; unit counts, values and installations pass
// as they are.
bool CheckSetupFile(const std::vector<uint8_t>& bytes, const TWorld& world) {
  if (bytes.size() != SetupFileSize(world)) return false;
  size_t pos = 0;
  for (int i = 0; i < world.Count(); ++i) {
    pos += SeaSetupRecordSize;
    if (world.Tile(i).AsLand()) {
      // After the 144 unit bytes pos stands on the owner byte, the first of the five that only
      // land zones have.
      if (bytes[pos] > nCanada) return false;
      pos += LandSetupRecordSize - SeaSetupRecordSize;
    }
  }
  return true;
}
}  // namespace

size_t SetupFileSize(const TWorld& world) {
  size_t size = 0;
  for (int i = 0; i < world.Count(); ++i) size += world.Tile(i).AsLand() ? LandSetupRecordSize : SeaSetupRecordSize;
  return size;
}

std::vector<uint8_t> EncodeSetupFile(const TWorld& world) {
  TByteWriter w;
  for (int i = 0; i < world.Count(); ++i) {
    const TVexorTileBase& zone = world.Tile(i);
    // The format carries no zone index or field tag, so ApplySetupFile has to read in exactly this
    // order.
    for (const auto& row : zone.UnitCounts)
      for (int16_t v : row) w.I16(v);
    if (const auto* land = zone.AsLand()) {
      w.U8(land->Nation);
      w.U8(land->Value);
      w.U8(land->Factories);
      w.U8(land->AirStrips);  // airfields before AA guns, unlike the saved game
      w.U8(land->AAGuns);
    }
  }
  return w.Take();
}

bool ApplySetupFile(const std::vector<uint8_t>& bytes, TWorld& world) {
  if (!CheckSetupFile(bytes, world)) return false;
  TByteReader r(bytes);
  for (int i = 0; i < world.Count(); ++i) {
    TVexorTileBase& zone = world.Tile(i);
    for (auto& row : zone.UnitCounts)
      for (auto& v : row) v = r.I16();
    if (auto* land = zone.AsLand()) {
      land->SetNation(static_cast<TNation>(r.U8()));
      // Read once into a local: each U8 call moves the reader on, and this one byte serves as both
      // current and original value.
      const uint8_t value = r.U8();
      land->SetValue(value);
      land->OriginalValue = value;
      land->SetFactories(r.U8());
      land->SetAirStrips(r.U8());
      land->SetAAGuns(r.U8());
    }
    // The unit counts were written straight into the array, not through a setter, so this call
    // follows once the zone's record is complete.
    zone.Changed();
  }
  return true;
}

bool ReadSetupFile(const std::string& path, TWorld& world, TGameView& view) {
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(path, bytes, TFileKind::SetupFile) && ApplySetupFile(bytes, world)) return true;
  view.ShowMessage(Message(TMsg::NoSetupFile), TMsgKind::Information, TMsgButtons::Ok);
  // The fallback gives the standard opening, not the remains of a game played before.
  world.ResetUnitsFromText();
  world.ResetLandFromWorldData();
  return false;
}

void InitOriginalValues(const std::string& path, TWorld& world) {
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(path, bytes, TFileKind::SetupFile) && CheckSetupFile(bytes, world)) {
    size_t pos = 0;
    for (int i = 0; i < world.Count(); ++i) {
      pos += SeaSetupRecordSize;
      if (auto* land = world.Tile(i).AsLand()) {
        // pos is at the owner byte here, and the value is the byte after it.
        land->OriginalValue = bytes[pos + 1];
        pos += LandSetupRecordSize - SeaSetupRecordSize;
      }
    }
    return;
  }
  world.ForEachLand([](TVexorTile& z) { z.OriginalValue = WorldZones[z.Index].Value; });
}

}  // namespace vexor
