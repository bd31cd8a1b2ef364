// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Production.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "EconomyFixture.h"
#include "flow/Events.h"
#include "model/Random.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

// Checks how a nation's turn income is worked out and what is kept of it. Zone values times the
// production factor give the gross; blockade losses and bomb repairs come off it to give the net,
// and the net, grants received and the truncated old treasury make the new total. Tests place
// zones and submarines, fix the draws with Seed, call Account, then compare the report, the
// nation's state and the production history. Seeding must come after any other accounting in the
// test, since blockades and commitment growth draw from the same generator.
class ProductionTest : public TEconomyFixture {
 protected:
  // Returns a reference to the game's one report, so the next call overwrites what an earlier
  // reference shows; copy the report to keep it. Turn changes the current nation but not the
  // game-turn number.
  const TProductionReport& Account(TNation nation) {
    Turn(nation);
    AccountProduction(Game);
    return Game.ProductionReport;
  }
  TNationState& N(TNation nation) { return Game.State.Nations[nation]; }
};

// Draw i of the first k Random(100) draws passes the blockade (above 50) exactly when
// pattern bit i is set.
uint64_t SeedForBlockade(std::initializer_list<bool> pattern) {
  return SeedWhere([&](TRandom& r) {
    // The draws are taken in order and the seed is dropped at the first mismatch. For {true, true}
    // both of the first two draws must be above 50.
    for (bool hit : pattern)
      if ((r.Random(100) > 50) != hit) return false;
    return true;
  });
}

TEST_F(ProductionTest, NationWithoutZonesGetsReceivedAndTruncatedTreasury) {
  N(nUK).Received = 5;
  N(nUK).Resources = 7.9;
  N(nUK).Reserved = 3;
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Gross, 0);
  EXPECT_EQ(r.Repair, 0);
  EXPECT_EQ(r.Blockaded, 0);
  EXPECT_EQ(r.Granted, 5);
  EXPECT_EQ(r.Net, 0);
  // 7.9 loses its fraction before it is added: 7 + 5 granted = 12.
  EXPECT_EQ(r.LeftOver, 7);
  EXPECT_EQ(r.Total, 12);
  EXPECT_EQ(N(nUK).Resources, 12.0);
  EXPECT_EQ(N(nUK).Received, 0);
  // Reserved is cleared by the accounting and adds nothing to the total.
  EXPECT_EQ(N(nUK).Reserved, 0);
  EXPECT_TRUE(r.Accounted);
  EXPECT_EQ(r.Nation, nUK);
}

