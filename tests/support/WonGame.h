// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game that ends in an Axis victory as soon as it is loaded, for the gallery's tests.
#pragma once

#include <string>

#include "model/GameState.h"
#include "model/VexorTile.h"
#include "model/World.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor::test {

// Germany's turn of game turn 5, whose record gives the Axis 130, with Germany's stacks as its
// turn left them so that loading resumes the turn. False when the file cannot be written.
inline bool WriteAxisVictoryGame(const std::string& path) {
  TGameState gs;
  TWorld world;
  gs.Turn = 5;
  gs.ValueHistory.assign(5, {0, 0, 0, 0, 0, 0, 0});
  gs.ValueHistory.back() = {0, 0, 0, 0, 100, 20, 10};
  gs.ProductionHistory.assign(5, {0, 0, 0, 0, 0, 0, 0});
  for (TNationState& n : gs.Nations) n.ProductionFactor = 1.0;
  for (int i = 0; i < world.Count(); ++i) world.Tile(i).ActiveUnits = world.Tile(i).UnitCounts[nNaziGermany];
  return WriteFileAtomically(path, EncodeSavedGame(gs, world));
}

}  // namespace vexor::test
