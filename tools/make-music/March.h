// SPDX-License-Identifier: GPL-3.0-or-later
// "Dodivo", the game's background music: an original military march in 2/4 for a small
// band (trumpet, piccolo, clarinet, trombone, horns, tuba, snare and bass drum, cymbal).
#pragma once

#include <vector>

#include "MidiTrack.h"

namespace vexor {

constexpr int MarchTicksPerQuarter = 480;

// The conductor's track (tempo, metre, keys) first, then one track an instrument.
std::vector<TMidiTrack> ComposeDodivo();

}  // namespace vexor
