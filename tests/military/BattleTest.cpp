// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "military/Battle.h"
#include "model/UnitTable.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

using test::TBattleFixture;

// Checks the battle rules from the single shot up to the whole round. ShotStrength and
// LoadTransport are called directly with tables of cases. FightRound runs on the fixture's loose
// tiles, mostly thousands of times, so that loss rates can be compared with the strengths. Both
// sides' losses are read back from the tiles, whose active and reserve stacks must go on adding up
// to the current nation's counts. The last tests cover the round's cost, which FightRound returns,
// and the flashes, sounds and repaints the view records.
class Battle : public TBattleFixture {};

// --- strengths -----------------------------------------------------------------------

struct TStrengthCase {
  const char* Name;
  TNation Current;
  uint8_t Event;
  TNation Original;  // of the land target zone
  bool SeaTarget;
  TUnitType Shooter, Hit;
  bool Attacking;
  int Strength;
  // Last and defaulted, so that rows without it can leave it out.
  bool CodeBreaking = false;
};

TEST(BattleShotStrength, HalvingsInTheirOrder) {
  // A defending infantry's 30 is halved to 15 against aircraft, and winter halves it again to 7,
  // rounding down. Armor defends at 35, in winter at 17. A destroyer's 20 drops to 10 against a
  // submarine, or to 15 with US code-breaking, while an attacking submarine keeps its 30. Winter
  // weakens attacker and defender alike, but only on land that was Soviet at first.
  const TStrengthCase cases[] = {
      {"attacking infantry", nUSA, 0, nNaziGermany, false, utInfantry, utInfantry, true, 20},
      {"defending infantry", nUSA, 0, nNaziGermany, false, utInfantry, utInfantry, false, 30},
      {"infantry at a fighter", nUSA, 0, nNaziGermany, false, utInfantry, utFighter, false, 15},
      {"armor at a bomber", nUSA, 0, nNaziGermany, false, utArmor, utBomber, true, 15},
      {"fighter at a fighter", nUSA, 0, nNaziGermany, false, utFighter, utFighter, true, 45},
      {"destroyer at a submarine", nUSA, 0, nNaziGermany, true, utDestroyer, utSubmarine, true, 10},
      {"submarine at a submarine", nUSA, 0, nNaziGermany, true, utSubmarine, utSubmarine, true, 30},
      {"transport at a submarine", nUSA, 0, nNaziGermany, true, utTransport, utSubmarine, true, 1},
      {"bomber at a submarine", nUSA, 0, nNaziGermany, true, utBomber, utSubmarine, true, 30},
      {"winter: defending armor", nUSA, evRussianWinter, nUSSR, false, utArmor, utArmor, false, 17},
      {"winter: attacking armor", nNaziGermany, evRussianWinter, nUSSR, false, utArmor, utArmor, true, 15},
      {"winter: infantry at a fighter", nUSA, evRussianWinter, nUSSR, false, utInfantry, utFighter, false, 7},
      {"winter: fighter at infantry", nNaziGermany, evRussianWinter, nUSSR, false, utFighter, utInfantry, true, 22},
      {"winter outside old Soviet land", nUSA, evRussianWinter, nNaziGermany, false, utArmor, utArmor, false, 35},
      {"winter does not reach the sea", nUSA, evRussianWinter, nUSSR, true, utDestroyer, utDestroyer, true, 20},
      {"other events leave it", nUSA, 24, nUSSR, false, utArmor, utArmor, false, 35},
      {"US code-breaking at a submarine", nUSA, 0, nNaziGermany, true, utDestroyer, utSubmarine, true, 15, true},
  };
  for (const auto& c : cases) {
    TGameState gs;
    gs.CurrentNation = c.Current;
    gs.CurrentEvent = c.Event;
    // Code-breaking is added with AddEvent, beside CurrentEvent, which keeps the row's value.
    if (c.CodeBreaking) gs.AddEvent(evUSCodeBreaking);
    TVexorTile land;
    land.TileName = "Target";
    land.NationOriginal = c.Original;
    TVexorSeaTile sea;
    // The cast gives both branches the base type, so zone refers to the tile itself and nothing is
    // copied or sliced.
    const TVexorTileBase& zone = c.SeaTarget ? static_cast<const TVexorTileBase&>(sea) : land;
    EXPECT_EQ(ShotStrength(gs, zone, c.Shooter, c.Hit, c.Attacking), c.Strength) << c.Name;
  }
}