// Reals beyond the integer range saturate: a treasury or a factor of 1e38 never turns
// into a debt.
TEST_F(ProductionTest, HugeRealsSaturateInsteadOfWrapping) {
  struct TCase {
    double Resources, Factor;
    double AtLeast;
  };
  // 1e19 lies just above the 64-bit maximum of about 9.22e18, so it tests the edge that 1e38 far
  // exceeds. The factor row overflows the gross instead of the treasury. The last row asks just
  // that a huge debt does not grow beyond its starting size.
  const TCase cases[] = {{1e38, 1.0, 9.2e18}, {1e19, 1.0, 9.2e18}, {10.0, 1e38, 1e6}, {-1e38, 1.0, -1e38}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Resources);
    Hold("ENG", nUK, 12);
    N(nUK).Resources = c.Resources;
    N(nUK).ProductionFactor = c.Factor;
    const TProductionReport& r = Account(nUK);
    EXPECT_GE(N(nUK).Resources, c.AtLeast);
    if (c.Resources > 0) {
      EXPECT_GT(r.Total, 0);
      EXPECT_GT(r.Gross, 0);
    }
  }
  // NaN has no integer value, so it is defined as 0 here.
  EXPECT_EQ(Trunc(std::nan("")), 0);
  EXPECT_EQ(Round(-1e300), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Trunc(2.5), 2);
  // A half goes to the even neighbour, so 2.5 gives 2, the same as truncation.
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(ClampInt32(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

TEST_F(ProductionTest, GrossCountsOnlyTheNationsZonesAndNetIsRecorded) {
  Hold("ENG", nUK, 12);
  Hold("EGYP", nUK, 3);
  Hold("FRA", nFrance, 8);
  N(nUK).Resources = 4.5;
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Gross, 15);
  EXPECT_EQ(r.Net, 15);
  // 15 produced plus 4 left of the 4.5 in the treasury.
  EXPECT_EQ(r.Total, 19);
  EXPECT_EQ(Game.State.ProductionHistory[0][nUK], 15);
  // France holds a zone but has not been accounted, so its own entry stays 0.
  EXPECT_EQ(Game.State.ProductionHistory[0][nFrance], 0);
}

TEST_F(ProductionTest, ProductionFactorRoundsHalvesToEven) {
  // 2.5 becomes 2, 7.5 becomes 8 and 1.5 becomes 2; rounding halves up would give 3 in the first
  // row. The last row, 0.2, rounds away to nothing.
  const struct {
    double Factor;
    int Value, Gross;
  } cases[] = {{0.5, 5, 2}, {1.5, 5, 8}, {0.5, 3, 2}, {2.0, 7, 14}, {0.01, 20, 0}};
  for (const auto& c : cases) {
    Clear();
    Hold("ENG", nUK, c.Value);
    N(nUK).ProductionFactor = c.Factor;
    EXPECT_EQ(Account(nUK).Gross, c.Gross) << c.Factor << " x " << c.Value;
  }
}

TEST_F(ProductionTest, RepairsUseWhatTheZoneProducedAfterTheBlockade) {
  // Value 3, bomb damage 5, one point blockaded: 2 repaired, 3 left.
  TVexorTile& eng = Hold("ENG", nUK, 3, 5);
  Put("sENG", nNaziGermany, utSubmarine, 1);
  Seed(SeedForBlockade({true}));
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Blockaded, 1);
  EXPECT_EQ(r.Repair, 2);
  EXPECT_EQ(eng.BombDamage, 3);
  // 3 gross - 1 blockaded - 2 repaired = 0.
  EXPECT_EQ(r.Net, 0);
  EXPECT_EQ(N(nUK).BlockadeLoss, 1);
}

TEST_F(ProductionTest, RepairsStopWhenTheDamageIsGone) {
  TVexorTile& eng = Hold("ENG", nUK, 12, 4);
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Repair, 4);
  // The zone could repair 12 points but has 4 to repair, and the other 8 stay in the net.
  EXPECT_EQ(eng.BombDamage, 0);
  EXPECT_EQ(r.Net, 8);
}

TEST_F(ProductionTest, BlockadeDrawsOncePerEnemyNationWithSubmarines) {
  Hold("ENG", nUK, 5);
  Put("sENG", nNaziGermany, utSubmarine, 5);
  Put("sENG", nItaly, utSubmarine, 3);
  Put("sENG", nUSA, utSubmarine, 4);     // an ally's submarines do not blockade
  Put("sENG", nCanada, utSubmarine, 2);  // nor do the neutrals'
  Put("sENG", nJapanOld, utDestroyer, 2);
  // Two hits are enough for the whole set-up, because Germany and Italy are the two nations that
  // draw.
  const uint64_t seed = SeedForBlockade({true, true});
  Seed(seed);
  // The loss is one point per hit, not per submarine: 2, although eight enemy submarines lie in
  // the sea zone.
  EXPECT_EQ(Account(nUK).Blockaded, 2);
  // Exactly two draws were taken.
  TRandom twin(seed);
  // A twin generator with the same seed is moved on by two draws. The next values agree if the
  // accounting drew equally often.
  twin.Random(100);
  twin.Random(100);
  EXPECT_EQ(Game.Rng.Random(1000), twin.Random(1000));
}

