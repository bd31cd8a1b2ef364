// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "EconomyFixture.h"
#include "economy/Availability.h"
#include "economy/BuildForces.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor::test {
namespace {

class BuildTest : public TEconomyFixture {
 protected:
  // The UK's turn with England selected: 12 factories, none used, 6 AA guns, 15 airfields.
  TVexorTile& England(double resources) {
    // The turn is set before the treasury, because Current() means the nation on turn. The
    // returned tile lets a test change the installations afterwards.
    Turn(nUK);
    TVexorTile& eng = Hold("ENG", nUK, 12);
    eng.Factories = 12;
    eng.FactoriesUsed = 0;
    Game.Current().Resources = resources;
    Select("ENG");
    return eng;
  }
  // Call this once the zone and the treasury are arranged, because the dialog's limits start from
  // what it finds at opening.
  TBuildForces Open() {
    TBuildForces forces;
    forces.Open(Game);
    return forces;
  }
  // Types that are not offered have no row, so a type's value is not its row number: with 3
  // resources Japan is offered 3 of the 9 types. Gives -1 for a type that is missing.
  int RowOf(const TBuildForces& f, TUnitType type) {
    for (size_t i = 0; i < f.Offered().size(); ++i)
      if (f.Offered()[i] == type) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(BuildTest, InstallationCommandsNeedAnOwnLandZoneAndThePrice) {
  const struct {
    const char* Zone;
    double Resources;
    bool Factory, AA, Airfield, Units;
  } cases[] = {
      {"ENG", 8.0, true, true, true, true},        {"ENG", 7.99, false, true, true, true},
      {"ENG", 4.0, false, true, true, true},       {"ENG", 3.99, false, false, false, true},
      {"ENG", 2.0, false, false, false, true},     {"ENG", 1.99, false, false, false, false},
      {"FRA", 50.0, false, false, false, false},   // France's
      {"sENG", 50.0, false, false, false, false},  // a sea zone
      {nullptr, 50.0, false, false, false, false},
  };
  // The rows pair each price with an amount just below it: 8.0 buys a factory and 7.99 does not, 4
  // is the limit for AA guns and airfields, and 2, the price of infantry, for units. A null zone
  // stands for no selection.
  for (const auto& c : cases) {
    England(c.Resources);
    Hold("FRA", nFrance, 8);
    Game.State.SelectedZone = c.Zone ? Game.World.IndexOf(c.Zone) : NoZone;
    const std::string at = c.Zone ? c.Zone : "none";
    EXPECT_EQ(Allowed(BuildFactoryRefusal(Game)), c.Factory) << at << " " << c.Resources;
    EXPECT_EQ(Allowed(BuildAARefusal(Game)), c.AA) << at << " " << c.Resources;
    EXPECT_EQ(Allowed(BuildAirfieldRefusal(Game)), c.Airfield) << at << " " << c.Resources;
    EXPECT_EQ(Allowed(BuildUnitsRefusal(Game)), c.Units) << at << " " << c.Resources;
  }
}

TEST_F(BuildTest, CountsAtTheByteLimitDisableTheirCommand) {
  TVexorTile& eng = England(100.0);
  // The counts are stored in single bytes, where one more than 255 would wrap to 0. At 254
  // airfields there is room for exactly one more.
  eng.Factories = 255;
  eng.FactoriesUsed = 0;
  eng.AAGuns = 255;
  eng.AirStrips = 254;
  EXPECT_FALSE(Allowed(BuildFactoryRefusal(Game)));
  EXPECT_FALSE(Allowed(BuildAARefusal(Game)));
  EXPECT_TRUE(Allowed(BuildAirfieldRefusal(Game)));
  EXPECT_TRUE(Allowed(BuildUnitsRefusal(Game)));
  // Commands sent past a disabled button must stop before the question, so neither a message nor a
  // change may appear.
  Game.Execute(cmd::BuildFactory{});
  Game.Execute(cmd::BuildAA{});
  EXPECT_TRUE(View.Messages.empty());  // not even asked
  EXPECT_EQ(eng.Factories, 255);
  EXPECT_EQ(eng.AAGuns, 255);
  Game.Execute(cmd::BuildAirfield{});
  EXPECT_EQ(eng.AirStrips, 255);
  EXPECT_FALSE(Allowed(BuildAirfieldRefusal(Game)));
  // Of the three commands just the airfield went through: 100 - 4 = 96.
  EXPECT_EQ(Game.Current().Resources, 96.0);
}

TEST_F(BuildTest, InstallationsAreBuiltOnlyOnYes) {
  const struct {
    void (TGame::*Command)();
    const char* Question;
    int Price;
    uint8_t TVexorTile::*Count;
  } cases[] = {
      {&TGame::BuildFactory, "Build a Factory for 8 Resources", 8, &TVexorTile::Factories},
      {&TGame::BuildAA, "Build an AA-Gun for 4 Resources", 4, &TVexorTile::AAGuns},
      {&TGame::BuildAirfield, "Build an Airfield for 4 Resources", 4, &TVexorTile::AirStrips},
  };
  // Pointers to members let one loop drive three commands and check the matching count. England()
  // restores the treasury for each round but does not set the AA guns or airfields itself, so the
  // count before is read afresh.
  for (const auto& c : cases) {
    for (const bool yes : {false, true}) {
      TVexorTile& eng = England(10.5);
      const int before = eng.*c.Count;
      View.Messages.clear();
      View.Answers = {yes ? "yes" : "no"};
      // Notices and messages pile up in the shared view, so they are cleared after the setup,
      // which may have caused some of its own.
      View.ResourceNotices = View.CommandNotices = 0;
      (Game.*c.Command)();
      ASSERT_EQ(View.Messages.size(), 1u);
      EXPECT_EQ(View.Messages[0].Text, c.Question);
      EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Confirmation);
      EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::YesNo);
      EXPECT_EQ(eng.*c.Count, before + (yes ? 1 : 0)) << c.Question;
      // A yes to the factory leaves 10.5 - 8 = 2.5, a yes to either of the others 6.5, and a no
      // the full 10.5.
      EXPECT_EQ(Game.Current().Resources, 10.5 - (yes ? c.Price : 0)) << c.Question;
      if (yes) {
        EXPECT_EQ(View.ResourceNotices, 1);
        EXPECT_GE(View.CommandNotices, 1);
        EXPECT_FALSE(View.Repainted.empty());
      }
    }
  }
}

TEST_F(BuildTest, NewFactoryIsUsedThisTurn) {
  Turn(nUK);
  TVexorTile& egypt = Hold("EGYP", nUK, 3);
  egypt.Factories = 0;
  egypt.FactoriesUsed = 0;
  Game.Current().Resources = 20.0;
  Select("EGYP");
  EXPECT_FALSE(Allowed(BuildUnitsRefusal(Game)));
  Game.Execute(cmd::BuildFactory{});
  EXPECT_EQ(egypt.Factories, 1);
  EXPECT_EQ(egypt.FactoriesUsed, 1);
  // The new factory raises both counts to 1, which leaves none free. The treasury still has 20 - 8
  // = 12, so it is the factory and not the price that stops the units.
  EXPECT_FALSE(Allowed(BuildUnitsRefusal(Game)));
  // The reset frees the used factory, so the same zone can now build without any further change.
  egypt.ResetForTurn(nUK);  // the next turn
  EXPECT_TRUE(Allowed(BuildUnitsRefusal(Game)));
}

TEST_F(BuildTest, ComputerBuildsInstallationsWithoutAsking) {
  TVexorTile& eng = England(10.0);
  eng.AAGuns = 0;
  // The flag belongs to the nation on turn, so it is set after England() has made that the UK.
  Game.Current().Computer = true;
  Game.Execute(cmd::BuildAA{});
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_EQ(eng.AAGuns, 1);
}

TEST_F(BuildTest, CapturedZoneCannotBuildThisTurn) {
  Turn(nNaziGermany);
  Hold("GER", nNaziGermany, 24);
  TVexorTile& fra = Hold("FRA", nFrance, 8);
  fra.Factories = 8;
  fra.FactoriesUsed = 0;
  Game.Current().Resources = 100.0;
  Put("GER", nNaziGermany, utInfantry, 2);
  MoveStack(Game, Z("GER"), fra);
  // Makes sure the infantry really took France; otherwise the refusal below would merely show that
  // the zone is foreign.
  ASSERT_EQ(fra.Nation, nNaziGermany);
  Select("FRA");
  // Eight factories and 100 resources would allow units, so the refusal comes from the capture. A
  // factory may still be bought there in the same turn.
  EXPECT_FALSE(Allowed(BuildUnitsRefusal(Game)));
  EXPECT_TRUE(Allowed(BuildFactoryRefusal(Game)));
  // The braces name one infantry and leave the other counts at zero. Executing the command
  // directly is refused as well, not just its button.
  EXPECT_FALSE(Game.Execute(cmd::BuildUnits{{1}, false}));
}

TEST_F(BuildTest, FactoriesLimitTheUnitsOfAllTypes) {
  // 3 factories, 1 used, 20 resources: 2 units at most.
  TVexorTile& eng = England(20.0);
  eng.Factories = 3;
  eng.FactoriesUsed = 1;
  TBuildForces f = Open();
  EXPECT_EQ(f.FactoriesAtOpen(), 2);
  EXPECT_EQ(f.ResourcesAtOpen(), 20);
  ASSERT_EQ(f.SelectedRow(), 0);
  EXPECT_EQ(f.SelectedType(), utInfantry);
  // The bar ends at the smaller of free factories and affordable units: 2 factories against 20 / 2
  // = 10 infantry.
  EXPECT_EQ(f.ScrollMax(), 2);
  f.Scroll(1);
  ASSERT_TRUE(f.Select(RowOf(f, utBomber)));
  // One infantry leaves 18 resources and 1 factory, so although a bomber costs 10, the factory
  // would stop a second one in any case.
  EXPECT_EQ(f.ScrollMax(), 1);
  f.Scroll(1);
  EXPECT_EQ(f.AvailableFactories(), 0);
  EXPECT_EQ(f.AvailableResources(), 20 - 2 - 10);
  ASSERT_TRUE(f.Select(RowOf(f, utInfantry)));
  // A type's own choice counts as available to it: 0 free factories plus the 1 infantry already
  // chosen.
  EXPECT_EQ(f.ScrollMax(), 1);  // only what it already holds
}

TEST_F(BuildTest, ChosenUnitsLeaveResourcesAndFactoriesForTheNextType) {
  // 2 Armor out of 10 resources and 3 free factories leave 2 and 1.
  TVexorTile& eng = England(10.0);
  eng.Factories = 3;
  TBuildForces f = Open();
  ASSERT_TRUE(f.Select(RowOf(f, utArmor)));
  // Armor costs 4, so 10 resources pay for 2 and the third factory stays free. Here the treasury
  // sets the limit, not the factories.
  EXPECT_EQ(f.ScrollMax(), 2);
  f.Scroll(2);
  EXPECT_EQ(f.AvailableResources(), 2);
  EXPECT_EQ(f.AvailableFactories(), 1);
  ASSERT_TRUE(f.Select(RowOf(f, utInfantry)));
  EXPECT_EQ(f.ScrollMax(), 1);
  // The move is cut to the bar's range: 5 becomes 1, and the later -3 from there ends at 0.
  f.Scroll(5);  // beyond the bar's end
  EXPECT_EQ(f.Quantity(utInfantry), 1);
  EXPECT_EQ(f.AvailableResources(), 0);
  f.Scroll(-3);
  EXPECT_EQ(f.Quantity(utInfantry), 0);
  EXPECT_EQ(f.Chosen(), (TBuildCounts{0, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BuildTest, SeaUnitsOnlyIntoAPortFreeOfEnemyAndNeutralShipsAndAircraft) {
  const struct {
    const char* Zone;
    TNation Owner;
    TUnitType Type;
    bool Naval;
  } cases[] = {
      {"sENG", nUK, utCarrier, true},            // no units at all
      {"sENG", nUSA, utBattleship, true},        // an ally's
      {"sENG", nNaziGermany, utFighter, false},  // an enemy fighter
      {"sENG", nNaziGermany, utSubmarine, false},
      {"sENG", nCanada, utTransport, false},     // a neutral ship
      {"sENG", nNaziGermany, utInfantry, true},  // land units do not count
      {"ONT", nUK, utInfantry, false},           // an inland zone
  };
  for (const auto& c : cases) {
    // A treasury of 100 keeps prices from hiding a type, so a missing ship can only be due to the
    // port.
    England(100.0);
    Hold("ONT", nUK, 1).Factories = 2;
    // Codes of sea zones begin with s. For those England stays selected and its port gets the one
    // unit of the row, after being emptied of the last row's; an inland zone is selected itself.
    if (c.Zone[0] == 's') {
      Z(c.Zone).UnitCounts = {};
      Z(c.Zone).UnitCounts[c.Owner][c.Type] = 1;
    } else {
      Select(c.Zone);
    }
    const TBuildForces f = Open();
    EXPECT_EQ(f.NavalAllowed(), c.Naval) << c.Zone << " " << int(c.Owner) << " " << int(c.Type);
    // The offered list has to agree with NavalAllowed: ships appear or vanish together, while
    // fighters remain on offer.
    EXPECT_EQ(RowOf(f, utTransport) >= 0, c.Naval);
    EXPECT_EQ(RowOf(f, utBattleship) >= 0, c.Naval);
    EXPECT_GE(RowOf(f, utFighter), 0);
  }
}

TEST_F(BuildTest, OfferedTypesAndCostsFollowNationAndEvent) {
  const struct {
    TNation Nation;
    const char* Zone;
    int Event;
    double Resources;
    TUnitType Type;
    int Cost;
    size_t Rows;
  } cases[] = {
      {nNaziGermany, "GER", 0, 5.0, utFighter, 5, 6},  // all but BOM CAR BAT
      {nUSSR, "MOSC", 0, 100.0, utBomber, 15, 4},      // inland: no ships
      {nJapanOld, "JAP", 0, 3.0, utTransport, 3, 3},   // INF TRA DES
      {nUK, "ENG", 10, 7.0, utInfantry, 4, 2},         // costs doubled: INF, DES 6
      {nUSSR, "MOSC", 11, 2.0, utArmor, 2, 2},         // costs halved
      {nUSSR, "MOSC", 12, 5.0, utInfantry, 6, 0},      // tripled: nothing affordable
  };
  for (const auto& c : cases) {
    // The rows change nation and zone, so what the row before set up is cleared first.
    Clear();
    Turn(c.Nation);
    Game.State.CurrentEvent = static_cast<uint8_t>(c.Event);
    TVexorTile& zone = Hold(c.Zone, c.Nation, 5);
    zone.Factories = 5;
    zone.FactoriesUsed = 0;
    Game.Current().Resources = c.Resources;
    Select(c.Zone);
    TBuildForces f = Open();
    EXPECT_EQ(f.Offered().size(), c.Rows) << c.Zone << " event " << c.Event;
    // Events scale the usual price: infantry at 2 costs 4 doubled and 6 tripled, more than the 5
    // at hand, while armor at 4 costs 2 halved. Prices also differ by nation.
    EXPECT_EQ(f.Cost(c.Type), c.Cost) << c.Zone << " event " << c.Event;
    // With nothing on offer there is no row to select, scrolling changes nothing, and an order of
    // zero units still succeeds at no cost.
    if (c.Rows == 0) {
      EXPECT_EQ(f.SelectedRow(), -1);
      EXPECT_FALSE(f.Select(0));
      f.Scroll(3);
      EXPECT_EQ(f.Chosen(), TBuildCounts{});
      EXPECT_TRUE(Game.Execute(cmd::BuildUnits{f.Chosen(), false}));  // closes with OK, builds nothing
      EXPECT_EQ(Game.Current().Resources, c.Resources);
      continue;
    }
    ASSERT_TRUE(f.Select(RowOf(f, c.Type)));
    f.Scroll(1);
    ASSERT_TRUE(Game.Execute(cmd::BuildUnits{f.Chosen(), false}));
    EXPECT_DOUBLE_EQ(Game.Current().Resources, c.Resources - c.Cost) << c.Zone;
  }
}

TEST_F(BuildTest, BuiltUnitsJoinTheStackAndStopItsMoves) {
  TVexorTile& eng = England(30.0);
  eng.Factories = 4;
  Put("ENG", nUK, utInfantry, 3);  // active, not yet moved
  Put("sENG", nUK, utDestroyer, 1);
  ASSERT_TRUE(Game.Execute(cmd::BuildUnits{{1, 0, 0, 0, 0, 0, 2, 0, 0}, false}));
  EXPECT_EQ(eng.UnitCounts[nUK][utInfantry], 4);
  EXPECT_EQ(eng.ActiveUnits[utInfantry], 4);
  // Moves used are kept per type, not per unit, so the three infantry that had not moved lose
  // their moves together with the new one.
  EXPECT_EQ(eng.ActiveMovesUsed[utInfantry], UnitMovement(Game.State, utInfantry));
  TVexorTileBase& port = Z("sENG");
  // Ships go to the port and join the destroyer there, 1 + 2 = 3, while the land zone keeps none.
  EXPECT_EQ(port.UnitCounts[nUK][utDestroyer], 3);
  EXPECT_EQ(port.ActiveUnits[utDestroyer], 3);
  EXPECT_EQ(port.ActiveMovesUsed[utDestroyer], 3);
  EXPECT_EQ(eng.UnitCounts[nUK][utDestroyer], 0);
  EXPECT_EQ(eng.FactoriesUsed, 3);  // ships use the land zone's factories
  // One infantry at 2 and two destroyers at 3 each make 8, leaving 22. The whole order gives a
  // single resource notice.
  EXPECT_EQ(Game.Current().Resources, 30.0 - 2 - 6);
  EXPECT_EQ(View.ResourceNotices, 1);
  EXPECT_GE(View.CommandNotices, 1);
  EXPECT_NE(std::find(View.Repainted.begin(), View.Repainted.end(), "ENG"), View.Repainted.end());
  EXPECT_NE(std::find(View.Repainted.begin(), View.Repainted.end(), "sENG"), View.Repainted.end());
}

TEST_F(BuildTest, IntoReservesFillsTheReserveStack) {
  TVexorTile& eng = England(30.0);
  ASSERT_TRUE(Game.Execute(cmd::BuildUnits{{0, 2, 0, 1, 0, 0, 0, 0, 0}, true}));
  EXPECT_EQ(eng.ReserveUnits[utArmor], 2);
  // Units built into reserve also arrive with their moves spent, 2 for armor and 6 for the bomber,
  // and the active stack is left untouched.
  EXPECT_EQ(eng.ReserveMovesUsed[utArmor], 2);
  EXPECT_EQ(eng.ReserveUnits[utBomber], 1);
  EXPECT_EQ(eng.ReserveMovesUsed[utBomber], 6);
  EXPECT_EQ(eng.ActiveUnits[utArmor], 0);
  EXPECT_EQ(eng.ActiveMovesUsed[utArmor], 0);
  EXPECT_EQ(eng.UnitCounts[nUK][utArmor], 2);
}

TEST_F(BuildTest, QuantitiesThatDoNotFitAreRefusedWhole) {
  const struct {
    TBuildCounts Counts;
    const char* Why;
  } cases[] = {
      {{3, 0, 0, 0, 0, 0, 0, 0, 0}, "more than the free factories"},
      {{0, 0, 0, 2, 0, 0, 0, 0, 0}, "more than the treasury"},
      {{0, 0, 0, 0, 1, 0, 0, 0, 0}, "a ship into a hostile port"},
      {{2, -1, 0, 0, 0, 0, 0, 0, 0}, "a negative count"},
  };
  // Each row breaks one rule with 2 free factories and 15.5 resources. Three infantry cost just 6
  // but need 3 factories; two bombers fit the factories but cost 20. The counts 2 and -1 add up to
  // 1 unit at a price of 4 - 4 = 0, so sums alone would let them through and the sign needs its
  // own check.
  for (const auto& c : cases) {
    TVexorTile& eng = England(15.5);
    eng.Factories = 2;
    Z("sENG").UnitCounts = {};
    Z("sENG").UnitCounts[nItaly][utSubmarine] = 1;
    EXPECT_FALSE(Game.Execute(cmd::BuildUnits{c.Counts, false})) << c.Why;
    // A refused order builds no part of itself: factories, units and treasury stay as they were.
    EXPECT_EQ(eng.FactoriesUsed, 0) << c.Why;
    EXPECT_EQ(eng.UnitCounts[nUK], TUnitArray{}) << c.Why;
    EXPECT_EQ(Game.Current().Resources, 15.5) << c.Why;
  }
}

TEST_F(BuildTest, TreasuryBeyond16BitsStillOffersEverything) {
  England(40000.0);
  const TBuildForces f = Open();
  // The dialog works with at most 32767, the largest signed 16-bit value. Without that limit 40000
  // would wrap to -25536 and nothing would look affordable.
  EXPECT_EQ(f.ResourcesAtOpen(), 32767);
  EXPECT_EQ(f.Offered().size(), 9u);
}

TEST_F(BuildTest, DetailsOfATypeForTheCurrentNation) {
  Turn(nNaziGermany);
  // The event must be recorded before the details are read, because the figures come from the
  // current game state.
  Game.State.AddEvent(evGermanFighters);  // improved German fighters
  const TBuildUnitDetails d = BuildUnitDetails(Game.State, utFighter);
  EXPECT_EQ(d.Name, UnitName(utFighter));
  EXPECT_EQ(d.Attack, 55);
  EXPECT_EQ(d.Defense, 70);
  EXPECT_EQ(d.Movement, 5);
  EXPECT_EQ(d.Cost, 5);
  EXPECT_EQ(d.Notes.find('\n'), std::string::npos);
  // Searching backwards from position 0 can match at the very start only, so this tests what the
  // notes begin with.
  EXPECT_EQ(d.Notes.rfind("Fighters can attack Land, Air or Sea Units. They may fly", 0), 0u);
  EXPECT_NE(d.Notes.find("Four Fighters may land on a single Carrier."), std::string::npos);
}

}  // namespace
}  // namespace vexor::test
