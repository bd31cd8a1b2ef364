// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "military/AttackFixture.h"
#include "military/Movement.h"
#include "military/Strikes.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

// What a run by the given bombers draws, replayed on a copy of the game's generator.
struct TReplayedRun {
  // The numbers are raw hits: neither doubled nor limited to the installations that exist, so 300
  // hits on 60 guns are counted as 300.
  int Damage = 0, Factories = 0, AAGuns = 0, AirStrips = 0;
};
// The generator is taken by value, so the replay does not use up the game's own draws. Call it
// after the zone is set up and before Bomb, while both would still start from the same state.
TReplayedRun ReplayRun(TRandom rng, const TVexorTile& zone, int bombers) {
  TReplayedRun run;
  for (int i = 0; i < bombers; ++i) {
    // Each bomber draws four times in this order, even where an installation has none to lose.
    // Damage is 0, 1 or 2. A changed order or a skipped draw would put the replay out of step with
    // the run from there on.
    run.Damage += rng.Random(3);
    // The comparison adds 1 for a hit and 0 for a miss. With 20 factories a draw of 0 to 19 out of
    // 100 hits, and with 100 or more each draw does; guns and airfields reach that certainty at
    // 50.
    run.Factories += rng.Random(100) < zone.Factories;
    run.AAGuns += rng.Random(50) < zone.AAGuns;
    run.AirStrips += rng.Random(50) < zone.AirStrips;
  }
  return run;
}

// Tests here set up Germany with Target, replay the coming draws on a copy of the generator, and
// then let Bomb or the bomb command make the real run, whose damage must match the replay.
class StrategicBombing : public TAttackFixture {
 protected:
  // US bombers over Germany with the given installations.
  TVexorTile& Target(int bombers, int factories, int aaGuns, int airStrips) {
    // The earlier damage is set to 0, so BombDamage afterwards is the damage of this run alone
    // unless a test stores another start. Counts of installations must fit a byte, at most 255.
    TVexorTile& ger = L("GER");
    ger.Factories = static_cast<uint8_t>(factories);
    ger.AAGuns = static_cast<uint8_t>(aaGuns);
    ger.AirStrips = static_cast<uint8_t>(airStrips);
    ger.BombDamage = 0;
    Put("GER", nUSA, utBomber, bombers);
    return ger;
  }
};

TEST_F(StrategicBombing, ThreeBombersDealAtMostSixDamageAndThreeFactories) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // Each seed gives another run, so the limits are tried on 200 different series of draws and
    // not on a single lucky one.
    Game.Rng.Seed(seed);
    StartTurn(nUSA, true);
    TVexorTile& ger = Target(3, 20, 0, 0);
    const int damage = Bomb(Game, ger, false);
    EXPECT_GE(damage, 0);
    EXPECT_LE(damage, 6);
    // A bomber destroys one factory at most, so three bombers leave at least 20 - 3 = 17.
    EXPECT_GE(ger.Factories, 17);
    EXPECT_EQ(ger.BombDamage, damage);
  }
}

TEST_F(StrategicBombing, DoubledRunsDealEvenDamageUpToTwelve) {
  int most = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nUSA, true);
    TVexorTile& ger = Target(3, 20, 0, 0);
    const TReplayedRun run = ReplayRun(Game.Rng, ger, 3);
    const int damage = Bomb(Game, ger, true);
    // The doubling applies to the sum of the draws: a replay that gives 4 must become 8. It
    // changes the damage only, not the number of draws.
    EXPECT_EQ(damage, 2 * run.Damage);
    EXPECT_LE(damage, 12);
    most = std::max(most, damage);
  }
  EXPECT_GT(most, 6);  // doubling really reaches beyond a plain run's range
}

TEST_F(StrategicBombing, RunFollowsItsDrawsAndReportsInstallationsInOrder) {
  // 100 factories and 50 guns are hit by every bomber; no airfields can be hit.
  TVexorTile& ger = Target(3, 100, 50, 0);
  ger.BombDamage = 4;
  const TReplayedRun run = ReplayRun(Game.Rng, ger, 3);
  const int damage = Bomb(Game, ger, false);

  EXPECT_EQ(damage, run.Damage);
  // Damage adds to what the zone had already suffered, here 4, while Bomb returns only the damage
  // of its own run.
  EXPECT_EQ(ger.BombDamage, 4 + run.Damage);
  EXPECT_TRUE(ger.BombedThisTurn);
  EXPECT_EQ(ger.Factories, 97);
  EXPECT_EQ(ger.AAGuns, 47);
  EXPECT_EQ(ger.AirStrips, 0);
  EXPECT_EQ(ger.ActiveUnits[utBomber], 3);  // the bombers stay where they are
  const std::string head =
      damage > 0 ? std::to_string(damage) + " Production Point Damage!" : "No Production Damage was dealt.";
  ASSERT_EQ(View.Messages.size(), 1u);
  // Factories come before guns, and the airfields, of which none was lost, are not mentioned at
  // all. The two spaces after each part belong to the text, also at the end.
  EXPECT_EQ(View.Messages[0].Text, head + "  3 Factory Destroyed!  3 AA Gun Destroyed!  ");
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
}

