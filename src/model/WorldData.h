// SPDX-License-Identifier: GPL-3.0-or-later
// The starting world as published values: 114 zones in creation order and the pictures
// drawn under them.
#pragma once

#include <array>
#include <cstdint>

#include "model/Nations.h"

namespace vexor {

struct TRectData {
  int Left, Top, Width, Height;
};

struct TZoneData {
  const char* Component;
  const char* Code;
  const char* TileName;  // empty for sea zones
  TRectData Rect;
  bool Land;
  TNation Nation;  // also the starting owner; land zones only
  uint8_t Value, Factories, AAGuns, AirStrips;
  bool Capital;
  const char* Port;
  const char* Adjacent;
  const char* Units;
  uint8_t EdgeLeft, EdgeTop, EdgeRight, EdgeBottom;  // sea zones only
};

constexpr int ZoneCount = 114;
constexpr int LandZoneCount = 61;
constexpr int SeaZoneCount = 53;
extern const std::array<TZoneData, ZoneCount> WorldZones;

struct TMapPictureData {
  const char* Name;
  bool OliveShape;  // a filled olive rectangle rather than a picture
  TRectData Rect;
  int CreatedAfterZone;  // -1: before zone 0; it lies above every zone up to this one
};
extern const std::array<TMapPictureData, 18> MapPictures;

constexpr int MapWidth = 2650;
constexpr int MapHeight = 1200;
// The hidden atomic-blast panel and its animation, placed after the last zone.
constexpr TRectData AtomicPanelRect = {8, 144, 97, 81};
constexpr TRectData AtomicAnimationRect = {24, 16, 48, 48};

}  // namespace vexor
