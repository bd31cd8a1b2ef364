// The strategy rules that bend the computer's choice of land targets nation by nation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Nations.h"
#include "model/VexorTile.h"

namespace vexor {

struct TRule {
  TNation Nation = nCanada;
  TVexorTileBase* Zone = nullptr;
  double Factor = 1.0;
  int16_t Add = 0;
  uint8_t Kind = 0;
  std::string ZoneName;
};

}  // namespace vexor
