// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "military/AttackFixture.h"
#include "military/Strikes.h"

namespace vexor::test {
namespace {

// Predicts suicide dives on a copy of the generator, then runs the real attack and compares the
// board. The copy has to be taken after the units are placed and before the attack, or it would
// hold other dice. A target list has one entry per ship, in the order the attack builds it,
// because a draw is an index into that list. The last test goes through the command instead and
// checks when it is refused.
struct TShip {
  TNation Nation;
  TUnitType Type;
};

// The dives replayed on a copy of the generator over the target list the attack builds;
// returns the number of fighters that dived and the ships sunk, in order.
struct TReplayedDives {
  // Misses count too, since a fighter is lost whether or not it sinks anything.
  int Dives = 0;
  std::vector<TShip> Sunk;
};
// Takes the generator by value, so Game.Rng can be passed directly without being advanced ahead of
// the real attack.
TReplayedDives ReplayDives(TRandom rng, std::vector<TShip> ships, int fighters) {
  TReplayedDives result;
  for (int f = 0; f < fighters && !ships.empty(); ++f) {
    ++result.Dives;
    // Draws 0 to 67 hit, 68 chances in 100. A miss uses this one draw and picks no target.
    if (rng.Random(100) > 67) continue;
    int chosen = rng.Random(static_cast<int>(ships.size()));
    // One second try only, and its result stands even if it is a lesser ship again. With 3 of 6
    // ships preferred, the chance to sink one of them is 1/2 + 1/2 * 1/2 = 3/4. The second draw is
    // made even when a single ship is left, so it must be replayed then as well.
    if (ships[chosen].Type != utBattleship && ships[chosen].Type != utCarrier)
      chosen = rng.Random(static_cast<int>(ships.size()));
    result.Sunk.push_back(ships[chosen]);
    // Keeps the order of the rest and moves later ships down one index, on which the next dive's
    // draw depends.
    ships.erase(ships.begin() + chosen);
  }
  return result;
}

// The first draw of a fresh generator with that seed.
uint64_t SeedWithFirstDraw(int wanted) {
  // Ends only if the wanted value can come up, so it must lie between 0 and 99.
  for (uint64_t seed = 1;; ++seed)
    if (TRandom(seed).Random(100) == wanted) return seed;
}

class KamikazeAttack : public TAttackFixture {
 protected:
  void SetUp() override {
    // The Kamikaze command depends on this event; the command test takes it away to see the order
    // refused.
    Game.State.AddEvent(evKamikaze);
    StartTurn(nJapanOld);
  }
  TVexorTileBase& Sea() { return Z("sJAP"); }
  int Count(TNation nation, TUnitType type) { return Sea().UnitCounts[nation][type]; }
};

TEST_F(KamikazeAttack, FourFightersAgainstOneTransportStopOnceItIsSunk) {
  bool sawSinking = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nJapanOld, true);
    Put("sJAP", nJapanOld, utFighter, 4);
    Put("sJAP", nUSA, utTransport, 1);
    const TReplayedDives dives = ReplayDives(Game.Rng, {{nUSA, utTransport}}, 4);
    Kamikaze(Game, Sea());
    EXPECT_GE(dives.Dives, 1);  // the first fighter always dives
    EXPECT_EQ(Count(nJapanOld, utFighter), 4 - dives.Dives);
    // Active fighters must fall together with the zone's total, or spent fighters could still act.
    EXPECT_EQ(Sea().ActiveUnits[utFighter], 4 - dives.Dives);
    EXPECT_EQ(Count(nUSA, utTransport), dives.Sunk.empty() ? 1 : 0);
    // A miss followed by a hit, for example, gives 2 dives and leaves 2 of the 4 fighters unused.
    sawSinking |= !dives.Sunk.empty() && dives.Dives < 4;
  }
  EXPECT_TRUE(sawSinking);  // some fighters stayed behind after the sinking
}

TEST_F(KamikazeAttack, DivesPreferBattleshipsAndCarriersAndSpareAllies) {
  // The two carriers are two entries, so together they are twice as likely to be drawn as one
  // ship.
  const std::vector<TShip> targets = {{nUSA, utTransport}, {nUSA, utDestroyer}, {nUSA, utBattleship},
                                      {nUK, utCarrier},    {nUK, utCarrier},    {nUK, utSubmarine}};
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nJapanOld, true);
    Put("sJAP", nJapanOld, utFighter, 3);
    Put("sJAP", nNaziGermany, utBattleship, 2);  // Japan's ally: never a target
    // Put in another order than the targets are listed: the attack lists them itself.
    Put("sJAP", nUK, utCarrier, 2);
    Put("sJAP", nUK, utSubmarine, 1);
    Put("sJAP", nUSA, utBattleship, 1);
    Put("sJAP", nUSA, utDestroyer, 1);
    Put("sJAP", nUSA, utTransport, 1);
    const TUnitCounts before = Sea().UnitCounts;
    const TReplayedDives dives = ReplayDives(Game.Rng, targets, 3);
    Kamikaze(Game, Sea());

    // Starts from the full table and takes off only the predicted losses, so a hit on the German
    // battleships or any other wrong unit shows up too.
    TUnitCounts expected = before;
    expected[nJapanOld][utFighter] = static_cast<int16_t>(3 - dives.Dives);
    for (const TShip& s : dives.Sunk) --expected[s.Nation][s.Type];
    EXPECT_EQ(Sea().UnitCounts, expected) << "seed " << seed;
  }
}

