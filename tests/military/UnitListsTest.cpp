// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "military/AttackFixture.h"
#include "military/UnitLists.h"

namespace vexor::test {
namespace {

// Checks the two lists the military dialogs show: the units standing in one zone, and the current
// nation's forces and unbased aircraft across the world. The fixture places units, the fill
// functions build rows, and the tests compare the rows' Item texts, whose fields are joined by
// dashes or semicolons. Items gathers those texts in row order, so one comparison covers both the
// content and the sorting.
template <typename Row>
std::vector<std::string> Items(const std::vector<Row>& rows) {
  std::vector<std::string> items;
  for (const Row& r : rows) items.push_back(r.Item);
  return items;
}

class UnitList : public TAttackFixture {};

// An item reads nation-type-count. For the current nation the count is active over total: three
// active and two in reserve give "0-0-3/5", and one bomber in reserve alone gives "0-3-0/1". The
// units of other nations show a plain total, as in "1-0-4".
TEST_F(UnitList, RowsShowOwnActiveOverTotalOthersPlainSortedAsText) {
  Put("EUSA", nUSA, utInfantry, 3);
  Put("EUSA", nUSA, utInfantry, 2, true);
  Put("EUSA", nUSA, utBomber, 1, true);
  Put("EUSA", nUK, utInfantry, 4);
  Put("EUSA", nNaziGermany, utFighter, 1);
  Put("EUSA", nCanada, utArmor, 2);
  const auto rows = FillUnitList(Game.State, Z("EUSA"));
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"0-0-3/5", "0-3-0/1", "1-0-4", "4-2-1", "7-1-2"}));
  EXPECT_EQ(rows[0].CountText, "3/5");
  EXPECT_EQ(rows[0].Caption, "Infantry:");
  EXPECT_TRUE(rows[0].ShowFlag);
  EXPECT_EQ(rows[3].Nation, nNaziGermany);
  EXPECT_EQ(rows[3].Type, utFighter);
  EXPECT_EQ(rows[3].IconSide, sideAxis);
  EXPECT_FALSE(rows[4].ShowFlag);  // the neutral powers have no flag in the list
  EXPECT_EQ(rows[4].IconSide, sideNeutral);
  EXPECT_TRUE(FillUnitList(Game.State, Z("WUSA")).empty());
}

// Free for all may set allies against each other, but the icon still takes its side from the
// alliance, so a British unit keeps the Allied one.
TEST_F(UnitList, IconsFollowTheRealAllianceInFreeForAll) {
  Game.State.FreeForAll = true;
  Put("EUSA", nUK, utInfantry, 1);
  const auto rows = FillUnitList(Game.State, Z("EUSA"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].IconSide, sideAllies);
}

// The way back from FillUnitList: "3-8-12" splits into nation 3, type 8 and the count "12". The
// count stays text because it may hold a slash, as "3/5" does.
TEST_F(UnitList, AnItemTextGivesBackItsRow) {
  const TUnitListRow row = UnitListRowFromItem(Game.State, "3-8-12");
  EXPECT_EQ(row.Nation, nUSSR);
  EXPECT_EQ(row.Type, utBattleship);
  EXPECT_EQ(row.CountText, "12");
  EXPECT_EQ(row.Caption, "Battleship:");
  EXPECT_EQ(UnitListRowFromItem(Game.State, "0-1-3/5").CountText, "3/5");
}

class TroopDeployment : public TAttackFixture {
 protected:
  // Looks the code up in the world and compares indexes, since rows hold a zone's index and not
  // its code. The result points into the caller's vector, so that vector must outlive it; null
  // means the zone has no row.
  const TDeploymentRow* Find(const std::vector<TDeploymentRow>& rows, const std::string& code) {
    const int index = Game.World.IndexOf(code);
    for (const auto& r : rows)
      if (r.Zone == index) return &r;
    return nullptr;
  }
};

