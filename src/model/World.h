// SPDX-License-Identifier: GPL-3.0-or-later
// The 114 zones of a game in canonical order, built from the world data.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vexor {

// Declared only: the many files that reach the zones through the world without reading
// one need not be rebuilt when the zone classes change.
class TTileListener;
class TVexorTile;
class TVexorTileBase;

class TWorld {
 public:
  TWorld();  // every zone with the values it has when the main window has just been created
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  int Count() const { return static_cast<int>(Tiles.size()); }
  TVexorTileBase& Tile(int index) { return *Tiles[index]; }
  const TVexorTileBase& Tile(int index) const { return *Tiles[index]; }
  TVexorTileBase* Find(const std::string& code);
  const TVexorTileBase* Find(const std::string& code) const;
  int IndexOf(const std::string& code) const;  // NoZone if no zone has that code

  // Zones reachable from a zone: the indices its neighbour list names, in list order,
  // repeats kept, codes that match no zone left out.
  const std::vector<int>& Neighbours(int index) const { return NeighbourIndex[index]; }

  void SetListener(TTileListener* listener);
  TTileListener* Listener() const { return ListenerPtr; }

  // Clears every zone's counts and sets them again from its unit text.
  void ResetUnitsFromText();
  // Restores the land zones' holders, values and installations from the world data, with
  // the original value equal to the value.
  void ResetLandFromWorldData();

  // True when every zone's saved-game record is the same as in the other world.
  bool SameState(const TWorld& other) const;

  // The zone at index if it is a land zone, else null.
  TVexorTile* LandAt(int index);
  const TVexorTile* LandAt(int index) const;
  template <typename F>
  void ForEachLand(F&& f) {
    for (int i = 0; i < Count(); ++i)
      if (TVexorTile* land = LandAt(i)) f(*land);
  }
  template <typename F>
  void ForEachLand(F&& f) const {
    for (int i = 0; i < Count(); ++i)
      if (const TVexorTile* land = LandAt(i)) f(*land);
  }

 private:
  std::vector<std::unique_ptr<TVexorTileBase>> Tiles;
  std::vector<std::vector<int>> NeighbourIndex;
  TTileListener* ListenerPtr = nullptr;
};

}  // namespace vexor
