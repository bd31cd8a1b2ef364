// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/Messages.h"
#include "model/TileQueries.h"
#include "model/World.h"

namespace vexor {
namespace {

// Checks the starting world and the queries on it: zone totals, capitals, ports, neighbour links,
// units and the reset of land values, followed by the message table. GoogleTest builds a new
// fixture for each test, so a test may change World or Gs without disturbing the next. Most checks
// walk the zones and collect codes into a set, which is then compared with the expected one, so
// both a missing and an extra zone are reported.
class WorldTest : public ::testing::Test {
 protected:
  TWorld World;
  TGameState Gs;
  // Dereferences the result of Find without a check, so it is only for codes known to exist.
  const TVexorTileBase& Z(const char* code) { return *World.Find(code); }
};

TEST_F(WorldTest, Totals) {
  int land = 0, sea = 0;
  std::set<std::string> codes;
  for (int i = 0; i < World.Count(); ++i) {
    const auto& z = World.Tile(i);
    EXPECT_EQ(z.Index, i);
    (z.IsLand() ? land : sea)++;
    EXPECT_EQ(z.IsLand(), z.AsLand() != nullptr) << z.Code;
    codes.insert(z.Code);
  }
  EXPECT_EQ(land, 61);
  EXPECT_EQ(sea, 53);
  // 61 + 53 = 114, so no two zones share a code; a repeated one would make the set smaller.
  EXPECT_EQ(codes.size(), 114u);
  EXPECT_EQ(World.Tile(0).Code, "WCAN");
  EXPECT_EQ(World.Tile(113).Code, "MW");
  EXPECT_EQ(World.Tile(112).Code, "sMID");
}

TEST_F(WorldTest, ElevenCapitalsAndTheSovietCapitalIsMoscow) {
  std::set<std::string> capitals;
  World.ForEachLand([&](const TVexorTile& z) {
    if (z.Capital) capitals.insert(z.Code);
    EXPECT_EQ(z.Nation, z.NationOriginal);
    // Stays 0 in a new world until ResetLandFromWorldData fills it in, as a later test shows.
    EXPECT_EQ(z.OriginalValue, 0);
  });
  EXPECT_EQ(capitals,
            (std::set<std::string>{"EUSA", "FRA", "ENG", "ITLY", "GER", "JAP", "MOSC", "URAL", "KAZ", "YAK", "IRAN"}));
  // Several zones carry the capital mark, URAL, KAZ and YAK among them, and the lookup must settle
  // on Moscow for the USSR.
  EXPECT_EQ(CapitalZone(World, nUSSR)->Code, "MOSC");
  EXPECT_EQ(CapitalZone(World, nUSA)->Code, "EUSA");
  EXPECT_EQ(CapitalZone(World, nCanada)->Code, "IRAN");
  auto* moscow = World.Find("MOSC")->AsLand();
  moscow->Nation = nNaziGermany;  // held by another nation, still the capital
  EXPECT_EQ(CapitalZone(World, nUSSR), moscow);
}

TEST_F(WorldTest, PortsAreNeighboursAndTheLandZonesWithoutAPort) {
  std::set<std::string> noPort;
  World.ForEachLand([&](const TVexorTile& z) {
    if (z.Port.empty()) {
      noPort.insert(z.Code);
      // Leaves only the lambda, so the walk goes on with the next zone. The same holds for the
      // ASSERT below when it fails.
      return;
    }
    const auto* port = World.Find(z.Port);
    ASSERT_NE(port, nullptr) << z.Code;
    EXPECT_FALSE(port->IsLand());
    // Asks from the land side, which matters because links need not run both ways.
    EXPECT_TRUE(z.IsAdjacent(*port)) << z.Code;
  });
  EXPECT_EQ(noPort,
            (std::set<std::string>{"ONT", "MON", "OCC", "POL", "BALK", "UKRA", "MOSC", "KAZ", "KRAS", "IRK", "LCHI"}));
}

TEST_F(WorldTest, IrregularNeighbourListsStandAsPublished) {
  const std::pair<const char*, const char*> oneWay[] = {
      {"sNWT", "sAL"}, {"QUEB", "NWT"},  {"CHIL", "sARG"}, {"sN", "sENG"},  {"GER", "sENG"},
      {"EGYP", "IC"},  {"sNAF", "sENG"}, {"sBT3", "sSAF"}, {"sBT2", "SAF"}, {"sNZ", "AUS"},
      {"sSOL", "sLP"}, {"IND", "IRAN"},  {"IRAN", "POL"}};
  // Filled from the table above, then used to show that the one-way links found in the world are
  // all listed there.
  std::set<std::pair<std::string, std::string>> expected;
  for (const auto& [a, b] : oneWay) {
    EXPECT_TRUE(Z(a).IsAdjacent(Z(b))) << a << " -> " << b;
    EXPECT_FALSE(Z(b).IsAdjacent(Z(a))) << b << " -> " << a;
    expected.insert({a, b});
  }
  // No other link is one-way.
  for (int i = 0; i < World.Count(); ++i)
    for (int j : World.Neighbours(i))
      if (!World.Tile(j).IsAdjacent(World.Tile(i))) {
        // Reached when i lists j but j does not list i. Making a link one-way, or adding such a
        // link, needs an entry in oneWay.
        EXPECT_TRUE(expected.count({World.Tile(i).Code, World.Tile(j).Code}))
            << World.Tile(i).Code << " -> " << World.Tile(j).Code;
      }
  // Codes that name no zone never match and are left out of the neighbour index.
  const auto& sAL = Z("sAL");
  EXPECT_EQ(sAL.AdjacentCodes().front(), "2");
  // One code, the "2", names no zone, so the index is exactly one shorter than the list of codes.
  EXPECT_EQ(World.Neighbours(sAL.Index).size(), sAL.AdjacentCodes().size() - 1);
  EXPECT_EQ(World.Find("sMZ"), nullptr);
  const auto& sSAF = World.Neighbours(Z("sSAF").Index);
  // A neighbour listed twice stays twice in the index, so code that walks it can meet the same
  // zone again.
  EXPECT_EQ(std::count(sSAF.begin(), sSAF.end(), Z("sBT2").Index), 2);
}

TEST_F(WorldTest, StartingUnits) {
  // The two lists work in opposite senses: land zones named here have no units, while sea zones
  // named in the next list are the ones that do.
  const std::set<std::string> emptyLand = {"YUK", "NWT", "QUEB", "MADA", "IC", "CAF", "NZ", "URAL", "KAZ", "YAK"};
  const std::set<std::string> manned = {"sEA",  "sYUK", "sEP",  "sENG", "sMD", "sSPA",
                                        "sRED", "sSCA", "sBLT", "sJAP", "sIND"};
  for (int i = 0; i < World.Count(); ++i) {
    const auto& z = World.Tile(i);
    int units = 0;
    // Adds up the units of all nations, so a zone counts as manned whoever owns them.
    for (const auto& row : z.UnitCounts)
      for (int v : row) units += v;
    const bool expectUnits = z.IsLand() ? !emptyLand.count(z.Code) : manned.count(z.Code) > 0;
    EXPECT_EQ(units > 0, expectUnits) << z.Code;
  }
  // Set before the call because CarrierSpace takes the state, and the fighters and carrier in
  // question are American.
  Gs.CurrentNation = nUSA;
  EXPECT_EQ(CarrierSpace(Gs, Z("sEP")), 2);  // two US fighters on one carrier
  EXPECT_EQ(Z("GER").UnitCounts[nNaziGermany][utInfantry], 20);
  EXPECT_EQ(Z("GREE").UnitCounts[nCanada][utInfantry], 2);
}

TEST_F(WorldTest, PanamaLiesAboveItsSeaZone) {
  const auto& panama = Z("PAN");
  const auto& sea = Z("sPAN");
  EXPECT_GT(panama.Index, sea.Index);
  EXPECT_GE(panama.Bounds.Left, sea.Bounds.Left);
  // With the check before it, this puts Panama within the left and right edges of its sea zone;
  // the vertical position is not compared.
  EXPECT_LE(panama.Bounds.Left + panama.Bounds.Width, sea.Bounds.Left + sea.Bounds.Width);
}

TEST_F(WorldTest, ResetLandFromWorldDataGivesOriginalValues) {
  auto* fra = World.Find("FRA")->AsLand();
  fra->Nation = nNaziGermany;
  fra->Factories = 0;
  World.ResetLandFromWorldData();
  // The pointer taken before the reset is still used here, so the reset must work on the existing
  // tiles and not replace them.
  EXPECT_EQ(fra->Nation, nFrance);
  EXPECT_EQ(fra->Factories, 8);
  EXPECT_EQ(fra->OriginalValue, 8);
  // France's 8 must no longer count for Germany, as the reset has handed the zone back.
  EXPECT_EQ(HeldValue(World, nNaziGermany), 24);
}

TEST(Messages, TableLookups) {
  EXPECT_EQ(Message(TMsg::Human), "Human");
  EXPECT_EQ(Message(TMsg::NoSetupFile), "Could not locate setup file.");
  // MessageCount is the first value past the table; it gives an empty text and raises nothing.
  EXPECT_EQ(Message(static_cast<TMsg>(MessageCount)), "");
  EXPECT_EQ(NationName(nUSSR), "USSR");
  EXPECT_EQ(NationAdjective(nUSSR), "Soviet");
  EXPECT_EQ(UnitName(utBattleship), "Battleship");
  // The stored text ends in a blank, so the name can follow directly. Such blanks at either end
  // belong to the messages and must not be trimmed.
  EXPECT_EQ(Message(TMsg::WaitingFor) + NationName(nItaly) + "...", "Waiting for Italy...");
  EXPECT_EQ(Message(TMsg::StrandedAir),
            "Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?");
  EXPECT_EQ(Message(TMsg::ComputerActing), " Computer Player is Acting ...");
}

}  // namespace
}  // namespace vexor
