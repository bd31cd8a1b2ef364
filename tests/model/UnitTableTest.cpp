// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/UnitTable.h"

namespace vexor {
namespace {

// Checks the lookups that depend on the state of the game: unit cost, strength and movement, the
// side a nation is on and who may attack neutrals. Turn builds that state in two separate parts.
// The current event drives the cost cases, while events recorded with AddEvent drive the strength
// and movement cases, so an event put in the wrong part would not test what it should.
TGameState Turn(TNation current, uint8_t currentEvent = 0, std::initializer_list<int> events = {}) {
  TGameState gs;
  gs.CurrentNation = current;
  gs.CurrentEvent = currentEvent;
  for (int e : events) gs.AddEvent(e);
  return gs;
}

struct TCostCase {
  TNation Nation;
  // Goes into CurrentEvent; no recorded events are set for the cost cases.
  uint8_t Event;
  TUnitType Type;
  int Cost;
};

// Halving drops the fraction, so the Soviet bomber at 15 costs 7 under event 11, and event 12
// triples it to 45.
TEST(UnitTable, CostModifiersInTheirOrder) {
  const TCostCase cases[] = {
      {nUSA, 0, utInfantry, 2},          {nNaziGermany, 0, utFighter, 5},
      {nNaziGermany, 0, utSubmarine, 5}, {nUSA, 0, utFighter, 6},
      {nUSSR, 0, utBomber, 15},          {nUSSR, 11, utBomber, 7},  // halved after the nation rule
      {nUSSR, 12, utBomber, 45},         {nUSSR, 11, utInfantry, 1},
      {nJapanOld, 0, utTransport, 3},    {nUK, 10, utDestroyer, 6},
      {nUK, 10, utBattleship, 30},       {nFrance, 10, utDestroyer, 3},  // event 10 is British only
      {nUSA, 11, utBomber, 10},          {nUSSR, 11, utTransport, 2},
  };
  for (const auto& c : cases) {
    const TGameState gs = Turn(c.Nation, c.Event);
    EXPECT_EQ(UnitCost(gs, c.Type), c.Cost)
        << "nation " << int(c.Nation) << " event " << int(c.Event) << " type " << int(c.Type);
  }
}

TEST(UnitTable, NoCostBelowOne) {
  // Runs through the nations and unit types with no event and with the three events that change
  // costs. Whole-number halving would otherwise turn a cost of 1 into 0.
  for (int n = 0; n < NationCount; ++n)
    for (uint8_t e : {uint8_t{0}, uint8_t{10}, uint8_t{11}, uint8_t{12}})
      for (int t = 0; t < UnitTypeCount; ++t) EXPECT_GE(UnitCost(Turn(TNation(n), e), t), 1);
}

TEST(UnitTable, StrengthsFollowTheCurrentNationNotTheOwner) {
  // After German fighter improvements, fighters are valued 55/70 in Germany's turn only.
  const TGameState german = Turn(nNaziGermany, 0, {14});
  EXPECT_EQ(UnitStrAttack(german, utFighter), 55);
  EXPECT_EQ(UnitStrDefense(german, utFighter), 70);
  EXPECT_EQ(UnitMovement(german, utFighter), 5);
  // The same recorded event as above with another nation to move, so only the current nation can
  // explain the lower values.
  const TGameState allied = Turn(nUK, 0, {14});
  EXPECT_EQ(UnitStrDefense(allied, utFighter), 60);
  EXPECT_EQ(UnitMovement(allied, utFighter), 4);
  EXPECT_EQ(UnitMovement(Turn(nNaziGermany, 0, {15}), utBomber), 7);
  EXPECT_EQ(UnitMovement(Turn(nNaziGermany), utBomber), 6);
}

TEST(UnitTable, UsCodeBreakingLiftsSeaUnitsOnly) {
  const TGameState gs = Turn(nUSA, 0, {26});
  // 2 + 10 = 12; the last line of this test shows the plain 2 in a British turn with the same
  // event.
  EXPECT_EQ(UnitStrAttack(gs, utTransport), 12);
  EXPECT_EQ(UnitStrDefense(gs, utTransport), 20);
  EXPECT_EQ(UnitStrAttack(gs, utFighter), 45);
  EXPECT_EQ(UnitStrDefense(gs, utInfantry), 30);
  EXPECT_EQ(UnitStrAttack(Turn(nUK, 0, {26}), utTransport), 2);
}

TEST(UnitTable, BadTypesRaiseWithTheLookupsName) {
  const TGameState gs;
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const EInvalidUnit& e) {
      return std::string(e.what());
    }
    // Returned when nothing was thrown, so a lookup that accepts a bad type fails the comparison
    // with a readable text.
    return std::string("no exception");
  };
  EXPECT_EQ(message([&] { UnitClass(9); }), "UnitClass");
  EXPECT_EQ(message([&] { UnitCost(gs, 9); }), "UnitCost");
  EXPECT_EQ(message([&] { UnitStrAttack(gs, -1); }), "UnitStrAttack");
  EXPECT_EQ(message([&] { UnitStrDefense(gs, 12); }), "UnitStrDefense");
  // A fighter is a valid type but has no size, so UnitSize raises for it too.
  EXPECT_EQ(message([&] { UnitSize(utFighter); }), "UnitSize");
  // UnitMovement is the exception among these lookups: an unknown type gives 2 and raises nothing.
  EXPECT_EQ(UnitMovement(gs, 42), 2);
  EXPECT_EQ(UnitSize(utArmor), 2);
}

TEST(NationSide, AlliancesAndFreeForAll) {
  TGameState gs;
  EXPECT_EQ(NationSide(gs, nUSSR, false), sideAllies);
  EXPECT_EQ(NationSide(gs, nItaly, false), sideAxis);
  EXPECT_EQ(NationSide(gs, nCanada, false), sideNeutral);
  gs.FreeForAll = true;
  EXPECT_EQ(NationSide(gs, nCanada, false), 11);
  // With the last argument true, Canada stays neutral even in a free-for-all, where it otherwise
  // gets a side of its own.
  EXPECT_EQ(NationSide(gs, nCanada, true), sideNeutral);
  EXPECT_NE(NationSide(gs, nUSA, false), NationSide(gs, nUK, false));
  EXPECT_EQ(NationSide(gs, nUK, false), 5);
}

TEST(NationSide, WhoMayAttackNeutrals) {
  TGameState gs;
  EXPECT_FALSE(CanAttackNeutrals(gs, nUSA));
  EXPECT_FALSE(CanAttackNeutrals(gs, nFrance));
  EXPECT_TRUE(CanAttackNeutrals(gs, nJapanOld));
  EXPECT_TRUE(CanAttackNeutrals(gs, nUSSR));
  gs.AddEvent(evSovietRevolution);
  // The recorded revolution takes away the Soviet right; free-for-all then overrides the rule,
  // even for the USA.
  EXPECT_FALSE(CanAttackNeutrals(gs, nUSSR));
  gs.FreeForAll = true;
  EXPECT_TRUE(CanAttackNeutrals(gs, nUSA));
}

TEST(SideColor, PlainRgb) {
  EXPECT_EQ(SideColor(sideAllies), (TRgb{0, 0, 255}));
  EXPECT_EQ(SideColor(sideAxis), (TRgb{255, 0, 0}));
  EXPECT_EQ(SideColor(sideNeutral), (TRgb{128, 128, 128}));
}

}  // namespace
}  // namespace vexor
