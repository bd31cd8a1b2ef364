// SPDX-License-Identifier: GPL-3.0-or-later
// A standard MIDI file of format 1: one header chunk and the tracks played together.
#pragma once

#include <string>
#include <vector>

#include "MidiTrack.h"

namespace vexor {

std::string EncodeMidiFile(const std::vector<TMidiTrack>& tracks, int ticksPerQuarter);

}  // namespace vexor