TEST(BattleCargo, TwoInfantryOrTheLastOneOrElseOneArmor) {
  struct TCase {
    std::array<int16_t, 2> Pool;
    std::vector<std::array<int16_t, 2>> Loads;  // cargo of the transports created in turn
  };
  // Pools and loads are infantry first, then armor. From 3/0 the transports take 2, 1 and 0
  // infantry. From 1/1 the first takes the single infantry and leaves the armor to the next, even
  // with room to spare. From 2/5 armor follows one to a transport once the infantry are gone.
  const TCase cases[] = {
      {{3, 0}, {{2, 0}, {1, 0}, {0, 0}}},
      {{1, 1}, {{1, 0}, {0, 1}, {0, 0}}},  // never infantry and armor together
      {{2, 5}, {{2, 0}, {0, 1}, {0, 1}}},
      {{0, 0}, {{0, 0}}},
  };
  for (const auto& c : cases) {
    auto pool = c.Pool;
    for (size_t i = 0; i < c.Loads.size(); ++i) {
      TCombatItem item;
      LoadTransport(item, pool);
      EXPECT_EQ(item.Cargo, c.Loads[i]) << "pool " << c.Pool[0] << "/" << c.Pool[1] << " transport " << i;
    }
  }
}

// --- one unit against one unit: every unit fires once, so the loss rates show the strengths

struct TDuelCase {
  const char* Name;
  TUnitType Attacker;
  TUnitType Defender;
  bool Winter;
  bool SovietZone;
  double DefenderLossRate;
  double AttackerLossRate;
};

TEST_F(Battle, DuelLossRatesShowStrengthsAndSubmarineFirstStrikes) {
  // Without a submarine the rates are the plain strengths. With one, the victim's own shot is lost
  // whenever the submarine fires first and hits. Destroyer against submarine: the destroyer's 0.10
  // shrinks to 0.10 * (1 - 0.5 * 0.20) = 0.09, while the submarine keeps its 0.20. Between two
  // submarines both shrink: 0.30 * (1 - 0.5 * 0.20) = 0.27 and 0.20 * (1 - 0.5 * 0.30) = 0.17.
  const TDuelCase cases[] = {
      {"infantry against infantry", utInfantry, utInfantry, false, false, 0.20, 0.30},
      {"fighter against infantry", utFighter, utInfantry, false, false, 0.45, 0.15},
      // A submarine that hits first (half the time) silences its victim.
      {"destroyer against submarine", utDestroyer, utSubmarine, false, false, 0.09, 0.20},
      {"submarine against submarine", utSubmarine, utSubmarine, false, false, 0.27, 0.17},
      {"submarine against carrier", utSubmarine, utCarrier, false, false, 0.30, 0.2125},
      {"carrier against submarine", utCarrier, utSubmarine, false, false, 0.09, 0.20},
      {"armor against armor in winter", utArmor, utArmor, true, true, 0.15, 0.17},
      {"armor against armor, winter elsewhere", utArmor, utArmor, true, false, 0.30, 0.35},
      {"infantry against fighter in winter", utInfantry, utFighter, true, true, 0.05, 0.30},
  };
  // Enough rounds to hold the tolerance of 0.008 below, which is needed to tell 0.09 with a first
  // strike from 0.10 without one.
  constexpr int Rounds = 40000;
  for (const auto& c : cases) {
    // No pair in the table mixes land and sea, so the attacker's class can pick both zones.
    const bool atSea = UnitClass(c.Attacker) == ucSea;
    TVexorTileBase& source = atSea ? static_cast<TVexorTileBase&>(SeaS) : LandS;
    TVexorTileBase& target = atSea ? static_cast<TVexorTileBase&>(SeaT) : LandT;
    source.UnitCounts = {};
    target.UnitCounts = {};
    Game.State.CurrentEvent = c.Winter ? evRussianWinter : 0;
    LandT.NationOriginal = c.SovietZone ? nUSSR : nNaziGermany;
    Turn(nUSA, true);
    Put(source, nUSA, c.Attacker, 1);
    Put(target, nNaziGermany, c.Defender, 1);
    const auto tally = Repeat(source, target, Rounds);
    EXPECT_NEAR(tally.DefenderRate(), c.DefenderLossRate, 0.008) << c.Name;
    EXPECT_NEAR(tally.AttackerRate(), c.AttackerLossRate, 0.008) << c.Name;
  }
}

// --- who may hit whom ------------------------------------------------------------------

