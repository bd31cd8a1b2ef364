// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the setup-file reader: ApplySetupFile on the bytes, ReadSetupFile on them as a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "model/Messages.h"
#include "model/VexorTile.h"
#include "persistence/SetupFile.h"

using namespace vexor;

namespace {

// What the reader falls back to: the world data's opening.
struct TFallback {
  TFallback() {
    World.ResetUnitsFromText();
    World.ResetLandFromWorldData();
  }
  TWorld World;
};

// SameState and the original values, which only a setup file sets.
bool SameOpening(const TWorld& a, const TWorld& b) {
  if (!a.SameState(b)) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (a.Tile(i).AsLand() && a.Tile(i).AsLand()->OriginalValue != b.Tile(i).AsLand()->OriginalValue) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TWorld base;
  static const TFallback fallback;
  static TWorld applied, again, read;
  const std::vector<uint8_t> bytes(data, data + size);

  // applied holds the baseline between inputs: only an accepted file changes it, and it
  // is set back after it.
  const bool accepted = ApplySetupFile(bytes, applied);
  if (!accepted) {
    fuzz::Require(SameOpening(applied, base), "a refused setup file changed the zones");
  } else {
    // An accepted setup writes out as the same file and applies again to the same zones.
    const std::vector<uint8_t> written = EncodeSetupFile(applied);
    fuzz::Require(written.size() == SetupFileSize(applied), "a setup writes a file of another size");
    fuzz::CopyZones(again, base);
    fuzz::Require(ApplySetupFile(written, again), "an accepted setup, written again, is refused");
    fuzz::Require(SameOpening(again, applied), "an accepted setup reads back as other zones");
    fuzz::Require(EncodeSetupFile(again) == written, "a setup does not write the same twice");
  }

  // As a file: the same verdict; a refusal says so and starts from the world data.
  const std::string path = fuzz::WriteInput("GAME.VXS", data, size);
  THeadlessView view;
  fuzz::CopyZones(read, base);
  const bool readOk = ReadSetupFile(path, read, view);
  fuzz::Require(readOk == accepted, "ReadSetupFile and ApplySetupFile disagree");
  if (readOk) {
    fuzz::Require(view.Messages.empty(), "a setup file that was read showed a message");
    fuzz::Require(SameOpening(read, applied), "ReadSetupFile set other zones than ApplySetupFile");
  } else {
    fuzz::Require(fuzz::Texts(view) == std::vector<std::string>{Message(TMsg::NoSetupFile)},
                  "a refused setup file did not say so once");
    fuzz::Require(SameOpening(read, fallback.World), "a refused setup file did not fall back to the world data");
  }
  if (accepted) fuzz::CopyZones(applied, base);
  return 0;
}
