// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "flow/Events.h"
#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "model/Messages.h"
#include "model/TileQueries.h"

namespace vexor {
namespace {

using test::Land;
using test::TRecordingView;

class EventsTest : public ::testing::Test {
 protected:
  TRecordingView View;
  TGame Game{View, 7};

  void SetUp() override { Game.State.Turn = 6; }  // Summer 1941

  std::set<int> Results(int tries = 3000) {
    std::set<int> seen;
    for (int i = 0; i < tries; ++i) seen.insert(TryRandomEvent(Game));
    return seen;
  }
};

// Possible events must turn up at least once in the tries and Impossible ones not at all. An event
// in neither set is simply not checked, so a row lists just what its setup is meant to show.
struct TConditionCase {
  const char* Name;
  std::function<void(TGame&)> Setup;
  std::set<int> Possible;
  std::set<int> Impossible;
};

TEST_F(EventsTest, RandomEventsHappenOnlyUnderTheirConditions) {
  const TConditionCase cases[] = {
      {"opening world in Summer 1941",
       [](TGame&) {},
       {0, 3, 4, 5, 12, 15, 17, 18, 19, 20, 21, 24},
       {6, 7, 8, 10, 11, 14, 16, 22, 23, 25, 26}},
      {"Winter 1943", [](TGame& g) { g.State.Turn = 12; }, {14, 25, 26}, {16}},
      {"Spring 1944", [](TGame& g) { g.State.Turn = 17; }, {16}, {25}},
      {"England bombed", [](TGame& g) { g.State.EnglandBombing = 3; }, {10}, {}},
      {"Soviets attacked", [](TGame& g) { g.State.SovietsAttacked = true; }, {11}, {}},
      {"France held by Italy", [](TGame& g) { Land(g, "FRA").Nation = nItaly; }, {6, 23}, {7, 22, 1}},
      {"France French again after its fall", [](TGame& g) { g.State.AddEvent(evFallOfFrance); }, {22}, {6, 23}},
      {"France German, its fall already told",
       [](TGame& g) {
         // Without this, a German France would bring event 1 on each try, as
         // FallOfFranceComesWithoutADraw shows, and no other event could be seen.
         g.State.AddEvent(evFallOfFrance);
         Land(g, "FRA").Nation = nNaziGermany;
       },
       {6, 7, 23},
       {1, 22}},
      {"Soviet revolution happened", [](TGame& g) { g.State.AddEvent(evSovietRevolution); }, {}, {12, 24}},
      {"Japan small in 1942",
       [](TGame& g) {
         // Turn 8 is Winter 1942; handing every Japanese land zone to the USA then makes Japan
         // small.
         g.State.Turn = 8;
         g.World.ForEachLand([](TVexorTile& z) {
           if (z.Nation == nJapanOld) z.Nation = nUSA;
         });
       },
       {8},
       {}},
      {"zones no longer neutral",
       [](TGame& g) {
         // Each of these zones is needed neutral by some event, so once they have an owner those
         // events drop out.
         for (const char* code : {"GREE", "ICE", "IRAN", "SPA", "SCA", "BALK"}) Land(g, code).Nation = nUK;
       },
       {},
       {3, 4, 5, 6, 7, 18}},
  };
  for (const auto& c : cases) {
    TRecordingView view;
    TGame game(view, 11);
    // Set before Setup runs, so that a row can replace it with its own turn.
    game.State.Turn = 6;
    c.Setup(game);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(TryRandomEvent(game));
    for (int e : c.Possible) EXPECT_TRUE(seen.count(e)) << c.Name << ": event " << e;
    for (int e : c.Impossible) EXPECT_FALSE(seen.count(e)) << c.Name << ": event " << e;
  }
}

TEST_F(EventsTest, GameTurnOneAlwaysBringsTheOpeningOfTheWar) {
  Game.State.Turn = 1;
  Land(Game, "FRA").Nation = nNaziGermany;  // not even the fall of France comes first
  // A copy of the generator at this point. If the tries below draw nothing, the copy and the
  // original still give the same next number.
  TRandom before = Game.Rng;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(TryRandomEvent(Game), 9);
  EXPECT_EQ(Game.Rng.Random(1000), before.Random(1000)) << "game turn 1 draws nothing";

  // TryRandomEvent only names the event; DrawEvent is what makes it the current one and marks it
  // as happened.
  DrawEvent(Game);
  EXPECT_EQ(Game.State.CurrentEvent, evOpeningOfWar);
  EXPECT_TRUE(Game.State.HasEvent(evOpeningOfWar));
  EXPECT_EQ(NewTurnEvent(Game).Heading, "Turn 1, Spring 1940");
  // The key is not the event number: event 9 has the key '8'.
  EXPECT_EQ(NewTurnEvent(Game).EventKey, '8');
  ASSERT_FALSE(EventLines(Game).empty());
  EXPECT_EQ(EventLines(Game)[0], "Tensions are high in Eastern Europe.");
}

TEST_F(EventsTest, FallOfFranceComesWithoutADraw) {
  Land(Game, "FRA").Nation = nNaziGermany;
  TRandom before = Game.Rng;
  EXPECT_EQ(TryRandomEvent(Game), 1);
  EXPECT_EQ(Game.Rng.Random(1000), before.Random(1000));
}

// These are the events open to the starting world on turn 6. The Soviet revolution closes both 12
// and 24, so each further try can only return 0.
TEST_F(EventsTest, AnEventThatHappenedNeverComesAgain) {
  for (int e : {3, 4, 5, 15, 17, 18, 19, 20, 21, 24}) Game.State.AddEvent(e);
  Game.State.AddEvent(evSovietRevolution);
  const std::set<int> seen = Results();
  EXPECT_EQ(seen, std::set<int>{0});
}

TEST_F(EventsTest, TwentyFailedTriesLeaveTheGameTurnWithoutAnEvent) {
  // Bit n of Events stands for event n. All are marked as happened except 2, and that one is not
  // drawn either, so DrawEvent has to give up instead of looping on.
  Game.State.Events = 0xFFFFFFFFu & ~(uint32_t{1} << 2);
  DrawEvent(Game);
  EXPECT_EQ(Game.State.CurrentEvent, evNone);
  EXPECT_EQ(NewTurnEvent(Game).EventKey, '\0');
  EXPECT_TRUE(EventLines(Game).empty());
  EXPECT_EQ(NewTurnEvent(Game).Heading, "Turn 6, Summer 1941");
}

TEST_F(EventsTest, AtomicDiscoveryNeedsMoreThanTenPointsOfResearch) {
  // Exactly 10 is not enough; the limit itself is excluded.
  Game.State.Nations[nUSA].Research = 10.0;
  EXPECT_NE(ChooseEvent(Game), 13);
  EXPECT_FALSE(Game.State.Nations[nUSA].HasBomb);

  Game.State.Nations[nUSA].Research = 10.5;
  EXPECT_EQ(ChooseEvent(Game), 13);
  EXPECT_TRUE(Game.State.Nations[nUSA].HasBomb);
  EXPECT_EQ(NewTurnEvent(Game).Discoverer, nUSA);
}

// Germany is named with 10.5 points although the USA has 12, so the amount of research does not
// decide who is announced.
TEST_F(EventsTest, TwoDiscoverersBothGetTheBombAndTheLaterIsNamed) {
  Game.State.Nations[nUSA].Research = 12.0;
  Game.State.Nations[nNaziGermany].Research = 10.5;
  DrawEvent(Game);
  EXPECT_EQ(Game.State.CurrentEvent, evAtomicDiscovery);
  EXPECT_TRUE(Game.State.Nations[nUSA].HasBomb);
  EXPECT_TRUE(Game.State.Nations[nNaziGermany].HasBomb);
  ASSERT_FALSE(EventLines(Game).empty());
  EXPECT_EQ(EventLines(Game)[0], "Germany has discovered the secret of atomic power.");
}

TEST_F(EventsTest, AtomicDiscoveryComesBeforeTheFallOfFranceWhichFollowsLater) {
  Land(Game, "FRA").Nation = nNaziGermany;
  Game.State.Nations[nUK].Research = 11.0;
  DrawEvent(Game);
  EXPECT_EQ(Game.State.CurrentEvent, evAtomicDiscovery);
  EXPECT_FALSE(Game.State.HasEvent(evFallOfFrance));
  // The test does not lower the UK's research, yet the second draw brings the fall of France and
  // not another discovery.
  Game.State.Turn++;
  DrawEvent(Game);
  EXPECT_EQ(Game.State.CurrentEvent, evFallOfFrance);
}

TEST_F(EventsTest, VichyQuestionAskedOfAHumanGermany) {
  Land(Game, "FRA").Nation = nNaziGermany;
  View.Answers = {"no"};
  DrawEvent(Game);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(View.Messages[0].Text, Message(TMsg::VichyQuestion));
  // The fall is recorded whatever the answer; only the Vichy government depends on it.
  EXPECT_TRUE(Game.State.HasEvent(evFallOfFrance));
  EXPECT_FALSE(Game.State.HasEvent(evVichyGovernment));

  // No answer is scripted for this view, and the question then counts as accepted.
  TRecordingView yesView;
  TGame yesGame(yesView, 7);
  yesGame.State.Turn = 6;
  Land(yesGame, "FRA").Nation = nNaziGermany;
  DrawEvent(yesGame);
  EXPECT_TRUE(yesGame.State.HasEvent(evVichyGovernment));
}

TEST_F(EventsTest, ComputerGermanyImposesVichyWithoutBeingAsked) {
  Game.State.Nations[nNaziGermany].Computer = true;
  Land(Game, "FRA").Nation = nNaziGermany;
  // Were the question asked after all, this answer would prevent the Vichy government and the last
  // check would fail.
  View.Answers = {"no"};
  DrawEvent(Game);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(Game.State.HasEvent(evVichyGovernment));
}

TEST_F(EventsTest, VichyGovernmentEndsForGoodWhenFranceIsLost) {
  Game.State.AddEvent(evFallOfFrance);
  Game.State.AddEvent(evVichyGovernment);
  Land(Game, "FRA").Nation = nNaziGermany;
  EndVichyIfFranceLost(Game);
  EXPECT_TRUE(Game.State.HasEvent(evVichyGovernment)) << "still German";

  Land(Game, "FRA").Nation = nUK;
  // Losing France clears the Vichy event, while the fall itself stays recorded. That is why
  // retaking the zone brings back neither of them.
  EndVichyIfFranceLost(Game);
  EXPECT_FALSE(Game.State.HasEvent(evVichyGovernment));

  Land(Game, "FRA").Nation = nNaziGermany;  // retaken: the fall is not told again
  EndVichyIfFranceLost(Game);
  EXPECT_FALSE(Game.State.HasEvent(evVichyGovernment));
  for (int i = 0; i < 200; ++i) EXPECT_NE(TryRandomEvent(Game), 1);
}

TEST_F(EventsTest, RocketsDamageFranceAndEnglandWithSeparateDraws) {
  Game.State.AddEvent(evRocketAttacks);
  TVexorTile& france = Land(Game, "FRA");
  TVexorTile& england = Land(Game, "ENG");
  france.BombDamage = 2;
  england.BombDamage = 0;
  // Copied before the call so that the same draws can be repeated below. The order counts: France
  // takes the first number and England the second.
  TRandom expected = Game.Rng;
  ApplyRocketDamage(Game);
  // Random(6) gives 0 to 5, so a hit is 1 to 6. A hit of 4 would take France from 2 to 6.
  const int franceHit = 1 + expected.Random(6);
  const int englandHit = 1 + expected.Random(6);
  EXPECT_EQ(france.BombDamage, 2 + franceHit);
  EXPECT_EQ(england.BombDamage, englandHit);
  EXPECT_GE(franceHit, 1);
  EXPECT_LE(franceHit, 6);
}

// Damage piles up turn after turn in a long game, or stands at the limit in a crafted file:
// the 16-bit field stops at its largest value instead of wrapping to a negative damage.
TEST_F(EventsTest, RocketDamageStopsAtTheFieldsLimit) {
  Game.State.AddEvent(evRocketAttacks);
  Land(Game, "FRA").Nation = nFrance;
  // A hit of 1 gives 32766 and any larger one stops at 32767, so the check accepts both. England
  // already stands at the limit and must not move.
  Land(Game, "FRA").BombDamage = 32765;
  Land(Game, "ENG").BombDamage = 32767;
  ApplyRocketDamage(Game);
  EXPECT_GE(Land(Game, "FRA").BombDamage, 32766);
  EXPECT_EQ(Land(Game, "ENG").BombDamage, 32767);
}

TEST_F(EventsTest, RocketsSpareZonesHeldByOthers) {
  Game.State.AddEvent(evRocketAttacks);
  Land(Game, "FRA").Nation = nNaziGermany;
  Land(Game, "FRA").BombDamage = 0;
  Land(Game, "ENG").BombDamage = 0;
  // A German France is passed over without using a number, so England's hit comes from the first
  // draw.
  TRandom expected = Game.Rng;
  ApplyRocketDamage(Game);
  EXPECT_EQ(Land(Game, "FRA").BombDamage, 0);
  EXPECT_EQ(Land(Game, "ENG").BombDamage, 1 + expected.Random(6)) << "England's draw is the first";

  TRecordingView view;
  TGame calm(view, 3);
  Land(calm, "ENG").BombDamage = 0;
  ApplyRocketDamage(calm);
  EXPECT_EQ(Land(calm, "ENG").BombDamage, 0) << "no rockets before the V2 event";
}

TEST_F(EventsTest, HandZoneToMakesAHomeZoneAndAddsTheNeutralUnits) {
  TVexorTile& scandinavia = Land(Game, "SCA");
  // Neutral units are kept under nCanada. Clearing the row first removes the zone's starting
  // garrison, so the sum is known: 2 neutral and 1 German infantry make 3.
  scandinavia.UnitCounts[nCanada] = {};
  scandinavia.UnitCounts[nCanada][utInfantry] = 2;
  scandinavia.UnitCounts[nNaziGermany][utInfantry] = 1;
  scandinavia.UnitCounts[nNaziGermany][utArmor] = 1;
  HandZoneTo(Game, scandinavia, nNaziGermany);
  EXPECT_EQ(scandinavia.Nation, nNaziGermany);
  EXPECT_EQ(scandinavia.NationOriginal, nNaziGermany);
  EXPECT_EQ(scandinavia.UnitCounts[nNaziGermany][utInfantry], 3);
  EXPECT_EQ(scandinavia.UnitCounts[nNaziGermany][utArmor], 1);
  EXPECT_EQ(scandinavia.UnitCounts[nCanada], TUnitArray{});
}

TEST_F(EventsTest, BalkansGoToTheUssrWhileFranceIsFrench) {
  for (bool franceFallen : {false, true}) {
    TRecordingView view;
    TGame game(view, 5);
    game.State.Turn = 6;
    if (franceFallen) {
      // Italy holds France here, yet the Balkans go to Germany: the receiver is not simply whoever
      // holds France.
      Land(game, "FRA").Nation = nItaly;
      game.State.AddEvent(evFallOfFrance);
    }
    // Everything else already happened, so the draw can only bring the Balkans.
    game.State.Events |= ~((uint32_t{1} << evBalkans) | (uint32_t{1} << 2));
    // A single DrawEvent may end without an event, so it is repeated until the Balkans come, at
    // most 100 times.
    for (int i = 0; i < 100 && game.State.CurrentEvent != evBalkans; ++i) DrawEvent(game);
    ASSERT_EQ(game.State.CurrentEvent, evBalkans);
    const TNation receiver = franceFallen ? nNaziGermany : nUSSR;
    EXPECT_EQ(Land(game, "BALK").Nation, receiver);
    EXPECT_EQ(Land(game, "BALK").NationOriginal, receiver);
    EXPECT_EQ(NewTurnEvent(game).EventKey, franceFallen ? 'H' : 'I');
  }
}

TEST_F(EventsTest, ResourceBonusesArriveAtOnce) {
  const struct {
    int Event;
    TNation Receiver;
    double Amount;
  } cases[] = {{19, nItaly, 25}, {21, nNaziGermany, 30}, {22, nFrance, 30}, {24, nUSSR, 40}};
  for (const auto& c : cases) {
    // Starting from 1.5 shows that the bonus is added and the fraction kept: Italy ends with 26.5.
    Game.State.Nations[c.Receiver].Resources = 1.5;
    ApplyEventEffect(Game, c.Event);
    EXPECT_DOUBLE_EQ(Game.State.Nations[c.Receiver].Resources, 1.5 + c.Amount) << c.Event;
  }
}

// The homes are worked out again from the recorded events, whatever NationOriginal held before. A
// zone whose event has not happened goes back to neutral, as ICE does.
TEST_F(EventsTest, EventHomesComeBackFromTheEventsAfterALoad) {
  Land(Game, "SCA").NationOriginal = nCanada;
  Land(Game, "GREE").NationOriginal = nCanada;
  Land(Game, "BALK").Nation = nUK;  // taken by an ally of the USSR
  Land(Game, "BALK").NationOriginal = nCanada;
  Land(Game, "ICE").NationOriginal = nUK;  // a trace of an earlier game; event 4 never happened
  Game.State.AddEvent(evScandinavia);
  Game.State.AddEvent(evGreenland);
  Game.State.AddEvent(evBalkans);
  RestoreEventHomes(Game);
  EXPECT_EQ(Land(Game, "SCA").NationOriginal, nNaziGermany);
  EXPECT_EQ(Land(Game, "GREE").NationOriginal, nUSA);
  EXPECT_EQ(Land(Game, "BALK").NationOriginal, nUSSR);
  EXPECT_EQ(Land(Game, "ICE").NationOriginal, nCanada);
  EXPECT_EQ(Land(Game, "FRA").NationOriginal, nFrance);

  // The home of the Balkans also depends on who holds them now: the UK's side leads to the USSR,
  // Italy's to Germany.
  Land(Game, "BALK").Nation = nItaly;
  RestoreEventHomes(Game);
  EXPECT_EQ(Land(Game, "BALK").NationOriginal, nNaziGermany);
}

TEST_F(EventsTest, PicturesAndDetailTexts) {
  EXPECT_EQ(EventPicture(1), "GERMANS.BMP");
  EXPECT_EQ(EventPicture(26), "CODES.BMP");
  EXPECT_EQ(EventPicture(2), "");
  // Turn 1 is certain to bring the opening of the war, which makes the detail text predictable.
  Game.State.Turn = 1;
  DrawEvent(Game);
  ASSERT_EQ(EventDetailLines(Game).size(), 1u);
  EXPECT_EQ(EventDetailLines(Game)[0], "German troops parade through Warsaw, Poland, September of 1939.");
}

}  // namespace
}  // namespace vexor