TEST_F(Battle, EachClassHitsOnlyTheClassesItMay) {
  struct TCase {
    TUnitType Attacker, Defender;
    bool AttackerHits, DefenderHits;
  };
  const TCase cases[] = {
      {utInfantry, utInfantry, true, true},    {utInfantry, utFighter, true, true},
      {utInfantry, utDestroyer, false, false}, {utFighter, utInfantry, true, true},
      {utFighter, utFighter, true, true},      {utFighter, utDestroyer, true, true},
      {utDestroyer, utInfantry, false, false}, {utDestroyer, utFighter, true, true},
      {utDestroyer, utDestroyer, true, true},
  };
  for (const auto& c : cases) {
    // Here the two units may be of different kinds, so each picks its own zone and a ship can face
    // infantry on land.
    TVexorTileBase& source = UnitClass(c.Attacker) == ucSea ? static_cast<TVexorTileBase&>(SeaS) : LandS;
    TVexorTileBase& target = UnitClass(c.Defender) == ucSea ? static_cast<TVexorTileBase&>(SeaT) : LandT;
    for (TVexorTileBase* z : Zones()) z->UnitCounts = {};
    Turn(nUSA, true);
    Put(source, nUSA, c.Attacker, 1);
    Put(target, nNaziGermany, c.Defender, 1);
    // Even a weak shot, such as attacking infantry at a fighter with 20 / 2 = 10 %, is practically
    // certain to hit once in 500 rounds, so a zero means the shot is not allowed.
    const auto tally = Repeat(source, target, 500);
    EXPECT_EQ(tally.DefenderRoundsWithLoss > 0, c.AttackerHits) << int(c.Attacker) << " at " << int(c.Defender);
    EXPECT_EQ(tally.AttackerRoundsWithLoss > 0, c.DefenderHits) << int(c.Defender) << " at " << int(c.Attacker);
  }
}

TEST_F(Battle, GroundFireSeeksGroundAndAirFireSeeksAir) {
  Put(LandS, nUSA, utInfantry, 1);
  Put(LandS, nUSA, utFighter, 1);
  Put(LandT, nNaziGermany, utInfantry, 1);
  auto tally = Repeat(LandS, LandT, 2000);
  EXPECT_GT(tally.AttackerLost[utInfantry], 0);
  // Infantry may hit aircraft, as the test before shows, but not while there is a ground unit to
  // shoot at. The second half turns this round with a defending fighter.
  EXPECT_EQ(tally.AttackerLost[utFighter], 0);

  LandT.UnitCounts = {};
  Put(LandT, nNaziGermany, utFighter, 1);
  tally = Repeat(LandS, LandT, 2000);
  EXPECT_GT(tally.AttackerLost[utFighter], 0);
  EXPECT_EQ(tally.AttackerLost[utInfantry], 0);
}

TEST_F(Battle, ShipsFireAtAnyValidTargetAlike) {
  Put(SeaS, nUSA, utFighter, 1);
  Put(SeaS, nUSA, utDestroyer, 1);
  Put(SeaT, nNaziGermany, utBattleship, 1);
  const auto tally = Repeat(SeaS, SeaT, 8000);
  // The battleship's one shot hits at 80 % and is shared evenly between the fighter and the
  // destroyer, 40 % each. Ships have no preference of the kind tested above.
  EXPECT_NEAR(tally.AttackerLost[utFighter] / 8000.0, 0.40, 0.02);
  EXPECT_NEAR(tally.AttackerLost[utDestroyer] / 8000.0, 0.40, 0.02);
}

TEST_F(Battle, ShotsFindingNoTargetAreLostButTheDestroyedStillFire) {
  Put(LandS, nUSA, utFighter, 3);
  Put(LandT, nNaziGermany, utInfantry, 1);
  constexpr int Rounds = 20000;
  int infantryGone = 0, fighterLost = 0;
  for (int r = 0; r < Rounds; ++r) {
    LandS.UnitCounts[nUSA][utFighter] = LandS.ActiveUnits[utFighter] = 3;
    LandT.UnitCounts[nNaziGermany][utInfantry] = 1;
    FightRound(Game, LandS, LandT);
    ASSERT_GE(LandT.UnitCounts[nNaziGermany][utInfantry], 0);
    ASSERT_GE(LandS.UnitCounts[nUSA][utFighter], 2);  // one defender shot at most
    infantryGone += LandT.UnitCounts[nNaziGermany][utInfantry] == 0;
    fighterLost += LandS.UnitCounts[nUSA][utFighter] == 2;
  }
  // Three shots at 45 % all miss with 0.55 * 0.55 * 0.55 = 0.166, so the infantry falls in about
  // 83 % of the rounds. A second hit finds no target and must not push the count below zero.
  EXPECT_NEAR(infantryGone / double(Rounds), 1 - 0.55 * 0.55 * 0.55, 0.01);
  EXPECT_NEAR(fighterLost / double(Rounds), 0.15, 0.01);  // fires even after being hit
}

