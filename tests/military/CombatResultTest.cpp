// SPDX-License-Identifier: GPL-3.0-or-later
// What a person's fights tell the view they cost both sides.
#include <gtest/gtest.h>

#include <array>

#include "military/MoveFixture.h"
#include "model/Messages.h"
#include "model/VexorTile.h"

namespace vexor::test {
namespace {

// Fights by clicking two zones and compares the result the view records with unit counts read from
// the board before and after. The expected losses thus never come from the result being tested. A
// battle round must arrive without report text, while AA fire and shelling must carry theirs. A
// nation played by the computer must leave no result.
class CombatResult : public TMoveFixture {
 protected:
  // Returns a copy, so a row read before the clicks keeps the old numbers. Slots are indexed by
  // unit type, and UnitTypeCount must not exceed the nine of them.
  std::array<int, 9> Row(const char* code, TNation nation) {
    std::array<int, 9> units{};
    for (int t = 0; t < UnitTypeCount; ++t) units[t] = Z(code).UnitCounts[nation][t];
    return units;
  }
  // Called as before minus after, so losses come out positive.
  static std::array<int, 9> Minus(const std::array<int, 9>& a, const std::array<int, 9>& b) {
    std::array<int, 9> d{};
    for (size_t t = 0; t < d.size(); ++t) d[t] = a[t] - b[t];
    return d;
  }
};

TEST_F(CombatResult, ABattleRoundTellsBothSidesLosses) {
  // Many rounds, so both sides lose something at some point.
  for (int round = 0; round < 20; ++round) {
    StartTurn(nUSA);
    // Nothing may be left armed from the round before, so that the first click picks EUSA as the
    // source and is not taken as a target.
    Game.State.MovePending = false;
    View.Results.clear();
    Put("EUSA", nUSA, utInfantry, 6);
    Put("EUSA", nUSA, utArmor, 3);
    Put("WUSA", nNaziGermany, utInfantry, 5);
    // A second enemy nation in the zone, to check that losses are added up over all defenders.
    Put("WUSA", nJapanOld, utArmor, 2);
    L("WUSA").Nation = nNaziGermany;
    const auto usBefore = Row("EUSA", nUSA);
    const auto gerBefore = Row("WUSA", nNaziGermany);
    const auto japBefore = Row("WUSA", nJapanOld);
    ClickMove("EUSA", "WUSA");
    ASSERT_EQ(View.Results.size(), 1u);
    const TCombatResult& r = View.Results[0];
    EXPECT_EQ(r.Kind, TCombatKind::BattleRound);
    EXPECT_EQ(r.Zone, I("WUSA"));
    EXPECT_TRUE(r.Report.empty()) << "no box for a battle round";
    // Survivors that moved in count as kept, not lost.
    auto usAfter = Row("EUSA", nUSA);
    const auto moved = Row("WUSA", nUSA);
    // If 6 infantry attack, 1 dies and 5 move in, EUSA holds 0 and WUSA 5. The sum of 5 gives a
    // loss of 1, where EUSA alone would give 6.
    for (size_t t = 0; t < usAfter.size(); ++t) usAfter[t] += moved[t];
    EXPECT_EQ(r.Lost, Minus(usBefore, usAfter));
    auto destroyed = Minus(gerBefore, Row("WUSA", nNaziGermany));
    const auto japanese = Minus(japBefore, Row("WUSA", nJapanOld));
    // The result does not split losses by nation: 2 German infantry and 1 Japanese armor destroyed
    // give 2 in the infantry slot and 1 in the armor slot.
    for (size_t t = 0; t < destroyed.size(); ++t) destroyed[t] += japanese[t];
    EXPECT_EQ(r.Destroyed, destroyed);
  }
}

TEST_F(CombatResult, AAFireAndShellingKeepTheirReportForABox) {
  // AA fire: 99 guns bring down every aircraft.
  L("FRA").Nation = nNaziGermany;
  L("FRA").AAGuns = 99;
  Put("sENG", nUSA, utFighter, 2);
  Put("sENG", nUSA, utBomber, 1);
  ClickMove("sENG", "FRA");
  ASSERT_FALSE(View.Results.empty());
  // Only the first result is looked at, so AA fire has to be told ahead of anything else these
  // clicks bring about.
  const TCombatResult aa = View.Results[0];
  EXPECT_EQ(aa.Kind, TCombatKind::AntiAircraft);
  EXPECT_EQ(aa.Zone, I("FRA"));
  EXPECT_EQ(aa.Lost[utFighter], 2);
  EXPECT_EQ(aa.Lost[utBomber], 1);
  ASSERT_FALSE(View.Messages.empty());
  EXPECT_EQ(View.Messages[0].Text, aa.Report) << "the view's default shows the report as it always did";

  // Shelling: battleships off an enemy coast.
  StartTurn(nUK);
  Game.State.MovePending = false;
  View.Results.clear();
  Put("sENG", nUK, utBattleship, 3);
  Put("FRA", nNaziGermany, utInfantry, 30);
  L("FRA").Nation = nNaziGermany;
  // Read after the units are placed and before the clicks; the difference afterwards is what the
  // shelling must report.
  const int before = Z("FRA").UnitCounts[nNaziGermany][utInfantry];
  ClickMove("sENG", "FRA");
  ASSERT_EQ(View.Results.size(), 1u);
  EXPECT_EQ(View.Results[0].Kind, TCombatKind::Bombardment);
  EXPECT_EQ(View.Results[0].Destroyed[utInfantry], before - Z("FRA").UnitCounts[nNaziGermany][utInfantry]);
  EXPECT_FALSE(View.Results[0].Report.empty());
}

TEST_F(CombatResult, TheComputerFightsInSilence) {
  // Makes the nation in turn a computer player. The same kind of attack by a person leaves exactly
  // one result in the battle round test.
  Game.Current().Computer = true;
  Put("EUSA", nUSA, utInfantry, 6);
  Put("WUSA", nNaziGermany, utInfantry, 5);
  L("WUSA").Nation = nNaziGermany;
  ClickMove("EUSA", "WUSA");
  EXPECT_TRUE(View.Results.empty());
}

}  // namespace
}  // namespace vexor::test
