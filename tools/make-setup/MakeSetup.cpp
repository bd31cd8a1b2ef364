// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the standard setup file from the built-in world: for every zone the counts of its
// unit text, for every land zone its holder, value and installations.
#include <cstdio>

#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SetupFile.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: make-setup OUT.VXS\n", stderr);
    return 2;
  }
  const vexor::TWorld world;
  if (!vexor::WriteFileAtomically(argv[1], vexor::EncodeSetupFile(world))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