// --- transports and troops aboard ----------------------------------------------------------

TEST_F(Battle, FirstTransportCarriesTwoInfantryTheSecondOne) {
  constexpr int Rounds = 8000;
  std::array<int, 4> infantryLost{};
  for (int r = 0; r < Rounds; ++r) {
    for (TVexorTileBase* z : Zones()) z->UnitCounts = {};
    Turn(nUSA, true);
    Put(SeaS, nUSA, utTransport, 2);
    Put(SeaS, nUSA, utInfantry, 3);
    Put(SeaT, nNaziGermany, utBattleship, 1);
    FightRound(Game, SeaS, SeaT);
    ExpectConsistent(SeaS);
    const int lost = 3 - SeaS.UnitCounts[nUSA][utInfantry];
    ASSERT_EQ(lost == 0, SeaS.UnitCounts[nUSA][utTransport] == 2);
    ++infantryLost[lost];
  }
  // Three infantry are loaded as 2 and 1. The battleship sinks a transport in 80 % of the rounds,
  // either one equally often, taking two infantry down with the first or one with the second. A
  // single shot cannot cost all three.
  EXPECT_NEAR(infantryLost[2] / double(Rounds), 0.40, 0.02);
  EXPECT_NEAR(infantryLost[1] / double(Rounds), 0.40, 0.02);
  EXPECT_EQ(infantryLost[3], 0);
}

TEST_F(Battle, TroopsAboardAttackingShipsGoOnlyWithTheirTransport) {
  Put(SeaS, nUSA, utBattleship, 1);
  Put(SeaS, nUSA, utTransport, 1);
  Put(SeaS, nUSA, utInfantry, 2);
  Put(SeaT, nNaziGermany, utFighter, 3);
  int transportsLost = 0;
  for (int r = 0; r < 4000; ++r) {
    // Slot 0 is infantry, slot 4 the transport and slot 8 the battleship. With nothing in reserve,
    // counts and active stack must be equal or ExpectConsistent fails.
    SeaS.UnitCounts[nUSA] = SeaS.ActiveUnits = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    SeaT.UnitCounts[nNaziGermany][utFighter] = 3;
    // Only the ships cost: troops aboard are carried, not fighting.
    EXPECT_DOUBLE_EQ(FightRound(Game, SeaS, SeaT), (4 + 15) / 200.0);
    const bool transportLost = SeaS.UnitCounts[nUSA][utTransport] == 0;
    ASSERT_EQ(SeaS.UnitCounts[nUSA][utInfantry], transportLost ? 0 : 2);
    ExpectConsistent(SeaS);
    transportsLost += transportLost;
  }
  EXPECT_GT(transportsLost, 0);
}

TEST_F(Battle, EnemyTroopsAboardSinkWithTheirTransportNeutralTroopsFight) {
  Put(SeaS, nUSA, utFighter, 5);
  Put(SeaT, nNaziGermany, utTransport, 1);
  Put(SeaT, nNaziGermany, utInfantry, 2);
  constexpr int Rounds = 8000;
  int sunk = 0, fighterLosses = 0;
  for (int r = 0; r < Rounds; ++r) {
    SeaS.UnitCounts[nUSA][utFighter] = SeaS.ActiveUnits[utFighter] = 5;
    SeaT.UnitCounts[nNaziGermany][utTransport] = 1;
    SeaT.UnitCounts[nNaziGermany][utInfantry] = 2;
    FightRound(Game, SeaS, SeaT);
    const bool transportSunk = SeaT.UnitCounts[nNaziGermany][utTransport] == 0;
    ASSERT_EQ(SeaT.UnitCounts[nNaziGermany][utInfantry], transportSunk ? 0 : 2);
    fighterLosses += 5 - SeaS.UnitCounts[nUSA][utFighter];
    sunk += transportSunk;
  }
  EXPECT_GT(sunk, 0);
  // Only the transport's own shot, at 10, comes back: the troops aboard never fire.
  EXPECT_NEAR(fighterLosses / double(Rounds), 0.10, 0.012);

  // The same units, now neutral: the owner's side decides whether troops at sea are cargo or
  // targets of their own.
  SeaT.UnitCounts = {};
  Put(SeaT, nCanada, utTransport, 1);
  Put(SeaT, nCanada, utInfantry, 2);
  const auto tally = Repeat(SeaS, SeaT, 2000);
  // Neutral troops are hit on their own, and a neutral transport takes nobody with it.
  EXPECT_GT(tally.DefenderLost[utInfantry], 0);
  EXPECT_GT(tally.DefenderLost[utTransport], 0);
  EXPECT_GT(tally.AttackerLost[utFighter], 0);
}

