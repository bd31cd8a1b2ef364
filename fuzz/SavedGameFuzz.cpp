// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the saved-game reader: DecodeSavedGame on the bytes, LoadGame on them as a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "persistence/SavedGame.h"

using namespace vexor;

namespace {

// The game in memory before every load: a new world and a fresh state.
struct TBaseline {
  TGameState State;
  TWorld World;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TBaseline base;
  static TWorld decoded, again, loaded;
  const std::vector<uint8_t> bytes(data, data + size);

  // The reader on the bytes: accepted, or refused with a reason and nothing changed.
  // The zones hold the baseline between inputs: only an accepted load changes them, and
  // they are set back after it (copying them for every input would halve the speed).
  TGameState gs = base.State;
  std::string why;
  const bool accepted = DecodeSavedGame(bytes, gs, decoded, &why);
  if (!accepted) {
    fuzz::Require(!why.empty(), "a refusal without a reason");
    fuzz::Require(gs == base.State, "a refused saved game changed the state (" + why + ")");
    fuzz::Require(decoded.SameState(base.World), "a refused saved game changed the zones (" + why + ")");
  } else {
    // What was accepted saves and reads back as the same game, byte for byte.
    const std::vector<uint8_t> saved = EncodeSavedGame(gs, decoded);
    TGameState gs2 = base.State;
    fuzz::CopyZones(again, base.World);
    fuzz::Require(DecodeSavedGame(saved, gs2, again), "an accepted game, saved again, is refused");
    fuzz::Require(gs2 == gs, "an accepted game reads back as another state");
    fuzz::Require(again.SameState(decoded), "an accepted game reads back with other zones");
    fuzz::Require(EncodeSavedGame(gs2, again) == saved, "a saved game does not save the same twice");
  }

  // The same bytes as a file through LoadGame: the same verdict, the game's own message.
  const std::string path = fuzz::WriteInput("GAME.VXG", data, size);
  THeadlessView view;
  TGameState gs3 = base.State;
  const bool loadedOk = LoadGame(path, gs3, loaded, view);
  fuzz::Require(loadedOk == accepted, "LoadGame and DecodeSavedGame disagree");
  if (loadedOk) {
    fuzz::Require(view.Messages.empty(), "a load that worked showed a message");
    fuzz::Require(gs3 == gs && loaded.SameState(decoded), "LoadGame read another game than DecodeSavedGame");
  } else {
    fuzz::Require(fuzz::Texts(view) == std::vector<std::string>{"Load data failed!"},
                  "a refused load did not say \"Load data failed!\" once");
    fuzz::Require(gs3 == base.State && loaded.SameState(base.World), "a refused load changed the game");
  }
  if (accepted) {
    fuzz::CopyZones(decoded, base.World);
    fuzz::CopyZones(loaded, base.World);
  }
  return 0;
}
