// SPDX-License-Identifier: GPL-3.0-or-later
// The little notation the march is written in. Notes: a pitch such as F4, Bb4 or C#5 (octave
// 4 holds middle C) or R for a rest, then a length: w h q e s (whole to sixteenth), a dot
// adding half; ">" before a note accents it. Chords: one symbol a beat, such as F, C7, Bb,
// Gm or "-" for none. "|" marks a bar line and is checked against the bar's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

struct TNote {
  int Key = -1;  // MIDI key, -1 for a rest
  uint32_t Ticks = 0;
  bool Accent = false;
};

struct TChord {
  int Root = -1;           // pitch class 0..11, -1 for no chord
  std::vector<int> Tones;  // pitch classes, root first, then third, fifth and seventh
};

// Throws std::invalid_argument on a token it cannot read or a bar of the wrong length.
std::vector<TNote> ParseNotes(const std::string& text, uint32_t ticksPerQuarter, uint32_t barTicks);
std::vector<TChord> ParseChords(const std::string& text, int beatsPerBar);

}  // namespace vexor
