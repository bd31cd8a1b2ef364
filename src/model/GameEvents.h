// SPDX-License-Identifier: GPL-3.0-or-later
// The new-turn events by number, as the game state records them: CurrentEvent holds one,
// Events has bit n set once event n has occurred.
#pragma once

#include <cstdint>

namespace vexor {

enum TEvent : uint8_t {
  evNone = 0,
  evFallOfFrance = 1,
  evVichyGovernment = 2,  // no event of its own: a Vichy government is in place
  evGreenland = 3,        // the events that hand a zone over run from here ...
  evIceland = 4,
  evIraq = 5,
  evSpain = 6,
  evScandinavia = 7,  // ... to here
  evKamikaze = 8,     // Japan may use the Kamikaze command from now on
  evOpeningOfWar = 9,
  evBritishMoraleLow = 10,
  evSovietPatrioticWar = 11,
  evSovietRevolution = 12,  // also: the USSR may no longer attack neutral powers
  evAtomicDiscovery = 13,
  evGermanFighters = 14,
  evGermanBomberRange = 15,
  evRocketAttacks = 16,
  evAntiConvoy = 17,  // Allied blockade losses doubled this game turn
  evBalkans = 18,
  evItalianBonus = 19,
  evAlliedBombing = 20,  // Allied strategic bombing does double damage this game turn
  evGermanDoubleShifts = 21,
  evFrenchBoom = 22,
  evFrenchColonies = 23,  // France's zones count twice this game turn
  evSovietBroadcast = 24,
  evRussianWinter = 25,
  evUSCodeBreaking = 26,
};

constexpr int EventCount = 27;  // numbers 0..26

}  // namespace vexor