// --- losses in the zones -----------------------------------------------------------------

TEST_F(Battle, LossesKeepActivePlusReserveEqualToCounts) {
  Put(LandS, nUSA, utInfantry, 4);
  Put(LandS, nUSA, utInfantry, 2, true);
  Put(LandS, nUSA, utArmor, 2);
  Put(LandS, nUSA, utArmor, 1, true);
  Put(LandS, nUSA, utFighter, 2);
  Put(LandS, nUSA, utBomber, 1);
  Put(LandT, nNaziGermany, utInfantry, 8);
  Put(LandT, nNaziGermany, utArmor, 2);
  Put(LandT, nNaziGermany, utFighter, 2);
  Put(LandT, nItaly, utInfantry, 2);
  Put(LandT, nUK, utInfantry, 3);  // an ally of the attacker stays out of it
  Put(LandT, nCanada, utInfantry, 1);
  const TUnitArray reserve = LandS.ReserveUnits;
  const TUnitArray uk = LandT.UnitCounts[nUK];
  TUnitCounts before = LandT.UnitCounts;
  // Nothing is refilled between rounds, so losses pile up and every round is compared with the
  // state after the one before.
  for (int r = 0; r < 6; ++r) {
    FightRound(Game, LandS, LandT);
    ExpectConsistent(LandS);
    ExpectConsistent(LandT);
    EXPECT_EQ(LandS.ReserveUnits, reserve);
    EXPECT_EQ(LandT.UnitCounts[nUK], uk);
    for (int n = 0; n < NationRowCount; ++n)
      for (int t = 0; t < UnitTypeCount; ++t) EXPECT_LE(LandT.UnitCounts[n][t], before[n][t]);
    before = LandT.UnitCounts;
  }
  // 11 is the infantry open to attack at the start: 8 German, 2 Italian and 1 Canadian. The
  // British are not in the sum.
  EXPECT_LT(LandT.UnitCounts[nNaziGermany][utInfantry] + LandT.UnitCounts[nItaly][utInfantry] +
                LandT.UnitCounts[nCanada][utInfantry],
            11);
}

TEST_F(Battle, FreeForAllAlliesFightEachOther) {
  Put(LandS, nUSA, utFighter, 5);
  Put(LandT, nUK, utInfantry, 5);
  auto tally = Repeat(LandS, LandT, 200);
  EXPECT_EQ(tally.DefenderRoundsWithLoss + tally.AttackerRoundsWithLoss, 0);
  // The flag alone turns the UK units into targets that shoot back; the board is unchanged, since
  // the first 200 rounds cost nothing.
  Game.State.FreeForAll = true;
  tally = Repeat(LandS, LandT, 200);
  EXPECT_GT(tally.DefenderLost[utInfantry], 0);
  EXPECT_GT(tally.AttackerLost[utFighter], 0);
}

TEST_F(Battle, AStrikeInsideOneZoneWritesBothSidesThere) {
  Put(LandT, nUSA, utFighter, 5);
  Put(LandT, nUSA, utInfantry, 5);
  Put(LandT, nUSA, utInfantry, 2, true);
  Put(LandT, nNaziGermany, utInfantry, 20);
  // The whole active stack takes part, not only the aircraft.
  EXPECT_DOUBLE_EQ(FightRound(Game, LandT, LandT), (5 * 6 + 5 * 2) / 200.0);
  ExpectConsistent(LandT);
  EXPECT_EQ(LandT.ReserveUnits[utInfantry], 2);
  EXPECT_LT(LandT.UnitCounts[nNaziGermany][utInfantry], 20);
}

// --- the round's cost ---------------------------------------------------------------------

