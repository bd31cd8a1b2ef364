// SPDX-License-Identifier: GPL-3.0-or-later
// The MThd header followed by every track's MTrk chunk.
#include "MidiFile.h"

namespace vexor {

namespace {

void Put16(std::string& out, int v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

}  // namespace

std::string EncodeMidiFile(const std::vector<TMidiTrack>& tracks, int ticksPerQuarter) {
  std::string out = "MThd";
  out += std::string{0, 0, 0, 6};
  Put16(out, 1);  // format 1: tracks that play at the same time
  Put16(out, static_cast<int>(tracks.size()));
  Put16(out, ticksPerQuarter);
  for (const TMidiTrack& track : tracks) out += track.Encode();
  return out;
}

}  // namespace vexor
