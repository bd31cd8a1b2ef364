// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Position.h"

#include "model/World.h"

namespace vexor {

TPosition PositionOf(const TPlayState& state, const TWorld& world) {
  TPosition p;
  p.State = state;
  for (int i = 0; i < world.Count(); ++i) p.Zones[static_cast<size_t>(i)] = world.Tile(i).State();
  return p;
}

void SetPosition(const TPosition& position, TPlayState& state, TWorld& world) {
  state = position.State;
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).SetState(position.Zones[static_cast<size_t>(i)]);
}

}  // namespace vexor