TEST_F(Battle, CostIsTheAttackersBeforeLossesAtTheCurrentNationsPrices) {
  struct TCase {
    const char* Name;
    TNation Nation;
    uint8_t Event;
    bool AtSea;
    TUnitArray Active;
    double Cost;
  };
  // A fighter costs the USA 6 and Germany 5, a US infantry 2, and the sum is divided by 200: (2 *
  // 2 + 6) / 200 = 0.05. Infantry and armor at sea are left out. The last fleet faces 20
  // battleships and still pays for all its ships, because losses do not lower the cost.
  const TCase cases[] = {
      {"two infantry and a fighter", nUSA, 0, false, {2, 0, 1, 0, 0, 0, 0, 0, 0}, 10 / 200.0},
      {"German fighters", nNaziGermany, 0, false, {0, 0, 3, 0, 0, 0, 0, 0, 0}, 15 / 200.0},
      {"British morale low", nUK, 10, true, {0, 0, 0, 0, 0, 0, 1, 0, 0}, 6 / 200.0},
      {"troops aboard are free", nUSA, 0, true, {2, 1, 0, 0, 2, 0, 0, 0, 1}, (8 + 15) / 200.0},
      {"a heavily beaten fleet", nUSA, 0, true, {0, 0, 0, 0, 0, 2, 5, 0, 0}, (24 + 15) / 200.0},
  };
  for (const auto& c : cases) {
    TVexorTileBase& source = c.AtSea ? static_cast<TVexorTileBase&>(SeaS) : LandS;
    TVexorTileBase& target = c.AtSea ? static_cast<TVexorTileBase&>(SeaT) : LandT;
    for (TVexorTileBase* z : Zones()) z->UnitCounts = {};
    Game.State.CurrentEvent = c.Event;
    Turn(c.Nation, true);
    const TNation enemy = c.Nation == nNaziGermany ? nUSA : nNaziGermany;
    source.UnitCounts[c.Nation] = source.ActiveUnits = c.Active;
    Put(target, enemy, c.AtSea ? utBattleship : utInfantry, 20);
    Put(target, nCanada, c.AtSea ? utDestroyer : utInfantry, 3);  // defenders never add to it
    EXPECT_DOUBLE_EQ(FightRound(Game, source, target), c.Cost) << c.Name;
  }
}

// --- what a person sees --------------------------------------------------------------------

TEST_F(Battle, EveryHitFlashesTheZoneOfTheUnitHitOutsideQuietMode) {
  Turn(nUSA, false);
  // Makes the view the listener of the loose tiles, which the repaint counts below depend on.
  Listen();
  Put(LandS, nUSA, utInfantry, 10);
  Put(LandT, nNaziGermany, utInfantry, 10);
  FightRound(Game, LandS, LandT);
  const int lostS = 10 - LandS.UnitCounts[nUSA][utInfantry];
  const int lostT = 10 - LandT.UnitCounts[nNaziGermany][utInfantry];
  // Without a loss the comparisons below would merely find zero equal to zero.
  ASSERT_GT(lostS + lostT, 0);
  EXPECT_EQ(View.FlashesOf(LandS), lostS);
  EXPECT_EQ(View.FlashesOf(LandT), lostT);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the braces.
  for (const auto& f : View.Flashes) EXPECT_EQ(f.second, (TRgb{255, 0, 0}));
  EXPECT_EQ(View.Sounds, std::vector<std::string>(lostS + lostT, "BLAST.WAV"));
  EXPECT_GE(View.RepaintsOf(LandS), 1);
  EXPECT_GE(View.RepaintsOf(LandT), 1);
}

TEST_F(Battle, QuietRoundsFlashAndSoundNothingButRepaint) {
  Listen();
  Put(LandS, nUSA, utInfantry, 10);
  Put(LandT, nNaziGermany, utInfantry, 10);
  FightRound(Game, LandS, LandT);
  // The two sides start with 20 together; something must have been hit for the silence below to
  // mean anything.
  ASSERT_LT(LandS.UnitCounts[nUSA][utInfantry] + LandT.UnitCounts[nNaziGermany][utInfantry], 20);
  EXPECT_TRUE(View.Flashes.empty());
  EXPECT_TRUE(View.Sounds.empty());
  // One repaint a zone for the whole round, however many units fell.
  EXPECT_EQ(View.RepaintsOf(LandS), 1);
  EXPECT_EQ(View.RepaintsOf(LandT), 1);
}

}  // namespace
}  // namespace vexor
