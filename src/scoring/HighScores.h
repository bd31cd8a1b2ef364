// The high-score gallery: the ten best scores of each alliance and each nation's best.
#pragma once

#include <string>
#include <vector>

#include "model/GameView.h"
#include "model/Nations.h"

namespace vexor {

class THighScores {
 public:
  // The three lists as the gallery shows them: 10 Allied lines, 10 Axis lines, 7 national
  // bests, each "score;date;name".
  std::vector<std::string> Allies, Axis, Nation;
};

}  // namespace vexor
