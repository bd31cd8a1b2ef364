// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a private scratch folder, input files in it, and a loud stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drivers/HeadlessView.h"
#include "model/Position.h"
#include "model/World.h"

namespace vexor::fuzz {

// A folder of this process's own, made on first use and removed at exit, ending in "/".
const std::string& ScratchFolder();
// Writes the input to the named file in the scratch folder and returns its path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);
// Removes every file of the scratch folder (what a run left there).
void ClearScratchFolder();

// A property of the reader does not hold: prints why and aborts, which libFuzzer reports
// as a crash and keeps the input.
[[noreturn]] void Fail(const std::string& why);
// Puts the zones of from into to, as a load would leave them (no notices).
inline void CopyZones(TWorld& to, const TWorld& from) {
  TPlayState state;
  SetPosition(PositionOf(state, from), state, to);
}

inline void Require(bool holds, const std::string& why) {
  if (!holds) Fail(why);
}

// The texts of the messages a view has shown, in order.
std::vector<std::string> Texts(const THeadlessView& view);

}  // namespace vexor::fuzz
