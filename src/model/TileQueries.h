// SPDX-License-Identifier: GPL-3.0-or-later
// Questions the rules and the computer player ask of a zone and of the whole world in the
// current nation's turn.
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"
#include "model/VexorTile.h"
#include "model/World.h"

namespace vexor {

// Unit counts are 16-bit: no nation's count of a type in a zone grows past this.
constexpr int MaxUnitCount = 32767;
// How many more units of the type the nation may have in the zone (0 at the limit).
int UnitRoom(const TVexorTileBase& zone, TNation nation, int type);

bool HasEnemy(const TGameState& gs, const TVexorTileBase& zone, int mask);
int ActiveMovesLeft(const TGameState& gs, const TVexorTileBase& zone);
int ReserveMovesLeft(const TGameState& gs, const TVexorTileBase& zone);
int TransportSpace(const TGameState& gs, const TVexorTileBase& zone);
int CarrierSpace(const TGameState& gs, const TVexorTileBase& zone);
int AirfieldSpace(const TGameState& gs, const TVexorTile& zone);
bool CanBomb(const TGameState& gs, const TVexorTileBase& zone);
// A neutral land zone that the current nation may not attack.
bool NeutralOffLimits(const TGameState& gs, const TVexorTileBase& zone);
// A land zone held by the other side than the current nation's (neutral zones included).
bool EnemyZone(const TGameState& gs, const TVexorTileBase& zone);

// The first land zone in zone order that was a capital of the nation at the start.
const TVexorTile* CapitalZone(const TWorld& world, TNation nation);
TVexorTile* CapitalZone(TWorld& world, TNation nation);
int16_t HeldValue(const TWorld& world, TNation nation);

using TSideTotals = std::array<std::array<int, UnitTypeCount>, 3>;
// Adds the nations' rows into the three alliance rows, Free-For-All ignored.
TSideTotals SumBySide(const TGameState& gs, const std::array<std::array<int, UnitTypeCount>, NationCount>& counts);

}  // namespace vexor
