// SPDX-License-Identifier: GPL-3.0-or-later
// make-music: writes the game's march, the standard MIDI file DODIVO.MID.
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "March.h"
#include "MidiFile.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: make-music OUT.MID\n", stderr);
    return 2;
  }
  try {
    const std::string bytes = vexor::EncodeMidiFile(vexor::ComposeDodivo(), vexor::MarchTicksPerQuarter);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    // A mistake in the score: a bad note or a bar of the wrong length.
    std::fprintf(stderr, "make-music: %s\n", e.what());
    return 1;
  }
  return 0;
}
