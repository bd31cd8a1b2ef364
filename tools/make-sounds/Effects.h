// SPDX-License-Identifier: GPL-3.0-or-later
// The eight sound effects of the game, each made from its own fixed seed.
#pragma once

#include <string>
#include <vector>

#include "SoundBuffer.h"

namespace vexor {

// Every effect is made at this rate: plenty for short effects, and small files.
constexpr int EffectRate = 22050;

struct TEffect {
  std::string FileName;
  TSoundBuffer (*Make)();
};

// GOODMOV, CONQUER, BLAST, AAFIRE, BOMB, BOMBARD, EXPLOSIO and DRUM, finished (faded and
// normalised) and ready to be written.
const std::vector<TEffect>& Effects();

}  // namespace vexor
