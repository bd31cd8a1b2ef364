// SPDX-License-Identifier: GPL-3.0-or-later
// The zones of the map: land zones and sea zones with their unit stacks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ByteStream.h"
#include "model/GameState.h"
#include "model/Nations.h"
#include "model/TileListener.h"
#include "model/ZoneRecord.h"

namespace vexor {

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TRect&) const = default;
};

// Raised by the Units text parser for a count that is not a decimal number.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& text) : std::runtime_error("'" + text + "' is not a valid integer value") {}
};

class TVexorTile;
class TVexorSeaTile;

// A zone: the world's fixed data about it and its game record (TZoneRecord).
class TVexorTileBase : public TZoneRecord {
 public:
  virtual ~TVexorTileBase() = default;

  // World data: set once when the world is built.
  std::string ComponentName;
  std::string Code;
  TRect Bounds;
  int Index = NoZone;  // position in the canonical zone order

  // Set with the world or from a setup file. The record's fields are written directly
  // without notice; the setters below notify.
  std::string TileName;  // empty for sea zones
  std::string Units;     // starting units as text
  std::string Adjacent;  // codes of the zones reachable from here, ";"-separated

  bool IsLand() const { return !TileName.empty(); }
  TVexorTile* AsLand();
  const TVexorTile* AsLand() const;
  TVexorSeaTile* AsSea();
  const TVexorSeaTile* AsSea() const;

  void SetTileName(const std::string& name);
  // Stores the text and sets the counts it names; see the parser for the format.
  void SetUnits(const std::string& text);
  void SetAdjacent(const std::string& text);
  const std::vector<std::string>& AdjacentCodes() const { return AdjacentList; }
  bool IsAdjacent(const TVexorTileBase& target) const;

  virtual void ResetForTurn(TNation current);
  virtual void SaveState(TByteWriter& w) const;
  virtual void LoadState(TByteReader& r);

  void Changed() const;
  TTileListener* Listener = nullptr;

  // Unit queries that need no game state.
  bool HasActive(int mask) const;
  bool HasReserve(int mask) const;
  bool HasOwn(int mask) const { return HasActive(mask) || HasReserve(mask); }
  int16_t Count(TNation nation, TUnitType type) const { return UnitCounts[nation][type]; }

 protected:
  TVexorTileBase() = default;
  std::vector<std::string> AdjacentList;
};

class TVexorTile : public TVexorTileBase, public TLandRecord {
 public:
  std::string Port;

  void SetValue(uint8_t v);
  void SetFactories(uint8_t v);
  void SetAAGuns(uint8_t v);
  void SetAirStrips(uint8_t v);
  void SetNation(TNation n);

  void ResetForTurn(TNation current) override;
  void SaveState(TByteWriter& w) const override;
  void LoadState(TByteReader& r) override;

  static constexpr size_t RecordSize = 228;
};

class TVexorSeaTile : public TVexorTileBase, public TSeaRecord {
 public:
  uint8_t EdgeLeft = 0, EdgeTop = 0, EdgeRight = 100, EdgeBottom = 100;

  void ResetForTurn(TNation current) override;

  static constexpr size_t RecordSize = 218;
};

}  // namespace vexor