TEST_F(ProductionTest, BlockadeNeedsADrawAboveFiftyAndStopsAtTheZoneValue) {
  // Germany's draw first, then Italy's, which misses.
  const uint64_t fifty = SeedWhere([](TRandom& r) { return r.Random(100) == 50 && r.Random(100) <= 50; });
  const uint64_t fiftyOne = SeedWhere([](TRandom& r) { return r.Random(100) == 51 && r.Random(100) <= 50; });
  // A draw of 50 misses and 51 hits. In the third row both nations hit, but a zone of value 1
  // cannot lose more than 1.
  const struct {
    uint64_t Seed;
    int Value, Blockaded;
  } cases[] = {{fifty, 5, 0}, {fiftyOne, 5, 1}, {SeedForBlockade({true, true}), 1, 1}};
  for (const auto& c : cases) {
    Clear();
    Hold("ENG", nUK, c.Value);
    Put("sENG", nNaziGermany, utSubmarine, 1);
    Put("sENG", nItaly, utSubmarine, 1);
    Seed(c.Seed);
    EXPECT_EQ(Account(nUK).Blockaded, c.Blockaded) << c.Seed;
  }
}

TEST_F(ProductionTest, ZoneWithoutAPortSeaZoneIsNeverBlockaded) {
  Hold("ONT", nUK, 1);  // inland
  TVexorTile& eng = Hold("ENG", nUK, 3);
  // The sea zone is found through the Port code. With a code that names no zone, the submarines in
  // sENG no longer count, though the seed would give them a hit.
  eng.Port = "NOWHERE";
  Put("sENG", nNaziGermany, utSubmarine, 3);
  Seed(SeedForBlockade({true}));
  EXPECT_EQ(Account(nUK).Blockaded, 0);
}

TEST_F(ProductionTest, AntiConvoyOperationsDoubleOnlyAlliedBlockades) {
  // Three hits cost the UK 6 under the event and 3 without it, and cost Germany 3 even under the
  // event. The zone value of 10 keeps the limit on losses out of the way.
  const struct {
    TNation Nation;
    const char *Zone, *Port;
    TNation Enemies[3];
    int Event, Blockaded;
  } cases[] = {
      {nUK, "ENG", "sENG", {nNaziGermany, nJapanOld, nItaly}, evAntiConvoy, 6},
      {nNaziGermany, "GER", "sSCA", {nUSA, nUK, nUSSR}, evAntiConvoy, 3},
      {nUK, "ENG", "sENG", {nNaziGermany, nJapanOld, nItaly}, 0, 3},
  };
  for (const auto& c : cases) {
    Clear();
    // Set after Clear, which puts the event back to evNone.
    Game.State.CurrentEvent = static_cast<uint8_t>(c.Event);
    Hold(c.Zone, c.Nation, 10);
    for (TNation e : c.Enemies) Put(c.Port, e, utSubmarine, 1);
    Seed(SeedForBlockade({true, true, true}));
    const TProductionReport& r = Account(c.Nation);
    EXPECT_EQ(r.Blockaded, c.Blockaded) << c.Zone << " event " << c.Event;
    EXPECT_EQ(N(c.Nation).BlockadeLoss, c.Blockaded);
    EXPECT_EQ(r.Net, 10 - c.Blockaded);
  }
}

TEST_F(ProductionTest, InFreeForAllEveryOtherNationBlockades) {
  // The USA and France are the UK's allies otherwise, and their submarines would then be ignored.
  Game.State.FreeForAll = true;
  Hold("ENG", nUK, 5);
  Put("sENG", nUSA, utSubmarine, 1);
  Put("sENG", nFrance, utSubmarine, 1);
  Seed(SeedForBlockade({true, true}));
  EXPECT_EQ(Account(nUK).Blockaded, 2);
}