TEST_F(KamikazeAttack, ADiveHitsBelowOneAndAHalfTimesTheAttack) {
  // The two sides of the limit: 67 is the highest draw that sinks, 68 the lowest that misses. The
  // fighter is gone in both cases.
  for (const auto& [first, sinks] : {std::pair{67, true}, std::pair{68, false}}) {
    Game.Rng.Seed(SeedWithFirstDraw(first));
    StartTurn(nJapanOld, true);
    Put("sJAP", nJapanOld, utFighter, 1);
    Put("sJAP", nUSA, utBattleship, 1);
    Kamikaze(Game, Sea());
    EXPECT_EQ(Count(nUSA, utBattleship), sinks ? 0 : 1) << first;
    EXPECT_EQ(Count(nJapanOld, utFighter), 0);
  }
}

TEST_F(KamikazeAttack, ASunkTransportTakesItsTroopsDown) {
  // Two transports with three infantry: the first carries two, the second one.
  int sunkFirst = 0, sunkSecond = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nJapanOld, true);
    Put("sJAP", nJapanOld, utFighter, 1);
    Put("sJAP", nUSA, utTransport, 2);
    Put("sJAP", nUSA, utInfantry, 3);
    TRandom replay = Game.Rng;
    Kamikaze(Game, Sea());
    // Repeats the attack's draws in the same order; a miss ends after the first, with all troops
    // still afloat.
    if (replay.Random(100) > 67) {
      EXPECT_EQ(Count(nUSA, utInfantry), 3);
      continue;
    }
    replay.Random(2);  // a transport only counts at the second draw
    const int chosen = replay.Random(2);
    EXPECT_EQ(Count(nUSA, utTransport), 1);
    // Sinking the first transport drowns two of the three infantry and leaves 1; sinking the
    // second drowns one and leaves 2.
    EXPECT_EQ(Count(nUSA, utInfantry), chosen == 0 ? 1 : 2);
    (chosen == 0 ? sunkFirst : sunkSecond)++;
  }
  EXPECT_GT(sunkFirst, 0);
  EXPECT_GT(sunkSecond, 0);

  // A first draw of 0 is a sure hit, and with one transport as the only target, the armor aboard
  // must go down with it.
  Game.Rng.Seed(SeedWithFirstDraw(0));
  StartTurn(nJapanOld, true);
  Put("sJAP", nJapanOld, utFighter, 1);
  Put("sJAP", nUSA, utTransport, 1);
  Put("sJAP", nUSA, utArmor, 1);
  Kamikaze(Game, Sea());
  EXPECT_EQ(Count(nUSA, utTransport), 0);
  EXPECT_EQ(Count(nUSA, utArmor), 0);
}

TEST_F(KamikazeAttack, EveryDiveFlashesTheZoneWhiteOutsideQuietMode) {
  Put("sJAP", nJapanOld, utFighter, 5);
  Put("sJAP", nUSA, utBattleship, 1);
  Kamikaze(Game, Sea());
  // Each dive costs its fighter, so the fighters missing give the number of dives without a
  // replay.
  const int dives = 5 - Count(nJapanOld, utFighter);
  EXPECT_GE(dives, 1);
  EXPECT_EQ(View.Flashes, std::vector<TRgb>(dives, TRgb{255, 255, 255}));
  EXPECT_EQ(View.CountSound("BLAST.WAV"), dives);

  View.Flashes.clear();
  View.Sounds.clear();
  StartTurn(nJapanOld, true);
  Put("sJAP", nJapanOld, utFighter, 2);
  Put("sJAP", nUSA, utBattleship, 1);
  Kamikaze(Game, Sea());
  EXPECT_TRUE(View.Flashes.empty());
  EXPECT_TRUE(View.Sounds.empty());
}

TEST_F(KamikazeAttack, CommandNeedsJapanTheEventAndActiveFighters) {
  // Enemy battleships are always in reach, so an unchanged fighter count means that the command
  // was refused and not that targets were lacking. The event is left to the caller.
  const auto setUp = [&](TNation nation) {
    StartTurn(nation);
    Put("sJAP", nation, utFighter, 2);
    Put("sJAP", nUSA, utBattleship, 1);
    Put("sJAP", nUK, utBattleship, 1);
    Select("sJAP");
  };
  setUp(nNaziGermany);
  Game.Execute(cmd::Kamikaze{});
  EXPECT_EQ(Count(nNaziGermany, utFighter), 2);

  Game.State.Events = 0;
  setUp(nJapanOld);
  Game.Execute(cmd::Kamikaze{});
  EXPECT_EQ(Count(nJapanOld, utFighter), 2);

  Game.State.AddEvent(evKamikaze);
  setUp(nJapanOld);
  // Moves both fighters to the reserve while the zone's total stays 2: fighters in reserve alone
  // do not allow the command.
  Sea().ActiveUnits[utFighter] = 0;
  Sea().ReserveUnits[utFighter] = 2;
  Game.Execute(cmd::Kamikaze{});
  EXPECT_EQ(Count(nJapanOld, utFighter), 2);

  setUp(nJapanOld);
  // With a move armed the command must still work, and it has to disarm the move and tell the
  // view.
  Game.State.MovePending = true;
  const int notices = View.CommandNotices;
  Game.Execute(cmd::Kamikaze{});
  // The first fighter dives in any case, and the second only if the first missed, so 1 or 0
  // remain.
  EXPECT_LT(Count(nJapanOld, utFighter), 2);
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_GT(View.CommandNotices, notices);
}

}  // namespace
}  // namespace vexor::test
