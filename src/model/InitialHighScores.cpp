// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's starting point on a fresh installation: every place open, score 0.
#include "model/TextHolders.h"

namespace vexor {

const TStringHolder& InitialHighScores() {
  static const TStringHolder holder{std::vector<std::string>(HighScoreLineCount, "0;1/1/1995;Open")};
  return holder;
}

}  // namespace vexor