TEST_F(ProductionTest, CommitmentCutsTheUsGross) {
  Hold("EUSA", nUSA, 25);
  N(nUSA).Commitment = 40;
  const TProductionReport& r = Account(nUSA);
  // 40 percent of 25.
  EXPECT_EQ(r.Gross, 10);
  EXPECT_EQ(N(nUSA).Commitment, 40);  // game turn 1 produced nothing yet: no growth
}

// Axis zones whose original values add up to held, and a game-turn-1 Axis production.
class CommitmentTest : public ProductionTest {
 protected:
  // The whole held value goes on GER, since Clear has given the land zones to the neutral nation
  // and no other Axis zone counts. It must fit in 8 bits. Call it after Clear, which replaces the
  // history record written here.
  void Axis(int germany, int japan, int italy, int held) {
    Game.State.ProductionHistory[0][nNaziGermany] = static_cast<int16_t>(germany);
    Game.State.ProductionHistory[0][nJapanOld] = static_cast<int16_t>(japan);
    Game.State.ProductionHistory[0][nItaly] = static_cast<int16_t>(italy);
    TVexorTile& ger = L("GER");
    ger.Nation = nNaziGermany;
    ger.OriginalValue = static_cast<uint8_t>(held);
  }
};

TEST_F(CommitmentTest, GrowsWithTheAxisExpansion) {
  // The rows follow Round(50 x held / base), less 10 for the USA or 15 for the USSR, plus a draw
  // of 0 to 4. For held 45 and base 30 that is 75 - 10 = 65 up to 69. Growth needs a base above 0
  // and held above base, and the result replaces the old commitment just when it is higher.
  const struct {
    TNation Nation;
    int Germany, Japan, Italy, Held, Before, Lowest, Highest;
  } cases[] = {
      {nUSA, 20, 0, 10, 45, 40, 65, 69},   // 75 - 10 + 0..4
      {nUSSR, 20, 0, 10, 45, 60, 60, 64},  // 75 - 15 + 0..4
      {nUSA, 20, 0, 10, 39, 60, 60, 60},   // 55..59 never lowers 60
      {nUSA, 2, 0, 1, 200, 40, 100, 100},  // capped at 100
      {nUSA, 20, 0, 10, 30, 40, 40, 40},   // held not above base
      {nUSSR, -5, 0, 3, 40, 60, 60, 60},   // base below 0: no growth
      {nUSA, 0, 0, 0, 40, 40, 40, 40},     // base 0: no growth
      {nUSA, -1, 20, 0, 38, 40, 90, 94},   // signed: base 19, 100 - 10 + 0..4
  };
  for (const auto& c : cases) {
    Clear();
    Axis(c.Germany, c.Japan, c.Italy, c.Held);
    N(c.Nation).Commitment = static_cast<int16_t>(c.Before);
    // No seed is set, so the rows check a range instead of one value.
    Account(c.Nation);
    const int after = N(c.Nation).Commitment;
    EXPECT_GE(after, std::min(c.Lowest, 100)) << c.Held;
    EXPECT_LE(after, std::min(c.Highest, 100)) << c.Held;
  }
}

TEST_F(CommitmentTest, TheFifthDrawDecidesTheExactCommitment) {
  Axis(20, 0, 10, 45);
  N(nUSA).Commitment = 40;
  Seed(7);
  TRandom twin(7);
  Account(nUSA);
  // The USA has no zones and there are no submarines, so no blockade draw comes first and the
  // twin's first Random(5) is the one used.
  EXPECT_EQ(N(nUSA).Commitment, 65 + twin.Random(5));
}

TEST_F(CommitmentTest, NoDrawWhenTheAxisHasNotGrown) {
  // Held equals the base of 20 + 10, which is not growth, so the generator must stay where it was.
  Axis(20, 0, 10, 30);
  Seed(7);
  TRandom twin(7);
  Account(nUSA);
  EXPECT_EQ(Game.Rng.Random(1000), twin.Random(1000));
}

