// SPDX-License-Identifier: GPL-3.0-or-later
// make-sounds: writes the game's eight wave files into a folder (the shipped ones: data/).
#include <cstdio>
#include <fstream>
#include <string>

#include "Effects.h"
#include "WaveFile.h"

// Makes the effects one at a time, encodes each as 16-bit PCM and writes it into the given folder,
// stopping at the first failure with the earlier files left in place.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: make-sounds OUTDIR\n", stderr);
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  for (const vexor::TEffect& effect : vexor::Effects()) {
    const std::string bytes = vexor::EncodeWaveFile(effect.Make().ToPcm16(), vexor::EffectRate);
    std::ofstream out(dir + effect.FileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed through the write, so this test catches it too.
    if (!out) {
      std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), effect.FileName.c_str());
      return 1;
    }
  }
  return 0;
}
