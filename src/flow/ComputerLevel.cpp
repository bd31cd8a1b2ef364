// SPDX-License-Identifier: GPL-3.0-or-later
// The levels a player can choose.
#include "flow/ComputerLevel.h"

#include <array>

#include "model/TranslateMarker.h"

namespace vexor {

std::span<const TComputerLevelChoice> ComputerLevelChoices() {
  // A new level is one more line here (and its value in the enum).
  static constexpr std::array choices = {
      //: how strongly a computer player plays
      TComputerLevelChoice{TComputerLevel::Standard, QT_TRANSLATE_NOOP("ComputerLevels", "Standard")},
      //: how strongly a computer player plays: the stronger level
      TComputerLevelChoice{TComputerLevel::Hard, QT_TRANSLATE_NOOP("ComputerLevels", "Hard")},
      //: how strongly a computer player plays: the strongest level, which looks ahead over many possible futures
      TComputerLevelChoice{TComputerLevel::Expert, QT_TRANSLATE_NOOP("ComputerLevels", "Expert")},
  };
  return choices;
}

TComputerLevel ComputerLevelOfNumber(int number) {
  for (const TComputerLevelChoice& choice : ComputerLevelChoices())
    if (static_cast<int>(choice.Level) == number) return choice.Level;
  return TComputerLevel::Standard;
}

}  // namespace vexor