TEST_F(CommitmentTest, SovietsInGameTurnOneCountGermanyAndItalyOnly) {
  // Germany and Italy have produced, Japan moves after the USSR.
  Hold("GER", nNaziGermany, 24).OriginalValue = 24;
  Hold("ITLY", nItaly, 14).OriginalValue = 14;
  Hold("JAP", nJapanOld, 14).OriginalValue = 14;
  // These two calls write the history entries that form the base, 24 + 14 = 38. Had Japan produced
  // its 14 too, the base would equal the 52 held and nothing would grow.
  Account(nNaziGermany);
  Account(nItaly);
  EXPECT_EQ(Game.State.ProductionHistory[0][nJapanOld], 0);
  N(nUSSR).Commitment = 0;
  // Seeded after the Axis accountings, so that the next draw is the Soviet one.
  Seed(11);
  TRandom twin(11);
  Account(nUSSR);
  // held 52 against a base of 38: Round(68.42) - 15 + draw.
  EXPECT_EQ(N(nUSSR).Commitment, 68 - 15 + twin.Random(5));
}

TEST_F(ProductionTest, NegativeNetIsKeptSignedInTheHistoryAndTheChart) {
  Hold("ENG", nUK, 5, 5);
  N(nUK).ProductionFactor = 0.01;
  N(nUK).Resources = 20.0;
  // Game turn 2 uses the second record, at index Turn - 1; without it there would be no place for
  // the net.
  Game.State.ProductionHistory.push_back(THistoryRecord{});
  Game.State.ProductionHistory[0][nUK] = 12;
  Game.State.Turn = 2;
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Gross, 0);
  // Repairs are limited by the zone's value of 5, not by the gross, which the factor cut to 0. The
  // net therefore falls to 0 - 5, and the treasury pays for it: 20 - 5 = 15.
  EXPECT_EQ(r.Repair, 5);
  EXPECT_EQ(r.Net, -5);
  EXPECT_EQ(r.Total, 15);
  EXPECT_EQ(Game.State.ProductionHistory[1][nUK], -5);
  const TProductionChart chart = ProductionChart(Game);
  EXPECT_EQ(chart.Points, (std::vector<int>{12, -5}));
  EXPECT_EQ(chart.UpperBound, 12);
  EXPECT_EQ(chart.LowerBound, -5);
}

TEST_F(ProductionTest, HistoryValueIsClampedTo16BitsButTheTreasuryGetsAll) {
  int zones = 0;
  Game.World.ForEachLand([&](TVexorTile& z) {
    // Takes the first 30 land zones; the counter runs on over the rest.
    if (zones++ < 30) {
      z.Nation = nUK;
      z.Value = 255;
      // Without a port there can be no blockade to lower the sum.
      z.Port.clear();
    }
  });
  N(nUK).ProductionFactor = 5.0;
  const TProductionReport& r = Account(nUK);
  EXPECT_EQ(r.Net, 30 * 255 * 5);
  // The true net is 38250, above the 16-bit maximum.
  EXPECT_EQ(Game.State.ProductionHistory[0][nUK], 32767);
  EXPECT_EQ(N(nUK).Resources, 38250.0);
}

TEST_F(ProductionTest, AccountingOutsideAGameTurnRecordsNothing) {
  // Turn 0 has no history record, so the net is not stored, yet the treasury still gets its 12.
  Game.State.Turn = 0;
  Game.State.ProductionHistory.clear();
  Hold("ENG", nUK, 12);
  EXPECT_EQ(Account(nUK).Total, 12);
  EXPECT_TRUE(Game.State.ProductionHistory.empty());
}

