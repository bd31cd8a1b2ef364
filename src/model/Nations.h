// SPDX-License-Identifier: GPL-3.0-or-later
// Nations, sides, unit types and classes: the fixed vocabulary of the game.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vexor {

enum TNation : uint8_t {
  nUSA = 0,
  nUK = 1,
  nFrance = 2,
  nUSSR = 3,
  nNaziGermany = 4,
  nJapanOld = 5,
  nItaly = 6,
  nCanada = 7,  // every neutral power
};

constexpr int NationCount = 7;     // playing nations 0..6
constexpr int NationRowCount = 8;  // unit rows in a zone: 0..6 and the neutral row 7

using TSide = int;
constexpr TSide sideAllies = 0;
constexpr TSide sideAxis = 1;
constexpr TSide sideNeutral = 2;
constexpr TSide sideFreeForAllBase = 4;  // side of nation n in Free-For-All mode: 4 + n

enum TUnitType : uint8_t {
  utInfantry = 0,
  utArmor = 1,
  utFighter = 2,
  utBomber = 3,
  utTransport = 4,
  utCarrier = 5,
  utDestroyer = 6,
  utSubmarine = 7,
  utBattleship = 8,
};
constexpr int UnitTypeCount = 9;

enum TUnitClass : uint8_t { ucLand = 0, ucAir = 1, ucSea = 2 };

// Class masks: a set of unit classes in bits.
constexpr int cmLand = 1;
constexpr int cmAir = 2;
constexpr int cmSea = 4;
constexpr int cmAll = 7;
constexpr int ClassBit(TUnitClass c) { return 1 << c; }
// The class of a type known to be in range (UnitClass checks the range).
constexpr TUnitClass ClassOfType(int type) { return type <= utArmor ? ucLand : type <= utBomber ? ucAir : ucSea; }

// The order of play within a game turn: step 1 is Germany, step 7 the USA.
constexpr std::array<TNation, 7> PlayOrder = {nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK, nUSA};
TNation NationOfStep(int turnStep);  // 1..7
int StepOfNation(TNation nation);    // 1..7, 0 for the neutral powers

// Raised by a unit-table lookup given a type out of range; what() names the lookup.
class EInvalidUnit : public std::runtime_error {
 public:
  explicit EInvalidUnit(const std::string& lookup) : std::runtime_error(lookup) {}
};

struct TRgb {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRgb&) const = default;
};
TRgb SideColor(TSide side);

// Codes of the zone unit texts: "USA" .. "IT"; any other word is neutral.
const char* NationCode(TNation nation);
TNation NationFromCode(const std::string& word);
const char* UnitCode(TUnitType type);
bool UnitTypeFromCode(const std::string& word, TUnitType& type);

}  // namespace vexor
