// SPDX-License-Identifier: GPL-3.0-or-later
// Landing the computer's air units: airfield space for fighters and then bombers, threatened
// friendly zones, carriers, the landing range, the landing marks, and the transfer itself.
#include <gtest/gtest.h>

#include <functional>

#include "computer/AirFixture.h"

namespace vexor::test {
namespace {

// German air units on a board without airfields and with every land zone neutral, except
// Germany (value 24) and what a test sets up.
class AirLanding : public TAirFixture {
 protected:
  // Board is separate from SetUp so that the table tests can rebuild the position for each case;
  // otherwise units, marks and used moves would leak from one case into the next.
  void SetUp() override { Board(); }
  void Board() {
    // The order matters: StartTurn brings back the starting owners, ClearLand then makes all land
    // neutral, and only after that does Germany get its zone back.
    StartTurn(nNaziGermany);
    ClearLand();
    L("GER").Nation = nNaziGermany;
  }
};

// Four spaces for five aircraft: the 3 fighters go first and leave 4 - 3 = 1 space, so one bomber
// lands and the other stays in Poland.
TEST_F(AirLanding, FightersLandFirstAndBombersTakeTheSpaceLeft) {
  L("GER").AirStrips = 4;
  Put("POL", nNaziGermany, utFighter, 3);
  Put("POL", nNaziGermany, utBomber, 2);
  Computer.LandAirUnits(Z("POL"));
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Z("GER").ActiveUnits[utFighter], 3);
  EXPECT_EQ(Z("GER").ActiveUnits[utBomber], 1);
  EXPECT_EQ(Z("POL").ActiveUnits[utBomber], 1);
  // The mark belongs to the zone landed in, not to the one the aircraft left.
  EXPECT_EQ(TagOf("GER"), 1);
  EXPECT_EQ(TagOf("POL"), 0);
  ExpectStacksMatchCounts();