// A saved game holds no report: after a load the figures come back from what the position
// keeps of the accounting.
TEST_F(ProductionTest, AReadInPositionGivesBackTheFiguresOfItsAccounting) {
  const auto accountAndRead = [&](TNation nation) {
    // A copy, not a reference, so it cannot change with the game's report.
    const TProductionReport accounted = Account(nation);
    // The position keeps the treasury as it stood right after the accounting, and this must be set
    // before the report is read back.
    Game.State.StartResources = TreasuryInt16(N(nation).Resources);
    return std::pair{accounted, ProductionReportOfPosition(Game)};
  };

  // Repairs, a blockade and a treasury left over.
  Hold("ENG", nUK, 6, 2);
  Hold("EGYP", nUK, 3);
  Put("sENG", nNaziGermany, utSubmarine, 1);
  N(nUK).Resources = 9.7;
  Seed(SeedForBlockade({true}));
  const auto [uk, ukRead] = accountAndRead(nUK);
  // The comparison below proves little unless the blockade and the repairs really took place.
  ASSERT_EQ(uk.Blockaded, 1);
  ASSERT_EQ(uk.Repair, 2);
  EXPECT_EQ(ukRead, uk);

  // The commitment and the production factor shape the gross as they did.
  Clear();
  Hold("EUSA", nUSA, 20);
  Hold("WUSA", nUSA, 16);
  N(nUSA).Commitment = 40;
  N(nUSA).ProductionFactor = 1.5;
  const auto [usa, usaRead] = accountAndRead(nUSA);
  EXPECT_EQ(usaRead, usa);

  // Grants received are told apart from the treasury no more: they count as left over.
  Clear();
  Hold("FRA", nFrance, 8);
  N(nFrance).Resources = 4.0;
  N(nFrance).Received = 5;
  const auto [france, franceRead] = accountAndRead(nFrance);
  EXPECT_EQ(franceRead.Granted, 0);
  // The total was 8 + 4 + 5 = 17; taking off the net of 8 leaves 9, with the 5 granted no longer
  // visible.
  EXPECT_EQ(franceRead.LeftOver, 9);
  EXPECT_EQ(franceRead.Total, france.Total);
  EXPECT_EQ(franceRead.Net, france.Net);
  EXPECT_EQ(franceRead.Gross, france.Gross);

  // A zone lost since the turn began leaves no negative repairs.
  Clear();
  Hold("ITLY", nItaly, 10);
  TVexorTile& libya = Hold("LIB", nItaly, 2);
  const auto [italy, italyBefore] = accountAndRead(nItaly);
  ASSERT_EQ(italyBefore, italy);
  // The zones still held give 10 against a recorded net of 12. The difference of -2 must not
  // appear as repairs, so the gross is reported as 12.
  libya.Nation = nUK;
  const TProductionReport italyRead = ProductionReportOfPosition(Game);
  EXPECT_EQ(italyRead.Repair, 0);
  EXPECT_EQ(italyRead.Gross, 12);
  EXPECT_EQ(italyRead.Net, 12);

  // Before the first game turn there was no accounting.
  Game.State.Turn = 0;
  Game.State.ProductionHistory.clear();
  EXPECT_FALSE(ProductionReportOfPosition(Game).Accounted);
}

TEST_F(ProductionTest, VichyGovernmentSharesFrancesNet) {
  // Half of the net is truncated for France and the odd point goes Germany's way: from 7, France
  // gives 3 and Germany gets 4.
  const struct { int Value, FranceGives, GermanyGets; } cases[] = {{7, 3, 4}, {8, 4, 4}, {1, 0, 1}};
  for (const auto& c : cases) {
    Clear();
    // Clear wipes the events, so this has to follow it in each row.
    Game.State.AddEvent(evVichyGovernment);
    Hold("FRA", nFrance, c.Value);
    N(nFrance).Received = 10;
    N(nNaziGermany).Received = 2;
    const TProductionReport& r = Account(nFrance);
    EXPECT_EQ(r.Net, c.Value);
    // France's share comes out of the grants, not the net: with a net of 7 it reports 10 - 3 = 7
    // granted and a total of 14.
    EXPECT_EQ(r.Granted, 10 - c.FranceGives) << c.Value;
    EXPECT_EQ(r.Total, 10 - c.FranceGives + c.Value);
    // Germany's share is added to what already waits in Received, for its own next accounting.
    EXPECT_EQ(N(nNaziGermany).Received, 2 + c.GermanyGets) << c.Value;
    EXPECT_EQ(N(nFrance).Received, 0);
  }
}

