// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "military/AntiAircraft.h"
#include "model/TileQueries.h"
#include "model/VexorTile.h"

namespace vexor {
namespace {

using test::TBattleFixture;

// Checks how anti-aircraft fire takes aircraft off the zone they leave, and how the Air Strike
// command fights inside the selected zone. The first group works on the fixture's loose tiles: Fly
// refills LandS and fires LandT's guns, then the tests read the survivors from LandS and the
// messages and sounds from the recording view. The second group goes through Game.Execute on a
// world tile, which has to be emptied, given an owner and selected first.
class AntiAircraft : public TBattleFixture {
 protected:
  // Aircraft of the current nation leaving the source for the land target.
  void Fly(int fighters, int bombers) {
    // Put adds to what is already there, so survivors of the previous call must go before the new
    // aircraft arrive.
    LandS.UnitCounts = {};
    LandS.ResetForTurn(Game.State.CurrentNation);
    Put(LandS, Game.State.CurrentNation, utFighter, fighters);
    Put(LandS, Game.State.CurrentNation, utBomber, bombers);
    AntiAircraftFire(Game, LandS, LandT);
  }
};

TEST_F(AntiAircraft, EachGunAddsOnePercent) {
  struct TCase {
    int Guns;
    double Rate;
  };
  // One gun hits at 2 %, six at 7 %: guns plus one, in percent. No guns means no losses at all
  // rather than 1 %, and from 99 guns on the rate stays at 100 %, up to the 255 that a uint8_t can
  // hold.
  const TCase cases[] = {{0, 0.0}, {1, 0.02}, {6, 0.07}, {10, 0.11}, {98, 0.99}, {99, 1.0}, {255, 1.0}};
  // Unit counts are int16_t, so this must stay below 32768. At this size the random spread is
  // small against the tolerance of 0.01.
  constexpr int Bombers = 20000;
  for (const auto& c : cases) {
    LandT.AAGuns = static_cast<uint8_t>(c.Guns);
    Fly(0, Bombers);
    const int lost = Bombers - LandS.UnitCounts[nUSA][utBomber];
    EXPECT_NEAR(lost / double(Bombers), c.Rate, 0.01) << c.Guns << " guns";
    ExpectConsistent(LandS);
  }
}

TEST_F(AntiAircraft, ForeignLandZonesFireAlliedAndSeaZonesDoNot) {
  struct TCase {
    const char* Name;
    TNation Owner;
    bool FreeForAll;
    bool Fires;
  };
  // The owner is compared with the USA, the current nation from SetUp. The UK holds its fire as an
  // ally and opens up once free-for-all is on.
  const TCase cases[] = {
      {"enemy", nNaziGermany, false, true}, {"neutral", nCanada, false, true},         {"ally", nUK, false, false},
      {"own", nUSA, false, false},          {"ally in free-for-all", nUK, true, true},
  };
  LandT.AAGuns = 99;  // every aircraft within reach is brought down
  for (const auto& c : cases) {
    LandT.Nation = c.Owner;
    Game.State.FreeForAll = c.FreeForAll;
    Fly(3, 2);
    EXPECT_EQ(LandS.UnitCounts[nUSA][utFighter], c.Fires ? 0 : 3) << c.Name;
    EXPECT_EQ(LandS.UnitCounts[nUSA][utBomber], c.Fires ? 0 : 2) << c.Name;
  }
  Game.State.FreeForAll = false;
  // The last case brought everything down, so these three are the whole stack. LandT keeps its 99
  // guns, but the target is now the sea zone.
  Put(LandS, nUSA, utFighter, 3);
  AntiAircraftFire(Game, LandS, SeaT);
  EXPECT_EQ(LandS.UnitCounts[nUSA][utFighter], 3);
}

TEST_F(AntiAircraft, OnlyActiveAircraftAreFiredUpon) {
  LandT.AAGuns = 99;
  Put(LandS, nUSA, utFighter, 2);
  Put(LandS, nUSA, utFighter, 4, true);
  Put(LandS, nUSA, utInfantry, 3);
  Put(LandS, nUSA, utBomber, 1);
  AntiAircraftFire(Game, LandS, LandT);
  // Six fighters less the two active ones; at 99 guns, reserve planes within reach would be gone
  // too.
  EXPECT_EQ(LandS.UnitCounts[nUSA][utFighter], 4);
  EXPECT_EQ(LandS.ReserveUnits[utFighter], 4);
  EXPECT_EQ(LandS.UnitCounts[nUSA][utBomber], 0);
  EXPECT_EQ(LandS.UnitCounts[nUSA][utInfantry], 3);
  ExpectConsistent(LandS);
}

TEST_F(AntiAircraft, APersonIsToldWhatWasShotDown) {
  Turn(nUSA, false);
  LandT.AAGuns = 99;
  struct TCase {
    int Fighters, Bombers;
    bool Sound;
    const char* Text;
  };
  // A type without losses is left out of the text, names are not put in the plural, and switching
  // the sound off drops the WAV but not the message.
  const TCase cases[] = {
      {2, 1, true, "2 Fighter, 1 Bomber Destroyed by AA Fire!"},
      {0, 3, true, "3 Bomber Destroyed by AA Fire!"},
      {1, 0, false, "1 Fighter Destroyed by AA Fire!"},
  };
  for (const auto& c : cases) {
    View.Messages.clear();
    View.Sounds.clear();
    Game.State.SoundOn = c.Sound;
    Fly(c.Fighters, c.Bombers);
    ASSERT_EQ(View.Messages.size(), 1u) << c.Text;
    EXPECT_EQ(View.Messages[0].Text, c.Text);
    EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
    EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
    EXPECT_EQ(View.Sounds, c.Sound ? std::vector<std::string>{"AAFIRE.WAV"} : std::vector<std::string>{}) << c.Text;
  }
  View.Messages.clear();
  Fly(0, 0);  // nothing in the air, nothing to tell
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(AntiAircraft, AComputerPlayerLosesAircraftInSilence) {
  LandT.AAGuns = 99;
  Fly(2, 1);
  EXPECT_EQ(LandS.UnitCounts[nUSA][utFighter] + LandS.UnitCounts[nUSA][utBomber], 0);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(View.Sounds.empty());
}

// --- the Air Strike command ----------------------------------------------------------------

class AirStrike : public TBattleFixture {
 protected:
  int Zone = NoZone;

  void SetUp() override {
    TBattleFixture::SetUp();
    // Turn resets just the fixture's four loose tiles, so the world's own tiles are cleared here.
    for (int i = 0; i < Game.World.Count(); ++i) {
      Game.World.Tile(i).UnitCounts = {};
      Game.World.Tile(i).ResetForTurn(nUSA);
    }
    for (int i = 0; i < Game.World.Count() && Zone == NoZone; ++i)
      if (Game.World.Tile(i).IsLand()) Zone = i;
    Turn(nUSA, false);
    Game.World.Tile(Zone).AsLand()->Nation = nNaziGermany;
    Game.Current().Resources = 50.0;
    Game.State.SelectedZone = Zone;
  }
  TVexorTileBase& Z() { return Game.World.Tile(Zone); }
};

TEST_F(AirStrike, TwoStrikesInARowEachFightAFullRoundForNothing) {
  Put(Z(), nUSA, utFighter, 60);
  Put(Z(), nNaziGermany, utBomber, 60);
  // Set beforehand to show that a strike uses no moves: it is still 2 after both.
  Z().ActiveMovesUsed[utFighter] = 2;
  Game.State.MovePending = true;
  for (int strike = 0; strike < 2; ++strike) {
    const int fighters = Z().UnitCounts[nUSA][utFighter];
    const int bombers = Z().UnitCounts[nNaziGermany][utBomber];
    Game.Execute(cmd::AirStrike{});
    // Both sides fire in each strike: about 45 % of the fighters and 20 % of the bombers hit.
    EXPECT_LT(Z().UnitCounts[nNaziGermany][utBomber], bombers) << "strike " << strike;
    EXPECT_LT(Z().UnitCounts[nUSA][utFighter], fighters) << "strike " << strike;
    EXPECT_FALSE(Game.State.MovePending);
  }
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 50.0);
  EXPECT_EQ(Z().ActiveMovesUsed[utFighter], 2);
  EXPECT_EQ(Game.State.Nations[nNaziGermany].Commitment, 100);  // the defender is at war
  ExpectConsistent(Z());
}

TEST_F(AirStrike, NeedsActiveAircraftAndAnEnemyInTheSelectedZone) {
  Put(Z(), nUSA, utInfantry, 30);
  Put(Z(), nUSA, utFighter, 5, true);
  Put(Z(), nNaziGermany, utInfantry, 30);
  const TUnitCounts start = Z().UnitCounts;
  Game.Execute(cmd::AirStrike{});  // aircraft only in reserve
  EXPECT_EQ(Z().UnitCounts, start);

  Z().UnitCounts[nNaziGermany] = {};
  // The fighters go from reserve to active by hand, with the count of 5 unchanged, so the missing
  // enemy is the one reason left for nothing to happen.
  Z().ActiveUnits[utFighter] = 5;
  Z().ReserveUnits[utFighter] = 0;
  const TUnitCounts alone = Z().UnitCounts;
  Game.Execute(cmd::AirStrike{});  // no enemy to strike
  EXPECT_EQ(Z().UnitCounts, alone);

  Game.State.SelectedZone = NoZone;
  Game.Execute(cmd::AirStrike{});  // nothing selected: nothing happens
}

}  // namespace
}  // namespace vexor
