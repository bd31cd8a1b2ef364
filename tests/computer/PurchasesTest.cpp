// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's purchases: the transport shortfall, units bought at drawn factories and
// placed in the zone or its port, and the factories built with what is left.
#include <gtest/gtest.h>

#include <functional>

#include "computer/AirFixture.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

// The first seed from 1 on whose generator passes the test.
uint64_t SeedWhere(const std::function<bool(TRandom&)>& test) {
  // The search has no upper limit, so a condition that no seed meets would loop for ever. Each
  // seed gets a fresh generator, so the test sees the same draws as code run right after
  // Game.Rng.Seed(seed).
  for (uint64_t seed = 1;; ++seed) {
    TRandom r(seed);
    if (test(r)) return seed;
  }
}

// A German turn on a board where every land zone is neutral and has no factories.
class Purchases : public TAirFixture {
 protected:
  void SetUp() override { Board(); }
  // Table-driven tests call this again for each case, so that no units, factories or spent money
  // carry over. The treasury then stands at 100. Seed the generator after this call, so the first
  // seeded draw belongs to the code under test.
  void Board() {
    StartTurn(nNaziGermany);
    ClearLand();
  }
  // Returns the zone so a caller can also set its Value. The counts are stored as bytes: an
  // argument above 255 would wrap.
  TVexorTile& Factory(const std::string& code, int factories, int used = 0) {
    TVexorTile& zone = L(code);
    zone.Nation = nNaziGermany;
    zone.Factories = static_cast<uint8_t>(factories);
    zone.FactoriesUsed = static_cast<uint8_t>(used);
    return zone;
  }
  int OwnTotal(const std::string& code) {
    int sum = 0;
    for (int t = 0; t < UnitTypeCount; ++t) sum += Own(code, static_cast<TUnitType>(t));
    return sum;
  }
  // Covers only units standing in this one zone. A ship bought at its factory is placed in the
  // port and is not part of this sum.
  double CostOf(const std::string& code) {
    double sum = 0;
    for (int t = 0; t < UnitTypeCount; ++t) sum += Own(code, static_cast<TUnitType>(t)) * UnitCost(Game.State, t);
    return sum;
  }
};