TEST_F(StrategicBombing, NoDamageReportsMessage36) {
  // One bomber deals no damage a third of the time; find such a start.
  for (uint64_t seed = 1;; ++seed) {
    Game.Rng.Seed(seed);
    StartTurn(nUSA);
    TVexorTile& ger = Target(1, 0, 0, 0);
    // The replay needs the zone of this very seed, so it follows Target. Seeds that would deal
    // damage are passed over without bombing, and the loop ends at the first one that deals none;
    // doubled, zero stays zero.
    if (ReplayRun(Game.Rng, ger, 1).Damage != 0) continue;
    EXPECT_EQ(Bomb(Game, ger, true), 0);
    EXPECT_EQ(View.LastMessage(), "No Production Damage was dealt.  ");
    break;
  }
}

// The view is told the run before its damage; its shaking draws nothing from the game's
// generator, so a person's run draws what a quiet one does.
TEST_F(StrategicBombing, TellsTheViewTheRunAndDrawsOnlyTheBombersDice) {
  TVexorTile& ger = Target(2, 10, 0, 0);
  const TReplayedRun run = ReplayRun(Game.Rng, ger, 2);
  const uint64_t before = Game.Rng.Draws();
  EXPECT_EQ(Bomb(Game, ger, false), run.Damage);
  EXPECT_EQ(View.CountSound("BOMB.WAV"), 1);
  EXPECT_EQ(View.Bombings, std::vector<std::string>{"GER"});
  // Two bombers at four draws each make 8. The replay worked on a copy and so does not appear in
  // this count.
  EXPECT_EQ(Game.Rng.Draws(), before + 2 * 4);  // damage, factory, gun, airfield: a bomber
}

TEST_F(StrategicBombing, QuietRunsDamageWithoutSoundEffectOrMessage) {
  StartTurn(nUSA, true);
  TVexorTile& ger = Target(4, 100, 0, 0);
  const TReplayedRun run = ReplayRun(Game.Rng, ger, 4);
  EXPECT_EQ(Bomb(Game, ger, false), run.Damage);
  // With 100 factories each of the four bombers is sure to hit one, so quiet play loses as many as
  // a person's run would.
  EXPECT_EQ(ger.Factories, 96);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(View.Sounds.empty());
  EXPECT_TRUE(View.Bombings.empty());
}

TEST_F(StrategicBombing, ManyBombersNeitherWrapTheDamageNorTheInstallations) {
  StartTurn(nUSA, true);
  TVexorTile& ger = Target(300, 255, 60, 50);
  const TReplayedRun run = ReplayRun(Game.Rng, ger, 300);
  // The test is only worth something if the damage is more than a byte could hold, so it stops
  // here if the draws did not give that much.
  ASSERT_GT(run.Damage, 255);
  EXPECT_EQ(Bomb(Game, ger, false), run.Damage);
  EXPECT_EQ(ger.BombDamage, run.Damage);
  // More hits than installations: all of them are gone, none wraps around.
  EXPECT_EQ(ger.Factories, 0);
  EXPECT_EQ(ger.AAGuns, 0);
  EXPECT_EQ(ger.AirStrips, 0);

  ger.BombedThisTurn = false;
  // Only 67 points are left to the limit of 32 767, so the second, doubled run of the 300 bombers
  // is meant to go past it and be cut off there.
  ger.BombDamage = 32700;
  Bomb(Game, ger, true);
  EXPECT_EQ(ger.BombDamage, 32767);  // the stored damage stops at the field's limit
}

TEST_F(StrategicBombing, ManyBombersReportEveryInstallationLost) {
  TVexorTile& ger = Target(300, 255, 60, 50);
  Bomb(Game, ger, false);
  const std::string text = View.LastMessage();
  EXPECT_NE(text.find("Production Point Damage!  255 Factory Destroyed!  60 AA Gun Destroyed!  "
                      "50 Airfield Destroyed!  "),
            std::string::npos)
      << text;
}

// Doubled and CountsForEngland are separate answers: the first depends on the bombing nation and
// the event, the second is expected for the runs against England.
struct TDoublingCase {
  TNation Bomber;
  const char* Target;
  int Event;
  bool FreeForAll;
  bool Doubled;
  bool CountsForEngland;
};