// An item reads label;moves;zone index. The labels of sea zones begin with a space, which sorts
// before letters and so puts them ahead of the land zones.
TEST_F(TroopDeployment, LabelsMovesAndSeaZonesFirst) {
  Put("EUSA", nUSA, utInfantry, 2);
  // The infantry's single move is spent, so the row shows 0 moves; the zone is listed all the
  // same.
  Z("EUSA").ActiveMovesUsed[utInfantry] = 1;
  Put("WUSA", nUSA, utArmor, 1, true);  // reserve only: the reserve's moves count
  Put("sEA", nUSA, utFighter, 2);
  // Fighters alone show 4 moves, as in sEP; with the carrier beside them the zone shows 2.
  Put("sEA", nUSA, utCarrier, 1);
  Put("sYUK", nUSA, utDestroyer, 1);
  Put("sEP", nUSA, utFighter, 1);
  Put("ENG", nUK, utInfantry, 5);  // not the current nation's

  const TDeployment lists = FillDeployment(Game.State, Game.World);
  // The expected texts end in the zone's index, which is looked up here so that the test does not
  // depend on the order of the zones.
  const std::string ea = std::to_string(Game.World.IndexOf("sEA"));
  const std::string yuk = std::to_string(Game.World.IndexOf("sYUK"));
  const std::string ep = std::to_string(Game.World.IndexOf("sEP"));
  const std::string eusa = std::to_string(Game.World.IndexOf("EUSA"));
  const std::string wusa = std::to_string(Game.World.IndexOf("WUSA"));
  EXPECT_EQ(Items(lists.Forces),
            (std::vector<std::string>{" Air/Sea;2;" + ea, " Air;4;" + ep, " Sea;3;" + yuk,
                                      "Eastern United States;0;" + eusa, "Western United States;2;" + wusa}));
  const TDeploymentRow* row = Find(lists.Forces, "EUSA");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Label, "Eastern United States");
  EXPECT_EQ(row->MovesText, "0");
}

TEST_F(TroopDeployment, UnbasedAircraft) {
  // Fighters over an enemy land zone with airfields: always unbased.
  Put("GER", nUSA, utFighter, 1);
  // Fighters at sea with carrier room: based; a single bomber at sea: unbased.
  Put("sEA", nUSA, utFighter, 4);
  Put("sEA", nUSA, utCarrier, 1);
  Put("sYUK", nUSA, utFighter, 1);
  Put("sYUK", nUSA, utCarrier, 1);
  // The carrier still has room, but a bomber cannot use it, so this one aircraft makes the whole
  // zone unbased.
  Put("sYUK", nUSA, utBomber, 1);
  // Five carrier places too few at sea.
  Put("sEP", nUSA, utFighter, 5);
  // The same single carrier as in sEA with one fighter more: four fit, five do not.
  Put("sEP", nUSA, utCarrier, 1);
  // Own land zones: unbased only when the airfields are overfull, allies' aircraft counted.
  L("EUSA").AirStrips = 3;
  // Two fighters and the ally's bomber make three aircraft on three strips: just full, not
  // overfull.
  Put("EUSA", nUSA, utFighter, 2);
  Put("EUSA", nUK, utBomber, 1);
  L("WUSA").AirStrips = 3;
  // Three bombers and the ally's fighter make four aircraft on three strips. Without the ally they
  // would fit.
  Put("WUSA", nUSA, utBomber, 3);
  Put("WUSA", nUK, utFighter, 1);
  // An ally's airfields serve as the own side's.
  L("ENG").AirStrips = 1;
  Put("ENG", nUSA, utFighter, 1);
  Put("EGYP", nUSA, utInfantry, 1);  // no air units: never in the aircraft list

  const TDeployment lists = FillDeployment(Game.State, Game.World);
  for (const auto& [code, unbased] : std::vector<std::pair<std::string, bool>>{{"GER", true},
                                                                               {"sEA", false},
                                                                               {"sYUK", true},
                                                                               {"sEP", true},
                                                                               {"EUSA", false},
                                                                               {"WUSA", true},
                                                                               {"ENG", false},
                                                                               {"EGYP", false}}) {
    EXPECT_NE(Find(lists.Forces, code), nullptr) << code;
    // A zone must be in the aircraft list exactly when it is unbased, so a row too many fails as
    // surely as a missing one.
    EXPECT_EQ(Find(lists.Aircraft, code) != nullptr, unbased) << code;
  }
  // Compares neighbours from the second row on; no row may sort before the one ahead of it, while
  // equal texts would pass.
  for (size_t i = 1; i < lists.Aircraft.size(); ++i)
    EXPECT_FALSE(ListTextLess(lists.Aircraft[i].Item, lists.Aircraft[i - 1].Item));
}

// By plain character codes "Brazil" would come before both "alaska" and "brazil". The last check
// also keeps the comparison strict: texts that differ in case alone are equal, and a sort needs
// false for equals.
TEST_F(TroopDeployment, SortingIgnoresLetterCase) {
  EXPECT_TRUE(ListTextLess(" Sea;2;1", "alaska;1;2"));
  EXPECT_TRUE(ListTextLess("alaska;1;2", "Brazil;1;3"));
  EXPECT_FALSE(ListTextLess("Brazil", "brazil"));
}

}  // namespace
}  // namespace vexor::test
