// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/TextRoutines.h"
#include "model/TileQueries.h"
#include "model/World.h"

namespace vexor {
namespace {

// Checks the rules of a single zone: how a units text fills the counts, how delimited lists are
// taken apart, and how the queries work out space, moves and enemies. The query tests share a
// fixture with the USA as current nation, fill UnitCounts by hand, and call ResetForTurn where the
// active units have to be taken from those counts. The last test pins down what that call copies
// and clears.
TEST(UnitsText, SetsOnlyTheCountsItNames) {
  TVexorSeaTile zone;
  zone.UnitCounts[0][utSubmarine] = 9;
  zone.SetUnits("USA:TRA-2;DES-5;BAT-2;CAR-2");
  EXPECT_EQ(zone.UnitCounts[0][utTransport], 2);
  EXPECT_EQ(zone.UnitCounts[0][utDestroyer], 5);
  EXPECT_EQ(zone.UnitCounts[0][utBattleship], 2);
  EXPECT_EQ(zone.UnitCounts[0][utCarrier], 2);
  EXPECT_EQ(zone.UnitCounts[0][utSubmarine], 9);  // never cleared by a text
}

TEST(UnitsText, NationWords) {
  // XYZ lands in the same nCanada row as NEU, so a strange nation word raises nothing and its
  // units still count.
  const struct {
    const char* Text;
    TNation Nation;
  } cases[] = {{"NEU:INF-2", nCanada}, {"XYZ:INF-2", nCanada},         {"RUS:INF-2", nUSSR},
               {"IT:INF-2", nItaly},   {"GERMAN:INF-2", nNaziGermany}, {"JAP:INF-2", nJapanOld}};
  for (const auto& c : cases) {
    TVexorTile zone;
    zone.SetUnits(c.Text);
    EXPECT_EQ(zone.UnitCounts[c.Nation][utInfantry], 2) << c.Text;
  }
}

TEST(UnitsText, BadCountsRaiseAndUnknownCodesSetNothing) {
  TVexorTile zone;
  EXPECT_THROW(zone.SetUnits("USA:INF-x"), EConvertError);
  EXPECT_THROW(zone.SetUnits("USA:INF-"), EConvertError);
  // Drops whatever the two throwing calls may have left, so that the total below comes from the
  // next text alone.
  zone.UnitCounts = {};
  zone.SetUnits("USA:ZEP-3;INF-1");
  EXPECT_EQ(zone.UnitCounts[0][utInfantry], 1);
  // Summed over all nations and unit kinds, so a ZEP-3 stored in a wrong place would show as well.
  int total = 0;
  for (const auto& row : zone.UnitCounts)
    for (int v : row) total += v;
  EXPECT_EQ(total, 1);
  zone.SetUnits("");  // an empty text names no units
  EXPECT_EQ(zone.UnitCounts[0][utInfantry], 1);
}

TEST(SplitFirst, WalksDelimitedLists) {
  std::string head, rest = "ENG;sENG";
  SplitFirst(head, rest, 40, ';');
  EXPECT_EQ(head, "ENG");
  EXPECT_EQ(rest, "sENG");
  // With no delimiter left the whole rest becomes the head, and the empty rest tells a caller to
  // stop.
  SplitFirst(head, rest, 40, ';');
  EXPECT_EQ(head, "sENG");
  EXPECT_EQ(rest, "");
  rest = "a;bcdefgh";
  SplitFirst(head, rest, 3, ';');
  EXPECT_EQ(rest, "bcd");  // the rest is cut to the maximum length
  rest = ";x";
  SplitFirst(head, rest, 10, ';');
  EXPECT_EQ(head, "");
  EXPECT_EQ(rest, "x");
}

class ZoneQueries : public ::testing::Test {
 protected:
  TGameState Gs;
  TVexorSeaTile Sea;
  TVexorTile Land;
  void SetUp() override { Gs.CurrentNation = nUSA; }
};

TEST_F(ZoneQueries, TransportSpace) {
  Sea.UnitCounts[nUSA][utTransport] = 1;
  Sea.UnitCounts[nUSA][utArmor] = 1;
  EXPECT_EQ(TransportSpace(Gs, Sea), 0);
  Sea.UnitCounts[nUSA][utInfantry] = 1;
  // The space is not held at zero: one infantry more than the single transport can take beside the
  // armor gives -1.
  EXPECT_EQ(TransportSpace(Gs, Sea), -1);
  Sea.UnitCounts[nUK][utTransport] = 5;  // an ally's ships carry nothing of ours
  EXPECT_EQ(TransportSpace(Gs, Sea), -1);
}

TEST_F(ZoneQueries, MovesLeftIgnoresCargoAtSea) {
  // With no units in the zone the answer is 99, not 0.
  EXPECT_EQ(ActiveMovesLeft(Gs, Sea), 99);
  Sea.UnitCounts[nUSA][utInfantry] = 2;
  Sea.UnitCounts[nUSA][utTransport] = 1;
  Sea.ResetForTurn(nUSA);
  Sea.ActiveMovesUsed[utInfantry] = 1;  // would leave 0 if it counted
  EXPECT_EQ(ActiveMovesLeft(Gs, Sea), 2);
  Land.UnitCounts[nUSA][utInfantry] = 1;
  Land.UnitCounts[nUSA][utArmor] = 1;
  Land.ResetForTurn(nUSA);
  Land.ActiveMovesUsed[utArmor] = 1;
  EXPECT_EQ(ActiveMovesLeft(Gs, Land), 1);
  // ResetForTurn left the reserve empty, which again gives 99.
  EXPECT_EQ(ReserveMovesLeft(Gs, Land), 99);
}

TEST_F(ZoneQueries, EnemiesIncludeNeutralUnitsWhateverTheNation) {
  Land.UnitCounts[nCanada][utInfantry] = 1;
  // The loop includes nCanada itself, whose own row holds the infantry, and that still counts as
  // an enemy.
  for (int n = 0; n < NationCount; ++n) {
    Gs.CurrentNation = TNation(n);
    EXPECT_TRUE(HasEnemy(Gs, Land, cmLand));
    EXPECT_FALSE(HasEnemy(Gs, Land, cmAir | cmSea));
  }
  Land.UnitCounts[nCanada][utInfantry] = 0;
  Land.UnitCounts[nUK][utFighter] = 1;
  Gs.CurrentNation = nUSA;
  // The British fighter is an ally's until FreeForAll is set; then the same unit becomes an enemy.
  EXPECT_FALSE(HasEnemy(Gs, Land, cmAll));
  Gs.FreeForAll = true;
  EXPECT_TRUE(HasEnemy(Gs, Land, cmAir));
}

TEST_F(ZoneQueries, CarrierAndAirfieldSpace) {
  Sea.UnitCounts[nUSA][utCarrier] = 1;
  Sea.UnitCounts[nUSA][utFighter] = 3;
  Sea.UnitCounts[nUSA][utBomber] = 2;  // bombers never land on carriers
  // One carrier with three fighters has room for 1 more; the two bombers are not subtracted.
  EXPECT_EQ(CarrierSpace(Gs, Sea), 1);
  Land.Nation = nUK;
  Land.AirStrips = 3;
  Land.UnitCounts[nUSA][utFighter] = 2;
  Land.UnitCounts[nUK][utBomber] = 1;
  Land.UnitCounts[nNaziGermany][utFighter] = 4;  // enemies do not take allied room
  // Three strips less two American fighters and one British bomber leave 0; counting the four
  // German fighters would give -4.
  EXPECT_EQ(AirfieldSpace(Gs, Land), 0);
}

TEST_F(ZoneQueries, CanBomb) {
  Land.TileName = "Target";
  Land.Nation = nNaziGermany;
  Land.UnitCounts[nUSA][utBomber] = 1;
  Land.ResetForTurn(nUSA);
  EXPECT_TRUE(CanBomb(Gs, Land));
  Land.BombedThisTurn = true;
  EXPECT_FALSE(CanBomb(Gs, Land));
  Land.BombedThisTurn = false;
  // The zone's owner decides: an ally's zone is refused, while one of nCanada can be bombed like
  // an enemy's.
  Land.Nation = nUK;
  EXPECT_FALSE(CanBomb(Gs, Land));
  Land.Nation = nCanada;
  EXPECT_TRUE(CanBomb(Gs, Land));
}

TEST(ResetForTurn, CopiesTheNationsRowAndClearsTheTurn) {
  TVexorTile zone;
  // Nine different values, so that a count copied to the wrong unit kind would show.
  zone.UnitCounts[nItaly] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  zone.ReserveUnits[0] = 4;
  zone.ActiveMovesUsed[1] = 1;
  zone.BombedThisTurn = zone.BombardedThisTurn = true;
  zone.FactoriesUsed = 3;
  zone.ResetForTurn(nItaly);
  EXPECT_EQ(zone.ActiveUnits, zone.UnitCounts[nItaly]);
  EXPECT_EQ(zone.ReserveUnits, TUnitArray{});
  EXPECT_EQ(zone.ActiveMovesUsed, TUnitArray{});
  EXPECT_FALSE(zone.BombedThisTurn || zone.BombardedThisTurn);
  EXPECT_EQ(zone.FactoriesUsed, 0);
}

}  // namespace
}  // namespace vexor