  // Nowhere left to go: the bomber is done.
  Computer.Progress = false;
  // The field is now full. The second call moves nothing and uses up the stranded bomber's moves,
  // which is how a unit is marked done.
  Computer.LandAirUnits(Z("POL"));
  EXPECT_FALSE(Computer.Progress);
  EXPECT_EQ(Z("POL").ActiveUnits[utBomber], 1);
  EXPECT_EQ(Z("POL").ActiveMovesUsed[utBomber], UnitMovement(Game.State, utBomber));
}

// Two fighters stand in Germany in both cases and never leave. With 2 strips they fit, so the zone
// is marked and their moves stay unused; with 1 strip there is no mark and their moves are used
// up.
TEST_F(AirLanding, AirfieldSpaceOfTheZoneItself) {
  struct TCase {
    const char* Name;
    int AirStrips;
    bool Tagged;
  };
  const TCase cases[] = {
      {"a full airfield holds the units already there", 2, true},
      {"an overfull airfield is no landing place, not even for them", 1, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    L("GER").AirStrips = static_cast<uint8_t>(c.AirStrips);
    Put("GER", nNaziGermany, utFighter, 2);
    Computer.LandAirUnits(Z("GER"));
    EXPECT_FALSE(Computer.Progress);
    EXPECT_EQ(Own("GER", utFighter), 2);
    EXPECT_EQ(TagOf("GER"), c.Tagged ? 1 : 0);
    EXPECT_EQ(Z("GER").ActiveMovesUsed[utFighter], c.Tagged ? 0 : UnitMovement(Game.State, utFighter));
  }
}

// Each British armor adds 30 threat, and a friendly zone without own troops counts 100 less: 30 -
// 100 = -70 keeps the fighters in Germany, while 4 * 30 - 100 = 20 draws them to Italy.
TEST_F(AirLanding, AThreatenedFriendlyZoneGetsTheAirCover) {
  struct TCase {
    const char* Name;
    int BritishArmor;  // next to Italy, not to Germany: 30 threat each
    bool GermanTroopsInItaly;
    const char* Expected;
  };
  const TCase cases[] = {
      {"no threat: the own most valuable zone", 0, true, "GER"},
      {"threat 30 over own troops", 1, true, "ITLY"},
      {"threat 30 without own troops counts -70", 1, false, "GER"},
      {"threat 120 without own troops counts 20", 4, false, "ITLY"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    // Both fields have far more room than two fighters need, so space does not decide the choice.
    L("GER").AirStrips = 20;
    L("ITLY").Nation = nItaly;
    L("ITLY").AirStrips = 10;
    Put("BALK", nUK, utArmor, c.BritishArmor);
    if (c.GermanTroopsInItaly) Put("ITLY", nNaziGermany, utInfantry, 1);
    Put("POL", nNaziGermany, utFighter, 2);
    Computer.LandAirUnits(Z("POL"));
    EXPECT_EQ(Own(c.Expected, utFighter), 2);
    EXPECT_EQ(TagOf(c.Expected), 1);
  }
}

// The range is 20 for each move left, but not below 50. Against a distance of 61.8, four moves
// give 80 and reach Spain, three give 60 and fall just short, and one gives 20, raised to 50,
// which is still too little.
TEST_F(AirLanding, TheRangeIsTwentyPerMoveLeftAndAtLeast50) {
  struct TCase {
    const char* Name;
    int MovesUsed;
    bool Lands;
  };
  // Spain lies 61.8 from Poland.
  const TCase cases[] = {
      {"four moves left: range 80", 0, true},
      {"three moves left: range 60", 1, false},
      {"one move left: range 50", 3, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    L("SPA").Nation = nNaziGermany;
    L("SPA").AirStrips = 2;
    Put("POL", nNaziGermany, utFighter, 2);
    // Set after Put, on the stack that is about to land.
    Z("POL").ActiveMovesUsed[utFighter] = static_cast<int16_t>(c.MovesUsed);
    Computer.LandAirUnits(Z("POL"));
    EXPECT_EQ(Own("SPA", utFighter), c.Lands ? 2 : 0);
  }
}

// The other side of the lower limit: one move left would give only 20, yet Germany is reached
// because 50 applies.
TEST_F(AirLanding, OneMoveLeftStillLandsWithin50) {
  L("GER").AirStrips = 2;
  Put("POL", nNaziGermany, utFighter, 2);
  Z("POL").ActiveMovesUsed[utFighter] = 3;
  Computer.LandAirUnits(Z("POL"));
  EXPECT_EQ(Own("GER", utFighter), 2);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utFighter], 0);  // a transfer is no move
}

// The carrier zone already holds 2 fighters and ends with 4, so 2 of the 5 find room and 3 stay
// over the sea.
TEST_F(AirLanding, FightersTakeTheCarrierRoomAndTheRestAreDone) {
  Put("sN", nNaziGermany, utFighter, 5);
  Put("sSCA", nNaziGermany, utCarrier, 1);
  Put("sSCA", nNaziGermany, utFighter, 2);
  Computer.LandAirUnits(Z("sN"));
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Own("sSCA", utFighter), 4);
  EXPECT_EQ(Own("sN", utFighter), 3);
  EXPECT_EQ(TagOf("sSCA"), 1);
  // Progress is cleared by hand, because the first call set it and the second must show that it
  // moves nothing.
  Computer.Progress = false;
  Computer.LandAirUnits(Z("sN"));
  EXPECT_FALSE(Computer.Progress);
  EXPECT_EQ(Own("sN", utFighter), 3);
  EXPECT_EQ(Z("sN").ActiveMovesUsed[utFighter], UnitMovement(Game.State, utFighter));
  ExpectStacksMatchCounts();
}

// The same position as in the test before, but run through the whole phase: a single call both
// fills the carrier and marks the 3 remaining fighters done.
TEST_F(AirLanding, TheLandingPhaseFillsTheCarrierAndMarksTheRestDone) {
  Put("sN", nNaziGermany, utFighter, 5);
  Put("sSCA", nNaziGermany, utCarrier, 1);
  Put("sSCA", nNaziGermany, utFighter, 2);
  Computer.LandingPhase();
  EXPECT_EQ(Own("sSCA", utFighter), 4);
  EXPECT_EQ(Own("sN", utFighter), 3);
  EXPECT_EQ(TagOf("sSCA"), 1);
  EXPECT_EQ(Z("sN").ActiveMovesUsed[utFighter], UnitMovement(Game.State, utFighter));
}

// Each case places its own carriers and airfields through Setup. Where no landing place is found,
// the expected zone is the source itself and no zone is marked.
TEST_F(AirLanding, CarrierChoices) {
  struct TCase {
    const char* Name;
    const char* Source;
    TUnitType Type;
    std::function<void()> Setup;
    const char* Expected;  // where the air units are afterwards
    const char* Tagged;
  };
  const TCase cases[] = {
      {"the last carrier zone in index order wins", "sENG", utFighter,
       [this] {
         // Both carriers have room for the two fighters, so only the order of the zones decides.
         Put("sN", nNaziGermany, utCarrier, 1);
         Put("sSCA", nNaziGermany, utCarrier, 1);
       },
       "sSCA", "sSCA"},
      {"a carrier comes before the own airfield", "sN", utFighter,
       [this] {
         L("GER").AirStrips = 20;  // 79.5 away, in range with four moves left
         Put("sSCA", nNaziGermany, utCarrier, 1);
       },
       "sSCA", "sSCA"},
      {"fighters over their own carrier stay", "sSCA", utFighter,
       [this] {
         // The airfield has ample room, so staying put shows that the own carrier is preferred.
         L("GER").AirStrips = 20;
         Put("sSCA", nNaziGermany, utCarrier, 1);
       },
       "sSCA", "sSCA"},
      {"bombers never land on carriers", "sN", utBomber, [this] { Put("sSCA", nNaziGermany, utCarrier, 1); }, "sN", ""},
      {"allied carriers are no landing place", "sN", utFighter, [this] { Put("sSCA", nItaly, utCarrier, 1); }, "sN",
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    // Setup must follow Board, which would wipe out what it places.
    c.Setup();
    Put(c.Source, nNaziGermany, c.Type, 2);
    Computer.LandAirUnits(Z(c.Source));
    EXPECT_EQ(Own(c.Expected, c.Type), 2);
    // Plans are numbered from 1. All marks are checked, not just the expected one, so a stray mark
    // in another zone fails too.
    for (int b = 1; b <= PlanCount; ++b) {
      const std::string code = Computer.Plans[b].Zone->Code;
      EXPECT_EQ(Computer.Tag[b], code == c.Tagged ? 1 : 0) << code;
    }
  }
}

// The number moved is the count held between 0 and the active units: 9 becomes 3 and -2 becomes 0.
// A transfer into the same zone moves nothing and does not report progress.
TEST_F(AirLanding, TransferAirMovesActiveUnitsAndTheirCounts) {
  struct TCase {
    const char* Name;
    const char* To;
    int Count;
    int Moved;
  };
  const TCase cases[] = {
      {"some of the active units", "GER", 2, 2}, {"never more than are active", "GER", 9, 3}, {"no room", "GER", 0, 0},
      {"less than no room", "GER", -2, 0},       {"into the zone itself", "POL", 2, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board();
    Put("POL", nNaziGermany, utFighter, 3);
    // The last argument puts units in reserve. They are there to show that a transfer leaves
    // reserves alone and does not count them as available.
    Put("POL", nNaziGermany, utFighter, 2, true);
    Put("GER", nNaziGermany, utFighter, 1, true);
    // The two zones start with different used moves, 2 and 1, so a transfer that carried them over
    // or added them up would be noticed.
    Z("POL").ActiveMovesUsed[utFighter] = 2;
    Z("GER").ActiveMovesUsed[utFighter] = 1;
    Computer.TransferAir(Z("POL"), Z(c.To), utFighter, c.Count);
    EXPECT_EQ(Computer.Progress, c.Moved > 0);
    EXPECT_EQ(Z("POL").ActiveUnits[utFighter], 3 - c.Moved);
    EXPECT_EQ(Z("POL").ReserveUnits[utFighter], 2);
    EXPECT_EQ(Z("GER").ActiveUnits[utFighter], c.Moved);
    EXPECT_EQ(Z("POL").ActiveMovesUsed[utFighter], 2);
    EXPECT_EQ(Z("GER").ActiveMovesUsed[utFighter], 1);
    ExpectStacksMatchCounts();
    // Moving aircraft costs no resources.
    EXPECT_DOUBLE_EQ(Resources(), 100.0);
  }
}

// A whole turn with too little to spend: the factories stand ready, so their unused capacity and
// the unchanged 0.5 show that nothing was bought, while the landing still took place.
TEST_F(AirLanding, HalfAResourceStillLandsItsAirUnitsAndBuysNothing) {
  L("GER").AirStrips = 10;
  L("GER").Factories = 5;
  Put("POL", nNaziGermany, utFighter, 2);
  Game.Current().Resources = 0.5;
  Computer.PlayTurn(Game, Game);
  EXPECT_EQ(Own("GER", utFighter), 2);
  EXPECT_EQ(Own("POL", utFighter), 0);
  EXPECT_EQ(L("GER").FactoriesUsed, 0);
  EXPECT_EQ(L("GER").Factories, 5);
  EXPECT_DOUBLE_EQ(Resources(), 0.5);
}

// The nations play one after another on the same board, each on what the last one left, so an
// error in the bookkeeping can also surface in a later nation's turn.
TEST_F(AirLanding, OpeningTurnsKeepEveryStackMatchingItsCounts) {
  // The full starting land and units replace the nearly empty board from SetUp.
  Game.World.ResetLandFromWorldData();
  Game.World.ResetUnitsFromText();
  for (TNation nation : PlayOrder) {
    SCOPED_TRACE(nation);
    Game.State.CurrentNation = nation;
    Game.State.Nations[nation].Computer = true;
    Game.State.Nations[nation].Resources = 40.0;
    // Zones are reset for the nation about to play, before its turn runs.
    for (int i = 0; i < Game.World.Count(); ++i) Game.World.Tile(i).ResetForTurn(nation);
    Computer.PlayTurn(Game, Game);
    // The check reads the current nation, so it has to be made inside the loop, right after that
    // nation's turn.
    ExpectStacksMatchCounts();
    // Here the counts of all nations are checked, since a turn can also change the units of
    // others; none may fall below zero.
    for (int i = 0; i < Game.World.Count(); ++i)
      for (int n = 0; n < NationRowCount; ++n)
        for (int t = 0; t < UnitTypeCount; ++t) EXPECT_GE(Game.World.Tile(i).UnitCounts[n][t], 0);
  }
}

}  // namespace
}  // namespace vexor::test