// "USA_bombs_GER_in_event_20", "_FreeForAll" added when it is on.
std::string CaseName(const TDoublingCase& c) {
  // The text also serves as the test's name, where GoogleTest accepts only letters, digits and
  // underscores and wants each name once; hence the underscores and the suffix that keeps
  // Free-For-All cases apart.
  return std::string(NationCode(c.Bomber)) + "_bombs_" + c.Target + "_in_event_" + std::to_string(c.Event) +
         (c.FreeForAll ? "_FreeForAll" : "");
}
// GoogleTest finds this by the type's namespace and prints the case name in its output instead of
// the raw bytes of the struct.
void PrintTo(const TDoublingCase& c, std::ostream* os) { *os << CaseName(c); }

class StrategicBombingCommand : public StrategicBombing, public ::testing::WithParamInterface<TDoublingCase> {};

TEST_P(StrategicBombingCommand, DoublesForTheAlliesInEvent20AndCountsEngland) {
  const TDoublingCase& c = GetParam();
  Game.State.CurrentEvent = static_cast<uint8_t>(c.Event);
  Game.State.FreeForAll = c.FreeForAll;
  // A start of 5 shows that the damage is added to the running total: a raid on England that deals
  // 7 must give 12, and a raid on Germany must leave 5.
  Game.State.EnglandBombing = 5;
  StartTurn(c.Bomber);
  TVexorTile& target = L(c.Target);
  target.Factories = 0;
  Put(c.Target, c.Bomber, utBomber, 6);
  Select(c.Target);
  Game.State.MovePending = true;
  const TReplayedRun run = ReplayRun(Game.Rng, target, 6);

  Game.Execute(cmd::Bomb{});

  const int damage = (c.Doubled ? 2 : 1) * run.Damage;
  EXPECT_EQ(target.BombDamage, damage);
  EXPECT_EQ(Game.State.EnglandBombing, 5 + (c.CountsForEngland ? damage : 0));
  EXPECT_TRUE(target.BombedThisTurn);
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_GT(View.CommandNotices, 0);
}

// The first three rows separate the conditions for doubling: the USA doubles in event 20 but not
// in 19, and Germany does not double even in 20.
INSTANTIATE_TEST_SUITE_P(Cases, StrategicBombingCommand,
                         ::testing::Values(TDoublingCase{nUSA, "GER", 20, false, true, false},
                                           TDoublingCase{nUSA, "GER", 19, false, false, false},
                                           TDoublingCase{nNaziGermany, "ENG", 20, false, false, true},
                                           TDoublingCase{nNaziGermany, "ENG", 0, false, false, true},
                                           // In Free-For-All the real alliance decides.
                                           TDoublingCase{nUK, "GER", 20, true, true, false},
                                           TDoublingCase{nItaly, "ENG", 20, true, false, true}),
                         [](const ::testing::TestParamInfo<TDoublingCase>& testInfo) {
                           return CaseName(testInfo.param);
                         });

TEST_F(StrategicBombing, CommandDoesNothingWhereBombersCannotBomb) {
  // A refused command must leave no trace: no damage, no message and no run shown to the view. The
  // argument names the step that failed.
  const auto check = [&](const char* what) {
    const TVexorTile& ger = L("GER");
    EXPECT_EQ(ger.BombDamage, 0) << what;
    EXPECT_TRUE(View.Messages.empty()) << what;
    EXPECT_TRUE(View.Bombings.empty()) << what;
  };
  Game.Execute(cmd::Bomb{});  // nothing selected
  check("no zone");

  Select("GER");
  Put("GER", nUSA, utBomber, 2, true);  // only reserve bombers
  Game.Execute(cmd::Bomb{});
  check("reserve bombers");

  Put("GER", nUSA, utBomber, 2);
  // Active bombers are there now, so the flag is the only thing left that can stop the run.
  L("GER").BombedThisTurn = true;
  Game.Execute(cmd::Bomb{});
  check("bombed already");

  StartTurn(nItaly);  // Germany is Italy's ally
  Put("GER", nItaly, utBomber, 2);
  Game.Execute(cmd::Bomb{});
  check("allied zone");
}

TEST_F(StrategicBombing, BombersThatFlyOnCarryTheFlagWithThem) {
  TVexorTile& pol = L("POL");
  pol.Nation = nNaziGermany;
  pol.AAGuns = 0;
  Bomb(Game, Target(2, 10, 0, 0), false);
  // The run has used up the turn's bombing in Germany; without that flag there would be nothing
  // for the bombers to carry on.
  ASSERT_FALSE(CanBomb(Game.State, L("GER")));

  MoveStack(Game, Z("GER"), pol);
  EXPECT_EQ(pol.ActiveUnits[utBomber], 2);
  EXPECT_TRUE(pol.BombedThisTurn);
  // The new zone was never bombed itself, but the arriving bombers bring the flag, so they cannot
  // bomb a second time in the turn by flying on.
  EXPECT_FALSE(CanBomb(Game.State, pol));
}

}  // namespace
}  // namespace vexor::test