TEST_F(ProductionTest, WithoutVichyFranceKeepsItsNet) {
  Hold("FRA", nFrance, 7);
  EXPECT_EQ(Account(nFrance).Total, 7);
  EXPECT_EQ(N(nNaziGermany).Received, 0);
}

TEST_F(ProductionTest, FrenchColoniesDoubleGrossButNotTheRepairAndBlockadeLimits) {
  Game.State.CurrentEvent = evFrenchColonies;
  TVexorTile& naf = Hold("NAF", nFrance, 2, 5);
  Hold("IC", nUK, 1);
  EXPECT_EQ(Account(nFrance).Gross, 4);
  // The event doubles the gross to 4, but repairs stay limited to the zone's plain value of 2, so
  // 4 - 2 = 2 is left as net.
  EXPECT_EQ(Game.ProductionReport.Repair, 2);
  EXPECT_EQ(naf.BombDamage, 3);
  EXPECT_EQ(Game.ProductionReport.Net, 2);

  Clear();
  Game.State.CurrentEvent = evFrenchColonies;
  Hold("NAF", nFrance, 2, 5);
  Put("sNAF", nNaziGermany, utSubmarine, 1);
  Put("sNAF", nItaly, utSubmarine, 1);
  Put("sNAF", nJapanOld, utSubmarine, 1);
  Seed(SeedForBlockade({true, true, true}));
  const TProductionReport& r = Account(nFrance);
  EXPECT_EQ(r.Gross, 4);
  // Three hits, but the limit is the undoubled value of 2. That uses up the zone's production, so
  // no point is left for repairs.
  EXPECT_EQ(r.Blockaded, 2);
  EXPECT_EQ(r.Repair, 0);

  Clear();
  Game.State.CurrentEvent = evFrenchColonies;
  Hold("ENG", nUK, 2);
  EXPECT_EQ(Account(nUK).Gross, 2);  // France's only
}

TEST_F(ProductionTest, CommitmentPanelForTheUsaAndTheUssrOnly) {
  N(nUSA).Commitment = 40;
  N(nUSSR).Commitment = 75;
  const struct {
    TNation Nation;
    bool Visible;
    const char *Label, *Value;
  } cases[] = {{nUSA, true, "US Commitment:", "40%"}, {nUSSR, true, "Soviet Commitment:", "75%"}, {nUK, false, "", ""}};
  for (const auto& c : cases) {
    // The panel depends on the current nation alone, so no full Turn is needed.
    Game.State.CurrentNation = c.Nation;
    const TCommitmentPanel panel = CommitmentPanel(Game);
    EXPECT_EQ(panel.Visible, c.Visible);
    EXPECT_EQ(panel.Label, c.Label);
    EXPECT_EQ(panel.Value, c.Value);
  }
}

TEST_F(ProductionTest, ChartPlotsOneValuePerGameTurnWithZeroInRange) {
  // One record per game turn, three for turn 3.
  Game.State.ProductionHistory = {THistoryRecord{}, THistoryRecord{}, THistoryRecord{}};
  Game.State.ProductionHistory[0][nItaly] = 3;
  Game.State.ProductionHistory[1][nItaly] = 9;
  Game.State.ProductionHistory[2][nItaly] = 9;
  Game.State.Turn = 3;
  Game.State.CurrentNation = nItaly;
  const TProductionChart chart = ProductionChart(Game);
  EXPECT_EQ(chart.Points, (std::vector<int>{3, 9, 9}));
  EXPECT_EQ(chart.UpperBound, 9);
  // The lowest value plotted is 3, but the range is widened to take in 0.
  EXPECT_EQ(chart.LowerBound, 0);
}

}  // namespace
}  // namespace vexor::test
