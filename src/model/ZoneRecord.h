// SPDX-License-Identifier: GPL-3.0-or-later
// What a zone holds of a game, as plain data: the units of every zone, the holder, value
// and installations of a land zone, the port mark of a sea zone. The zone classes carry
// these records beside the world's fixed data (name, place, neighbours), and a position
// (model/Position.h) holds a copy of all of them.
#pragma once

#include <array>
#include <cstdint>

#include "model/Nations.h"

namespace vexor {

using TUnitArray = std::array<int16_t, UnitTypeCount>;
using TUnitCounts = std::array<TUnitArray, NationRowCount>;

struct TZoneRecord {
  bool BombedThisTurn = false;
  TUnitCounts UnitCounts{};
  TUnitArray ActiveUnits{};
  TUnitArray ReserveUnits{};
  TUnitArray ActiveMovesUsed{};
  TUnitArray ReserveMovesUsed{};
  bool BombardedThisTurn = false;
  bool operator==(const TZoneRecord&) const = default;
};

struct TLandRecord {
  uint8_t Value = 0;
  uint8_t OriginalValue = 0;
  uint8_t Factories = 0;
  uint8_t AAGuns = 0;
  uint8_t AirStrips = 0;
  TNation Nation = nCanada;
  TNation NationOriginal = nCanada;
  bool Capital = false;
  uint8_t FactoriesUsed = 0;
  int16_t BombDamage = 0;
  bool operator==(const TLandRecord&) const = default;
};

struct TSeaRecord {
  bool IsPort = false;  // the port chosen for the landing under way
  bool operator==(const TSeaRecord&) const = default;
};

// One zone in a position: its units, and the land or the sea part (the other stays as
// it is made).
struct TZoneState {
  TZoneRecord Units;
  TLandRecord Land;
  TSeaRecord Sea;
  bool operator==(const TZoneState&) const = default;
};

}  // namespace vexor
