// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Grants.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/Availability.h"
#include "economy/Production.h"
#include "flow/Events.h"

namespace vexor::test {
namespace {

// Checks the two ways a nation spends its treasury here: grants to allies and purchases of
// research. A test picks the moving nation with Turn, sets figures through N, runs a command with
// Game.Execute and reads the state back. A gift waits in the receiver's Received until
// AccountProduction turns it into treasury, while a purchase costs 2 resources and adds 1 /
// ResearchDivisor to Research. Clear and Turn leave FreeForAll and ResearchDivisor alone, so tests
// that depend on them across rows set them again.
class GrantsTest : public TEconomyFixture {
 protected:
  TNationState& N(TNation nation) { return Game.State.Nations[nation]; }
};

TEST_F(GrantsTest, ReceiversAreTheAlliesInNationOrder) {
  Turn(nNaziGermany);
  EXPECT_EQ(GrantReceivers(Game), (std::vector<TNation>{nJapanOld, nItaly}));
  Turn(nUK);
  EXPECT_EQ(GrantReceivers(Game), (std::vector<TNation>{nUSA, nFrance, nUSSR}));
}

TEST_F(GrantsTest, TypedAmountsAboveTheTreasuryGrantNothingAndWordsGrantOne) {
  const struct {
    const char* Typed;
    bool Granted;
    int Amount;
  } cases[] = {{"6", false, 0}, {"5", true, 5},   {"word", true, 1}, {"", true, 1},
               {"0", false, 0}, {"-2", false, 0}, {"2", true, 2}};
  for (const auto& c : cases) {
    Turn(nUK);
    N(nUK).Resources = 5.7;
    N(nUSA).Received = 3;
    // Zeroed after the set-up, so the counts below come from the command alone.
    View.ResourceNotices = View.CommandNotices = 0;
    // 5.7 counts as 5 whole resources, which is why a typed 6 is refused and 5 passes.
    EXPECT_EQ(GrantMaximum(Game), 5);
    EXPECT_EQ(bool(Game.Execute(cmd::Grant{nUSA, GrantAmountFromText(c.Typed)})), c.Granted) << c.Typed;
    EXPECT_NEAR(N(nUK).Resources, 5.7 - c.Amount, 1e-9) << c.Typed;
    EXPECT_EQ(N(nUSA).Received, 3 + c.Amount) << c.Typed;
    // The command ends with the treasury and the command bar redrawn in every case.
    EXPECT_EQ(View.ResourceNotices, 1);
    EXPECT_GE(View.CommandNotices, 1);
  }
}

TEST_F(GrantsTest, OnlyAlliesOutsideFreeForAllReceive) {
  const struct {
    TNation Receiver;
    bool FreeForAll, Granted;
  } cases[] = {{nFrance, false, true},
               {nNaziGermany, false, false},
               {nUK, false, false},  // itself
               {nFrance, true, false},
               {nCanada, false, false}};
  for (const auto& c : cases) {
    Clear();
    Turn(nUK);
    Game.State.FreeForAll = c.FreeForAll;
    N(nUK).Resources = 10.0;
    // GrantRefusal takes no receiver: it allows the UK to grant in the Germany row, and the
    // refusal comes from the command itself.
    EXPECT_EQ(Allowed(GrantRefusal(Game)), !c.FreeForAll);
    EXPECT_EQ(bool(Game.Execute(cmd::Grant{c.Receiver, 4})), c.Granted) << int(c.Receiver);
    EXPECT_EQ(N(nUK).Resources, c.Granted ? 6.0 : 10.0);
  }
}

TEST_F(GrantsTest, GrantNeedsOneWholeResource) {
  Turn(nItaly);
  N(nItaly).Resources = 0.99;
  EXPECT_FALSE(Allowed(GrantRefusal(Game)));
  EXPECT_FALSE(Game.Execute(cmd::Grant{nNaziGermany, 1}));
  // Exactly 1.0 is enough, and the gift may empty the treasury.
  N(nItaly).Resources = 1.0;
  EXPECT_TRUE(Allowed(GrantRefusal(Game)));
  EXPECT_TRUE(Game.Execute(cmd::Grant{nNaziGermany, 1}));
  EXPECT_EQ(N(nItaly).Resources, 0.0);
}

TEST_F(GrantsTest, GiftArrivesAtTheReceiversNextProduction) {
  Turn(nUSA);
  N(nUSA).Resources = 30.0;
  ASSERT_TRUE(Game.Execute(cmd::Grant{nUK, 12}));
  Turn(nUK);
  Hold("ENG", nUK, 12);
  AccountProduction(Game);
  EXPECT_EQ(Game.ProductionReport.Granted, 12);
  // 12 produced by the zone plus 12 granted; the UK's own treasury was 0.
  EXPECT_EQ(Game.ProductionReport.Total, 24);
  EXPECT_EQ(N(nUK).Received, 0);
}

TEST_F(GrantsTest, GiftThatWouldOverflowTheReceiverStaysWithTheGiver) {
  Turn(nUSA);
  N(nUSA).Resources = 40000.0;
  N(nUK).Received = 32760;
  // The treasury holds 40000, but one grant is limited to the 16-bit maximum.
  EXPECT_EQ(GrantMaximum(Game), 32767);
  // 32760 + 8 = 32768 is one too many. The grant is refused whole, not cut to the 7 that still
  // fit.
  EXPECT_FALSE(Game.Execute(cmd::Grant{nUK, 8}));
  EXPECT_EQ(N(nUK).Received, 32760);
  EXPECT_EQ(N(nUSA).Resources, 40000.0);
  EXPECT_TRUE(Game.Execute(cmd::Grant{nUK, 7}));
  EXPECT_EQ(N(nUK).Received, 32767);
}

TEST_F(GrantsTest, EachPurchaseOfTheGameTurnIsWorthLess) {
  Turn(nUK);
  N(nUK).Resources = 10.0;
  for (int i = 0; i < 3; ++i) Game.Execute(cmd::Research{});
  // The divisor runs 1, 2, 3 over the three purchases, which cost 6 of the 10 resources.
  EXPECT_NEAR(N(nUK).Research, 1.0 + 0.5 + 1.0 / 3, 1e-9);
  EXPECT_EQ(N(nUK).Resources, 4.0);
  Turn(nUSA);
  N(nUSA).Resources = 2.0;
  N(nUSA).Research = 0.0;
  Game.Execute(cmd::Research{});
  // The divisor is shared by all nations within the game turn: the UK left it at 4, so the USA
  // gets 1/4.
  EXPECT_NEAR(N(nUSA).Research, 0.25, 1e-12);
  EXPECT_EQ(N(nUSA).Resources, 0.0);  // never below 0
  EXPECT_EQ(Game.State.ResearchDivisor, 5.0);
  EXPECT_FALSE(Allowed(ResearchRefusal(Game)));
}

TEST_F(GrantsTest, ResearchNeedsTwoResourcesAndNoBomb) {
  const struct {
    double Resources;
    bool HasBomb, Available;
  } cases[] = {{2.0, false, true}, {1.99, false, false}, {50.0, true, false}};
  for (const auto& c : cases) {
    Turn(nJapanOld);
    // Without this reset an earlier row's purchase would make the next one worth 1/2.
    Game.State.ResearchDivisor = 1.0;
    N(nJapanOld).Resources = c.Resources;
    N(nJapanOld).Research = 0.0;
    N(nJapanOld).HasBomb = c.HasBomb;
    EXPECT_EQ(Allowed(ResearchRefusal(Game)), c.Available);
    Game.Execute(cmd::Research{});
    EXPECT_EQ(N(nJapanOld).Research, c.Available ? 1.0 : 0.0);
    EXPECT_NEAR(N(nJapanOld).Resources, c.Resources - (c.Available ? 2.0 : 0.0), 1e-9);
  }
}

// One purchase per game turn from the given start; the number needed to pass 10.0 and be
// discovered at the next game-turn start.
TEST_F(GrantsTest, OnePurchaseEachGameTurnReachesTheBomb) {
  const struct {
    TNation Nation;
    double Start;
    int Purchases;
  } cases[] = {{nNaziGermany, 0.0, 11}, {nUSA, 2.0, 9}};
  for (const auto& c : cases) {
    Clear();
    Turn(c.Nation);
    N(c.Nation).Research = c.Start;
    N(c.Nation).HasBomb = false;
    for (int i = 1; i <= c.Purchases; ++i) {
      Game.State.ResearchDivisor = 1.0;  // a new game turn
      N(c.Nation).Resources = 2.0;
      Game.Execute(cmd::Research{});
      // Both rows stand at exactly 10.0 here (0 + 10 and 2 + 8), which is not yet enough for the
      // discovery.
      if (i == c.Purchases - 1) {
        EXPECT_EQ(N(c.Nation).Research, 10.0);
        EXPECT_NE(ChooseEvent(Game), evAtomicDiscovery);
      }
    }
    EXPECT_EQ(N(c.Nation).Research, 11.0);
    EXPECT_EQ(ChooseEvent(Game), evAtomicDiscovery);
    // HasBomb was cleared before the loop and must be set once ChooseEvent has returned the
    // discovery.
    EXPECT_TRUE(N(c.Nation).HasBomb);
    EXPECT_FALSE(Allowed(ResearchRefusal(Game)));
  }
}

}  // namespace
}  // namespace vexor::test