TEST_F(Purchases, TreasuriesTooSmallOrWithoutFreeFactories) {
  struct TCase {
    const char* Name;
    double Resources;
    int Factories, Used;
    double Left;
    int NewFactories;  // built in Germany
  };
  // A factory costs 8 and is built only while the treasury is above 8. So 16.5 goes to 8.5 and
  // then 0.5, giving two factories, and 30 goes to 22, 14 and 6, giving three.
  const TCase cases[] = {
      {"half a resource buys nothing", 0.5, 3, 0, 0.5, 0},
      {"one resource buys nothing (infantry costs 2)", 1.0, 3, 0, 1.0, 0},
      {"30 and no free factory: three factories", 30.0, 2, 2, 6.0, 3},
      {"exactly 8 builds no factory", 8.0, 2, 2, 8.0, 0},
      {"16.5: two factories", 16.5, 2, 2, 0.5, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    // Germany is owned but has no factories, so it cannot buy units, yet it can still receive new
    // factories.
    L("GER").Nation = nNaziGermany;
    Factory("POL", c.Factories, c.Used);
    Game.Current().Resources = c.Resources;
    Computer.BuyUnits();
    EXPECT_EQ(OwnTotal("POL"), 0);
    EXPECT_NEAR(Resources(), c.Left, 1e-9);
    EXPECT_EQ(L("GER").Factories, c.NewFactories);  // Germany (24) is worth more than Poland
    EXPECT_EQ(L("POL").Factories, c.Factories);
  }
}

TEST_F(Purchases, FactoriesGoToTheFirstMostValuableZone) {
  struct TCase {
    const char* Name;
    int PolandValue;
    int GermanyValue;
    const char* Built;  // "" for nowhere
  };
  const TCase cases[] = {
      {"the higher value", 30, 24, "POL"},
      {"equal values: the first in zone order", 24, 24, "GER"},
      {"nothing of value: no factory", 0, 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    // With no factories in either zone no unit can be bought, so the whole treasury of 12 is there
    // for factories. One is built, and the 4 left is too little for a second.
    Factory("POL", 0).Value = static_cast<uint8_t>(c.PolandValue);
    Factory("GER", 0).Value = static_cast<uint8_t>(c.GermanyValue);
    Game.Current().Resources = 12.0;
    Computer.BuyUnits();
    EXPECT_EQ(L("POL").Factories, std::string(c.Built) == "POL" ? 1 : 0);
    EXPECT_EQ(L("GER").Factories, std::string(c.Built) == "GER" ? 1 : 0);
    EXPECT_NEAR(Resources(), *c.Built ? 4.0 : 12.0, 1e-9);
  }
}

TEST_F(Purchases, AZoneBuildsAsManyUnitsAsItHasFreeFactories) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Board();
    Game.Rng.Seed(seed);
    // Three of the four factories are free, hence three units. The value must be above zero, or
    // the money left over would build no factories here.
    Factory("POL", 4, 1).Value = 4;  // inland: land and air units only
    Computer.BuyUnits();
    EXPECT_EQ(L("POL").FactoriesUsed, 4);
    EXPECT_EQ(OwnTotal("POL"), 3);
    // Relies on the order of the unit types: the ships run from utTransport to the end.
    for (int t = utTransport; t < UnitTypeCount; ++t) {
      EXPECT_EQ(Own("POL", static_cast<TUnitType>(t)), 0);
    }
    ExpectStacksMatchCounts();
    // What the units did not take went into factories, with at most 8 left over.
    const double left = 100.0 - CostOf("POL") - 8.0 * (L("POL").Factories - 4);
    // For example, units costing 30 leave 70, which pays for eight factories and leaves 6.
    EXPECT_NEAR(Resources(), left, 1e-9);
    // Building stops at 8 or less and never starts from exactly 8, so what is left lies above 0
    // and at most at 8.
    EXPECT_GT(Resources(), 0.0);
    EXPECT_LE(Resources(), 8.0);
  }
}

TEST_F(Purchases, WhatTenResourcesBuyAtAnInlandFactory) {
  // Draws: the factory place, the air purchase test (10 is not above 15), the armor test.
  const auto armorDraw = [](bool armor) {
    return [armor](TRandom& r) {
      // The result is not needed, but the draw must be made: skipping it would shift every later
      // draw out of step with the purchase code.
      r.Random(1);
      r.Random(100);
      return (r.Random(100) > 80) == armor;
    };
  };
  struct TCase {
    const char* Name;
    bool Armor;
    double Left;
  };
  // Armor costs 4 and infantry 2. The 6 or 8 left is not above 8, so no factory is built and the
  // remainder shows the unit's price alone.
  const TCase cases[] = {{"armor", true, 6.0}, {"infantry", false, 8.0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Game.Rng.Seed(SeedWhere(armorDraw(c.Armor)));
    Factory("POL", 1).Value = 4;
    Game.Current().Resources = 10.0;
    Computer.BuyUnits();
    EXPECT_EQ(Own("POL", utArmor), c.Armor ? 1 : 0);
    EXPECT_EQ(Own("POL", utInfantry), c.Armor ? 0 : 1);
    // A bought unit joins the active stack, which the total count alone would not show.
    EXPECT_EQ(Z("POL").ActiveUnits[c.Armor ? utArmor : utInfantry], 1);
    EXPECT_EQ(L("POL").FactoriesUsed, 1);
    EXPECT_NEAR(Resources(), c.Left, 1e-9);
  }
}

TEST_F(Purchases, EnemyShipsInThePortAllowOnlyLandAndAirUnits) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Board();
    Game.Rng.Seed(seed);
    Factory("GER", 1);
    // sSCA is Germany's port. The single free factory must still yield one unit whatever is drawn,
    // which is why many seeds are tried.
    Put("sSCA", nUK, utSubmarine, 1);
    Computer.BuyUnits();
    EXPECT_EQ(OwnTotal("GER"), 1);
    EXPECT_EQ(OwnTotal("sSCA"), 0);
  }
}

TEST_F(Purchases, AShipIsPlacedInThePortAndUsesTheFactory) {
  // Draws: the factory place, no transport (30 or less), ships (above 80), the ship.
  const uint64_t seed = SeedWhere([](TRandom& r) {
    r.Random(1);
    if (r.Random(100) > 30) return false;
    if (r.Random(100) <= 80) return false;
    return r.Random(10) == 1;  // a battleship
  });
  struct TCase {
    const char* Name;
    bool EnemyFighter;
  };
  // Only enemy ships close the port to the computer: an enemy fighter there does not.
  const TCase cases[] = {{"empty port", false}, {"enemy fighter in the port", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Game.Rng.Seed(seed);
    Factory("GER", 1);
    if (c.EnemyFighter) Put("sSCA", nUK, utFighter, 1);
    Game.Current().Resources = 20.0;
    Computer.BuyUnits();
    EXPECT_EQ(Own("sSCA", utBattleship), 1);
    EXPECT_EQ(Z("sSCA").ActiveUnits[utBattleship], 1);
    EXPECT_EQ(OwnTotal("GER"), 0);
    EXPECT_EQ(L("GER").FactoriesUsed, 1);
    // The battleship costs 15 of the 20, and the 5 left is too little for a factory.
    EXPECT_NEAR(Resources(), 5.0, 1e-9);
  }
}

TEST_F(Purchases, TransportShortfallOfTroopsWaitingForShips) {
  struct TCase {
    const char* Name;
    std::function<void()> Setup;
    int Shortfall;
  };
  // Armor needs 2 places and infantry 1, so the demand is 3, and each transport offers 2. Two
  // armor on one transport take 4 places of 2, which adds 2 to the demand and gives 5.
  const TCase cases[] = {
      {"one armor and one infantry, no transports", [] {}, 3},
      {"an empty transport has room for 2", [this] { Put("sSCA", nNaziGermany, utTransport, 1); }, 1},
      {"two empty transports: room to spare", [this] { Put("sBLT", nNaziGermany, utTransport, 2); }, -1},
      {"a full transport has no room",
       [this] {
         Put("sBLT", nNaziGermany, utTransport, 1);
         Put("sBLT", nNaziGermany, utInfantry, 2);
       },
       3},
      {"troops over their ships' room count against it",
       [this] {
         Put("sBLT", nNaziGermany, utTransport, 1);
         Put("sBLT", nNaziGermany, utArmor, 2);
       },
       5},
      {"troops of zones that do not wait are no demand", [this] { Put("GER", nNaziGermany, utArmor, 5); }, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Put("POL", nNaziGermany, utArmor, 1);
    // This infantry is in reserve while the armor is active: both count as waiting.
    Put("POL", nNaziGermany, utInfantry, 1, true);
    Computer.Plans[P("POL")].AwaitingTransport = true;
    // Must follow Board, which would otherwise undo the case's own units.
    c.Setup();
    // With no money and no factories nothing can be bought, so the shortfall stays as first worked
    // out.
    Game.Current().Resources = 0.0;
    Computer.BuyUnits();
    EXPECT_EQ(Computer.TransportShortfall, c.Shortfall);
  }
}

TEST_F(Purchases, APortFactoryBuysATransportForTheShortfall) {
  // Draws: the factory place, the transport test (above 30), then below the shortfall of 3.
  const uint64_t seed = SeedWhere([](TRandom& r) {
    r.Random(1);
    return r.Random(100) > 30 && r.Random(40) < 3;
  });
  struct TCase {
    const char* Name;
    double Resources;
    int Transports;
  };
  const TCase cases[] = {
      {"paid: the transport is in the port", 4.0, 1},
      {"not paid: the shortfall still goes down", 3.0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Game.Rng.Seed(seed);
    Factory("GER", 1);
    Put("POL", nNaziGermany, utArmor, 1);
    Put("POL", nNaziGermany, utInfantry, 1);
    Computer.Plans[P("POL")].AwaitingTransport = true;
    Game.Current().Resources = c.Resources;
    Computer.BuyUnits();
    EXPECT_EQ(Own("sSCA", utTransport), c.Transports);
    // A purchase that cannot be paid for uses no factory, so more draws may follow and lower the
    // shortfall further. Only the paid case has an exact figure.
    EXPECT_LE(Computer.TransportShortfall, 2);
    if (c.Transports == 1) {
      EXPECT_EQ(Computer.TransportShortfall, 2);
      EXPECT_EQ(L("GER").FactoriesUsed, 1);
      EXPECT_NEAR(Resources(), 0.0, 1e-9);
    }
  }
}

TEST_F(Purchases, After76UnluckyDrawsTheLastZoneIsTakenAnyway) {
  // Poland's 200 used factories come first in the list, the Ukraine's free one last.
  const uint64_t seed = SeedWhere([](TRandom& r) {
    // The draw ranges over all 201 factories, used ones included, and only the value 200 points to
    // the Ukraine. A miss has a chance of 200 in 201, so roughly two seeds in three pass all 76
    // draws.
    for (int i = 0; i < 76; ++i)
      if (r.Random(201) == 200) return false;
    return true;
  });
  Game.Rng.Seed(seed);
  Factory("POL", 200, 200);
  Factory("UKRA", 1);
  Game.Current().Resources = 2.0;
  Computer.BuyUnits();
  EXPECT_EQ(Own("POL", utInfantry), 1);
  // Poland takes the unit although none of its factories is free, so its used count goes past its
  // 200 factories.
  EXPECT_EQ(L("POL").FactoriesUsed, 201);
  EXPECT_EQ(OwnTotal("UKRA"), 0);
  EXPECT_EQ(L("UKRA").FactoriesUsed, 0);
}

TEST_F(Purchases, At75UnitsAStepStopsAndFactoryCountsStayBytes) {
  Factory("POL", 200).Value = 4;
  // Enough money that the limits on units and factories, not the treasury, end the buying.
  Game.Current().Resources = 10000.0;
  Computer.BuyUnits();
  EXPECT_EQ(OwnTotal("POL"), 75);
  EXPECT_EQ(L("POL").FactoriesUsed, 75);
  // Factories up to the byte's largest value; the rest of the treasury is kept.
  EXPECT_EQ(L("POL").Factories, 255);
  // From 200 to 255 is 55 factories, or 440 resources. One more would wrap the byte to 0.
  EXPECT_NEAR(Resources(), 10000.0 - CostOf("POL") - 8.0 * 55, 1e-6);
}

TEST_F(Purchases, PurchaseOfOneUnit) {
  struct TCase {
    const char* Name;
    TUnitType Type;
    double Resources;
    const char* PlacedIn;  // "" for nothing bought
  };
  const TCase cases[] = {
      {"a fighter stays in the factory zone", utFighter, 5.0, "GER"},
      {"a destroyer goes to the port", utDestroyer, 5.0, "sSCA"},
      {"too dear: nothing", utBomber, 9.0, ""},
      {"a stack at the count limit: nothing", utInfantry, 5.0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Factory("GER", 2);
    // The reserve stack is already full, so the purchase must be refused without using a factory
    // or any money.
    if (c.Type == utInfantry) Put("GER", nNaziGermany, utInfantry, MaxUnitCount, true);
    Game.Current().Resources = c.Resources;
    // Called directly, so no draws are involved and the case alone decides the type.
    Computer.Purchase(Z("GER"), c.Type);
    const bool bought = *c.PlacedIn != 0;
    // An empty PlacedIn names no zone and must not be looked up.
    if (bought) {
      EXPECT_EQ(Own(c.PlacedIn, c.Type), 1);
      EXPECT_EQ(Z(c.PlacedIn).ActiveUnits[c.Type], 1);
    }
    EXPECT_LE(Own("GER", utInfantry), MaxUnitCount);
    EXPECT_EQ(L("GER").FactoriesUsed, bought ? 1 : 0);
    EXPECT_NEAR(Resources(), c.Resources - (bought ? UnitCost(Game.State, c.Type) : 0), 1e-9);
    ExpectStacksMatchCounts();
  }
}

}  // namespace
}  // namespace vexor::test
