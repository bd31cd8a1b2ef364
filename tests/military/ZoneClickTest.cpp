// SPDX-License-Identifier: GPL-3.0-or-later
// The zone click: arming, moving, refusing, bombarding, the port mark and the selection;
// going to a zone; the commands the selected zone allows.
#include <gtest/gtest.h>

#include <algorithm>

#include "military/MoveFixture.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/VexorTile.h"

namespace vexor::test {
namespace {

// Plays the map through zone clicks and checks the game state and what the view was told. A first
// click on a zone with movable units arms a move, and the next click carries it out, turns it into
// a battle or bombardment, or refuses it with a beep; ClickMove stands for such a pair.
// MovePending and SelectedZone carry the state between clicks, while the view's counters and lists
// add up over a test, so loops reset those they check per case. The later tests cover the port
// mark, GoToZone and the commands open to the selected zone.
class ZoneClick : public TMoveFixture {};

// ---- arming -----------------------------------------------------------------------

TEST_F(ZoneClick, ArmingNeedsActiveUnitsMovesLeftAndResources) {
  // Active, Reserve and MovesUsed describe the infantry in EUSA, Resources the treasury before the
  // click, and Armed whether that one click must arm a move.
  struct TCase {
    const char* Name;
    int Active, Reserve, MovesUsed;
    double Resources;
    bool Armed;
  };
  // Each refusing case lacks one thing the first case has. The 0.01 case shows that arming asks
  // for something in the treasury, not for the price of the move.
  const TCase cases[] = {
      {"active infantry with its move", 1, 0, 0, 10.0, true},
      {"infantry that has moved", 1, 0, 1, 10.0, false},
      {"no resources", 1, 0, 0, 0.0, false},
      {"a fraction of a resource", 1, 0, 0, 0.01, true},
      {"reserve only", 0, 1, 0, 10.0, false},
      {"no units", 0, 0, 0, 10.0, false},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Game.State.SelectedZone = NoZone;
    // An armed move left over from the case before would turn this case's first click into a
    // second one.
    Game.State.MovePending = false;
    View.Cursor.clear();
    Put("EUSA", nUSA, utInfantry, c.Active);
    Put("EUSA", nUSA, utInfantry, c.Reserve, true);
    Z("EUSA").ActiveMovesUsed[utInfantry] = static_cast<int16_t>(c.MovesUsed);
    Game.Current().Resources = c.Resources;
    Game.Execute(cmd::ClickZone{I("EUSA")});
    EXPECT_EQ(Game.State.MovePending, c.Armed) << c.Name;
    // The cursor list records changes: arming leaves a single true, and a click that arms nothing
    // must not touch the cursor at all.
    EXPECT_EQ(View.Cursor, c.Armed ? std::vector<bool>{true} : std::vector<bool>{}) << c.Name;
    // The selection follows the click whether or not a move is armed.
    EXPECT_EQ(Game.State.SelectedZone, I("EUSA")) << c.Name;
  }
  // The beeps are not reset between the cases, so this covers all of them: a first click that arms
  // nothing is a plain selection, not a refusal.
  EXPECT_EQ(View.Beeps, 0);
}

// If the spent infantry counted, the zone would have no move left and the click could not arm; the
// transport's own moves decide.
TEST_F(ZoneClick, TroopsAboardShipsDoNotLimitTheFleet) {
  Put("sENG", nUSA, utTransport, 1);
  Put("sENG", nUSA, utInfantry, 2);
  Z("sENG").ActiveMovesUsed[utInfantry] = 1;  // the infantry's one move is spent
  Game.Execute(cmd::ClickZone{I("sENG")});
  EXPECT_TRUE(Game.State.MovePending);
}

// ---- selection --------------------------------------------------------------------

TEST_F(ZoneClick, SelectionMovesTheLoweredFrame) {
  Game.Execute(cmd::ClickZone{I("EUSA")});
  // Drops the repaints of the first click, so the two checks below see the second click alone. The
  // other counters keep running.
  View.Repaints.clear();
  Game.Execute(cmd::ClickZone{I("GER")});
  EXPECT_EQ(Game.State.SelectedZone, I("GER"));
  // The frame is drawn from the selection: the zone it leaves and the one it goes to repaint.
  EXPECT_NE(std::find(View.Repaints.begin(), View.Repaints.end(), "EUSA"), View.Repaints.end());
  EXPECT_NE(std::find(View.Repaints.begin(), View.Repaints.end(), "GER"), View.Repaints.end());
  // Two in all, one for each click, as neither counter was cleared in between.
  EXPECT_EQ(View.Selections, 2);
  EXPECT_EQ(View.CommandNotices, 2);
}

// A refusal changes nothing but the selection: no unit moves, nothing is paid, and the cursor goes
// on and off again. The target ends up selected but not armed.
TEST_F(ZoneClick, NonAdjacentTargetBeepsAndSelectsIt) {
  Put("EUSA", nUSA, utArmor, 2);
  ClickMove("EUSA", "GER");
  EXPECT_EQ(View.Beeps, 1);
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_EQ(View.Cursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(Game.State.SelectedZone, I("GER"));
  EXPECT_EQ(Z("EUSA").ActiveUnits[utArmor], 2);
  EXPECT_EQ(Z("GER").UnitCounts[nUSA][utArmor], 0);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);
}

// An armed zone is no target for its own units, so the second click ends the move with the beep of
// a refusal.
TEST_F(ZoneClick, ClickingTheArmedZoneAgainDisarmsIt) {
  Put("EUSA", nUSA, utArmor, 2);
  ClickMove("EUSA", "EUSA");
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_EQ(View.Beeps, 1);
  EXPECT_EQ(Z("EUSA").ActiveUnits[utArmor], 2);
}

// The lists are taken as they stand, one-way links included.
TEST_F(ZoneClick, NeighbourListsAreOneWay) {
  struct TCase {
    const char* From;
    const char* To;
    bool Reachable;
  };
  // Most pairs stand in both directions with opposite results, so a link read backwards would
  // fail. ENG and sENG list each other and show the two-way case.
  const TCase cases[] = {
      {"sENG", "GER", false}, {"GER", "sENG", true},  {"sNWT", "sAL", true}, {"sAL", "sNWT", false},
      {"QUEB", "NWT", true},  {"NWT", "QUEB", false}, {"sNZ", "AUS", true},  {"AUS", "sNZ", false},
      {"ENG", "sENG", true},  {"sENG", "ENG", true},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Game.State.SelectedZone = NoZone;
    View.Beeps = 0;
    // A fighter can enter land and sea alike, which leaves the link alone to decide.
    Put(c.From, nUSA, utFighter, 1);
    ClickMove(c.From, c.To);
    EXPECT_EQ(Z(c.To).UnitCounts[nUSA][utFighter], c.Reachable ? 1 : 0) << c.From << " to " << c.To;
    // Arrival and beep exclude each other: a reachable target gets the fighter in silence, any
    // other gets a beep and no fighter.
    EXPECT_EQ(View.Beeps, c.Reachable ? 0 : 1) << c.From << " to " << c.To;
  }
}

TEST_F(ZoneClick, TheCodeTwoInTheAleutiansListMatchesNoZone) {
  EXPECT_EQ(Game.World.IndexOf("2"), NoZone);
  int reachable = 0;
  // Asks sAL's own list about every tile and adds each yes as 1, so this counts the links leading
  // out of sAL, not those leading in.
  for (int i = 0; i < Game.World.Count(); ++i) reachable += Z("sAL").IsAdjacent(Game.Tile(i));
  EXPECT_EQ(reachable, 5);  // NWT, YUK, ALAS, sSB2, sSB
}

// ---- moves without battle ---------------------------------------------------------

TEST_F(ZoneClick, MoveChargesItsCostAndPlaysTheMoveSound) {
  Put("EUSA", nUSA, utArmor, 2);
  ClickMove("EUSA", "WUSA");
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 2);
  // Compared with a tolerance because the cost is a decimal fraction that a double cannot hold
  // exactly.
  EXPECT_NEAR(Resources(), 100.0 - 0.08, 1e-9);
  EXPECT_EQ(View.CountSound("GOODMOV.WAV"), 1);
  EXPECT_EQ(View.ResourceNotices, 1);
  EXPECT_EQ(Game.State.SelectedZone, I("WUSA"));
  EXPECT_EQ(View.Beeps, 0);
}

// The move costs 0.08 and the treasury holds 0.05. The shortfall is forgiven and the treasury
// stops at zero instead of going to -0.03.
TEST_F(ZoneClick, ResourcesNeverFallBelowZero) {
  Put("EUSA", nUSA, utArmor, 2);
  Game.Current().Resources = 0.05;
  ClickMove("EUSA", "WUSA");
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 2);  // the move still happens
  EXPECT_DOUBLE_EQ(Resources(), 0.0);
  Game.Execute(cmd::ClickZone{I("WUSA")});
  EXPECT_FALSE(Game.State.MovePending);  // and nothing can be armed any more
}

// Where a human player's arrivals stay active, those of a computer nation go straight to reserve,
// and the move sound is left out.
TEST_F(ZoneClick, ComputerMoveIsSilentAndArrivesInReserve) {
  Game.State.Nations[nUSA].Computer = true;
  Put("EUSA", nUSA, utArmor, 1);
  ClickMove("EUSA", "WUSA");
  EXPECT_EQ(Z("WUSA").ReserveUnits[utArmor], 1);
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 0);
  EXPECT_EQ(View.CountSound("GOODMOV.WAV"), 0);
}

// The same move plays GOODMOV.WAV when sound is on; here the whole list of sounds must stay empty.
TEST_F(ZoneClick, NoSoundWhenSoundIsOff) {
  Game.State.SoundOn = false;
  Put("EUSA", nUSA, utArmor, 1);
  ClickMove("EUSA", "WUSA");
  EXPECT_TRUE(View.Sounds.empty());
}

TEST_F(ZoneClick, OwnSideZoneIsNeitherFoughtNorCaptured) {
  Put("GER", nUSA, utArmor, 1);
  // FRA starts French, so the British owner set here would visibly change if the entry counted as
  // a liberation.
  L("FRA").Nation = nUK;
  Put("FRA", nUK, utInfantry, 3);
  ClickMove("GER", "FRA");
  EXPECT_EQ(L("FRA").Nation, nUK);
  EXPECT_EQ(Z("FRA").ActiveUnits[utArmor], 1);
  EXPECT_EQ(Z("FRA").UnitCounts[nUK][utInfantry], 3);
  EXPECT_EQ(View.CountSound("CONQUER.WAV"), 0);
}

// The American armor takes the zone, yet it passes to France and not to the nation that moved in.
// The conquest sound plays all the same.
TEST_F(ZoneClick, LiberatedZoneReturnsToItsStartingOwner) {
  Put("GER", nUSA, utArmor, 1);
  L("FRA").Nation = nNaziGermany;  // started French
  ClickMove("GER", "FRA");
  EXPECT_EQ(L("FRA").Nation, nFrance);
  EXPECT_EQ(View.CountSound("CONQUER.WAV"), 1);
}

// Two signs for one refusal: the message gives the reason, and the beep is the one other refused
// moves give. The infantry stay in FRA while the selection goes on to SPA.
TEST_F(ZoneClick, RefusedNeutralAttackWarnsAndBeeps) {
  Put("FRA", nUSA, utInfantry, 2);
  ClickMove("FRA", "SPA");
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, Message(TMsg::NoNeutralAttacks));
  EXPECT_EQ(View.Beeps, 1);
  EXPECT_EQ(Z("FRA").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Game.State.SelectedZone, I("SPA"));
}

// ---- auto-reserve -----------------------------------------------------------------

TEST_F(ZoneClick, AutoReservePutsTheTargetsUnitsIntoReserve) {
  // The units already in the target step into reserve and the arrivals come in active, which keeps
  // the two groups apart: two armor in reserve, one active.
  Game.State.AutoReserve = true;
  Put("EUSA", nUSA, utArmor, 1);
  Put("WUSA", nUSA, utArmor, 2);
  Put("WUSA", nUSA, utFighter, 1);
  Z("WUSA").ActiveMovesUsed[utFighter] = 3;
  ClickMove("EUSA", "WUSA");
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 1);  // only the arrivals stay active
  EXPECT_EQ(Z("WUSA").ActiveUnits[utFighter], 0);
  EXPECT_EQ(Z("WUSA").ReserveUnits[utArmor], 2);
  EXPECT_EQ(Z("WUSA").ReserveUnits[utFighter], 1);
  // The spent moves go along with the fighter; otherwise a trip through the reserve would give
  // them back.
  EXPECT_EQ(Z("WUSA").ReserveMovesUsed[utFighter], 3);
}

// The transport must stay active because the troops are boarding it. The whole reserve array is
// compared, so no other unit may have slipped into it either.
TEST_F(ZoneClick, AutoReserveSparesTheShipsTroopsBoard) {
  Game.State.AutoReserve = true;
  Put("ENG", nUSA, utInfantry, 2);
  Put("sENG", nUSA, utTransport, 1);
  ClickMove("ENG", "sENG");
  EXPECT_EQ(Z("sENG").ActiveUnits[utTransport], 1);
  EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sENG").ReserveUnits, TUnitArray{});
}

// The counterpart of the boarding test: the carrier goes into reserve although the fighter flies
// out to it, since the exception is for troops alone.
TEST_F(ZoneClick, AutoReserveAppliesToAircraftFlyingOutToShips) {
  Game.State.AutoReserve = true;
  Put("ENG", nUSA, utFighter, 1);
  Put("sENG", nUSA, utCarrier, 1);
  ClickMove("ENG", "sENG");
  EXPECT_EQ(Z("sENG").ReserveUnits[utCarrier], 1);
  EXPECT_EQ(Z("sENG").ActiveUnits[utFighter], 1);
}

// One transport takes two infantry, so of three that set out one stays ashore. It must keep its
// move: were it marked as moved, the last click could not arm.
TEST_F(ZoneClick, BoardingByClickLeavesTheRestBehind) {
  Put("ENG", nUSA, utInfantry, 3);
  Put("sENG", nUSA, utTransport, 1);
  ClickMove("ENG", "sENG");
  EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 0);
  EXPECT_NEAR(Resources(), 100.0 - 0.06, 1e-9);
  Game.Execute(cmd::ClickZone{I("ENG")});
  EXPECT_TRUE(Game.State.MovePending);  // the one left behind can still go
}

// ---- bombardment ------------------------------------------------------------------

class ZoneClickBombard : public TMoveFixture {
 protected:
  // Every bombardment test starts from here: a British turn, two battleships and a transport in
  // sENG, and FRA across the water in enemy hands. The base SetUp runs first because the rest
  // needs its game.
  void SetUp() override {
    TMoveFixture::SetUp();
    StartTurn(nUK);
    Put("sENG", nUK, utBattleship, 2);
    Put("sENG", nUK, utTransport, 1);
    L("FRA").Nation = nNaziGermany;
  }
};

// The battleships cannot enter a land zone, so the click on the coast becomes a bombardment. The
// flag is set on the sea zone they fire from, and while it stands the same click is refused with a
// beep.
TEST_F(ZoneClickBombard, OnceATurnOnAnAdjacentEnemyCoast) {
  ClickMove("sENG", "FRA");
  EXPECT_TRUE(Z("sENG").BombardedThisTurn);
  EXPECT_EQ(View.Beeps, 0);
  EXPECT_EQ(Game.State.SelectedZone, I("FRA"));
  EXPECT_EQ(Z("FRA").UnitCounts[nUK][utBattleship], 0);  // ships stay at sea
  ClickMove("sENG", "FRA");
  EXPECT_EQ(View.Beeps, 1);
}

TEST_F(ZoneClickBombard, MovingOtherShipsAwayGivesNoSecondBombardment) {
  Put("sENG", nUK, utDestroyer, 1);
  ClickMove("sENG", "FRA");
  ASSERT_TRUE(Z("sENG").BombardedThisTurn);
  // The battleships stay in reserve while the destroyer sails off, then come back active.
  auto& zone = Z("sENG");
  // Moves the battleships and the transport into reserve by hand, which leaves the destroyer as
  // the one active ship to sail to sC. The variable refers to the live zone, so these lines change
  // the game itself.
  zone.ReserveUnits[utBattleship] = zone.ActiveUnits[utBattleship];
  zone.ActiveUnits[utBattleship] = 0;
  zone.ReserveUnits[utTransport] = zone.ActiveUnits[utTransport];
  zone.ActiveUnits[utTransport] = 0;
  ClickMove("sENG", "sC");
  ASSERT_EQ(Z("sC").ActiveUnits[utDestroyer], 1);
  // The battleships are active again and could fire, so what refuses them now must be the flag on
  // sENG.
  zone.ActiveUnits[utBattleship] = zone.ReserveUnits[utBattleship];
  zone.ReserveUnits[utBattleship] = 0;
  // Counted from here, so a beep from an earlier click cannot stand in for the one expected below.
  const int beeps = View.Beeps;
  ClickMove("sENG", "FRA");
  EXPECT_EQ(View.Beeps, beeps + 1);
  EXPECT_FALSE(Z("sC").BombardedThisTurn);  // the destroyer took no flag along
}

// ITLY is enemy land like FRA, which leaves the missing link as the reason for the refusal.
TEST_F(ZoneClickBombard, NeverOfAZoneThatIsNotAdjacent) {
  L("ITLY").Nation = nItaly;
  ClickMove("sENG", "ITLY");
  EXPECT_FALSE(Z("sENG").BombardedThisTurn);
  EXPECT_EQ(View.Beeps, 1);
  EXPECT_EQ(Game.State.SelectedZone, I("ITLY"));
}

// ENG does border sENG, as the neighbour table shows, so here the side refuses the shelling and
// not the distance.
TEST_F(ZoneClickBombard, NeverOfOwnSideCoasts) {
  ClickMove("sENG", "ENG");
  EXPECT_FALSE(Z("sENG").BombardedThisTurn);
  EXPECT_EQ(View.Beeps, 1);
}

// A land attack on SPA is refused with a warning, but shelling the same zone from the sea is
// allowed.
TEST_F(ZoneClickBombard, NeutralCoastsMayBeShelled) {
  Put("sSPA", nUK, utBattleship, 1);
  ClickMove("sSPA", "SPA");
  EXPECT_TRUE(Z("sSPA").BombardedThisTurn);
}

TEST_F(ZoneClickBombard, WithoutBattleshipsARefusedLandingBeeps) {
  // Starts the turn afresh so that sENG holds a destroyer instead of the battleships from SetUp;
  // the owner of FRA is set again for the same reason.
  StartTurn(nUK);
  Put("sENG", nUK, utDestroyer, 1);
  L("FRA").Nation = nNaziGermany;
  ClickMove("sENG", "FRA");
  EXPECT_FALSE(Z("sENG").BombardedThisTurn);
  EXPECT_EQ(View.Beeps, 1);
}

// ---- battle -----------------------------------------------------------------------

class ZoneClickBattle : public TMoveFixture {};

// Thirty against thirty: one round can never destroy either side.
TEST_F(ZoneClickBattle, UndecidedRoundKeepsTheSourceSelected) {
  Put("GER", nUSA, utInfantry, 30);
  L("FRA").Nation = nNaziGermany;
  Put("FRA", nNaziGermany, utInfantry, 30);
  ClickMove("GER", "FRA");
  // The selection stays on the source so that the player can attack again from there, but the move
  // is no longer armed: another round takes a new pair of clicks.
  EXPECT_EQ(Game.State.SelectedZone, I("GER"));
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_EQ(Z("FRA").UnitCounts[nUSA][utInfantry], 0);  // the survivors do not move
  EXPECT_EQ(L("FRA").Nation, nNaziGermany);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utInfantry], 0);  // fighting spends no moves
  EXPECT_EQ(View.CountSound("GOODMOV.WAV"), 0);
}

TEST_F(ZoneClickBattle, SovietsAttackedOnlyByGermanyOrItalyInSovietLand) {
  struct TCase {
    TNation Attacker;
    TNation Holder;
    bool Attacked;
  };
  // The first two cases set the flag. Japan fails as the attacker, and the last two fail because
  // the land attacked is not Soviet.
  const TCase cases[] = {
      {nNaziGermany, nUSSR, true}, {nItaly, nUSSR, true},    {nJapanOld, nUSSR, false},
      {nNaziGermany, nUK, false},  {nItaly, nCanada, false},
  };
  for (const auto& c : cases) {
    StartTurn(c.Attacker);
    // The flag would otherwise stay set from an earlier case and hide a wrong result in this one.
    Game.State.SovietsAttacked = false;
    Game.State.Nations[nUSSR].Commitment = 60;
    Put("GER", c.Attacker, utInfantry, 30);
    L("FRA").Nation = c.Holder;
    Put("FRA", c.Holder, utInfantry, 30);
    ClickMove("GER", "FRA");
    EXPECT_EQ(Game.State.SovietsAttacked, c.Attacked) << int(c.Attacker) << " " << int(c.Holder);
    // Commitment follows the holder and not the attacker: Japan's attack raises it from 60 to 100
    // although it leaves SovietsAttacked false.
    EXPECT_EQ(Game.State.Nations[nUSSR].Commitment, c.Holder == nUSSR ? 100 : 60);
  }
}

// With no units to meet there is no battle, and it is the battle that sets the flag. The zone
// still changes hands, and Germany keeps it.
TEST_F(ZoneClickBattle, MovingIntoAnEmptySovietZoneIsNoAttack) {
  StartTurn(nNaziGermany);
  Put("GER", nNaziGermany, utInfantry, 1);
  L("FRA").Nation = nUSSR;
  ClickMove("GER", "FRA");
  EXPECT_FALSE(Game.State.SovietsAttacked);
  EXPECT_EQ(L("FRA").Nation, nNaziGermany);
}

TEST_F(ZoneClickBattle, AssaultFromTheSeaStopsWhenNothingCanBeHit) {
  // An enemy transport ashore makes its troops count as aboard: they can neither fire nor
  // be hit, and the fight would go on for ever.
  Put("sENG", nUSA, utInfantry, 5);
  // At two troops a ship, three transports have room for the five infantry. They wait in reserve,
  // so the infantry alone make the assault.
  Put("sENG", nUSA, utTransport, 3, true);
  L("FRA").Nation = nNaziGermany;
  Put("FRA", nNaziGermany, utInfantry, 2);
  Put("FRA", nNaziGermany, utTransport, 1);
  ClickMove("sENG", "FRA");
  // The fight ends undecided, so the selection stays on the source as after any undecided round,
  // and both sides keep their strength.
  EXPECT_EQ(Game.State.SelectedZone, I("sENG"));
  EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], 5);
  EXPECT_EQ(Z("FRA").UnitCounts[nNaziGermany][utInfantry], 2);
  EXPECT_DOUBLE_EQ(Resources(), 100.0);  // no round could be fought, none was paid for
}

// Four infantry from transports against two neutral infantry: one click settles it, for
// every seed, even where rounds destroy nothing, and with only one click's cost to spend.
TEST_F(ZoneClickBattle, AnAssaultFromTheSeaIsSettledInOneClick) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding before the click fixes every die roll of this pass, and the trace above names the
    // seed, so a failure can be repeated.
    Game.Rng.Seed(seed);
    StartTurn(nNaziGermany);
    Put("sENG", nNaziGermany, utInfantry, 4);
    Put("sENG", nNaziGermany, utTransport, 2, true);
    L("FRA").Nation = nCanada;
    Put("FRA", nCanada, utInfantry, 2);
    Game.Current().Resources = 0.05;
    ClickMove("sENG", "FRA");
    // Attackers may still be at sea or may have landed, so both places count. Either side may win;
    // the check below fails only if both are still there.
    const bool attackersLeft = Z("sENG").ActiveUnits[utInfantry] + Z("FRA").UnitCounts[nNaziGermany][utInfantry] > 0;
    EXPECT_FALSE(attackersLeft && Z("FRA").UnitCounts[nCanada][utInfantry] > 0);
  }
}

// ---- port mark --------------------------------------------------------------------

TEST_F(ZoneClick, PortMarkFollowsTheClickedLandZone) {
  // PortZone and the IsPort flag must change together: a new click moves the mark from sENG to
  // sSCA and clears the old flag, and a zone without a port clears both.
  Game.Execute(cmd::ClickZone{I("ENG")});
  EXPECT_EQ(Game.State.PortZone, I("sENG"));
  EXPECT_TRUE(Z("sENG").AsSea()->IsPort);
  Game.Execute(cmd::ClickZone{I("GER")});
  EXPECT_EQ(Game.State.PortZone, I("sSCA"));
  EXPECT_FALSE(Z("sENG").AsSea()->IsPort);
  EXPECT_TRUE(Z("sSCA").AsSea()->IsPort);
  Game.Execute(cmd::ClickZone{I("POL")});  // no port
  EXPECT_EQ(Game.State.PortZone, NoZone);
  EXPECT_FALSE(Z("sSCA").AsSea()->IsPort);
}

// ---- GoToZone ---------------------------------------------------------------------

TEST_F(ZoneClick, GoToZoneScrollsSelectsAndDisarms) {
  // A click on EUSA with this armor would arm a move. GoToZone selects the zone too, but must
  // leave nothing armed and the cursor off.
  Put("EUSA", nUSA, utArmor, 1);
  Game.Execute(cmd::GoToZone{I("EUSA")});
  EXPECT_EQ(View.Scrolls, std::vector<std::string>{"EUSA"});
  EXPECT_EQ(Game.State.SelectedZone, I("EUSA"));
  EXPECT_FALSE(Game.State.MovePending);
  EXPECT_EQ(View.Cursor.back(), false);
}

// With a move already armed, GoToZone acts as the second click: the armor goes to WUSA before the
// pending move is cleared.
TEST_F(ZoneClick, GoToZoneCarriesOutAnArmedMove) {
  Put("EUSA", nUSA, utArmor, 1);
  Game.Execute(cmd::ClickZone{I("EUSA")});
  Game.Execute(cmd::GoToZone{I("WUSA")});
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 1);
  EXPECT_EQ(Game.State.SelectedZone, I("WUSA"));
  EXPECT_FALSE(Game.State.MovePending);
}

// ---- Commands ---------------------------------------------------------------------

class ZoneClickCommands : public TMoveFixture {};

TEST_F(ZoneClickCommands, NoZoneCommandsWithoutASelectedZone) {
  Game.State.SelectedZone = NoZone;
  Game.UpdateCommands();
  const TCommandState c = Game.Commands();
  EXPECT_FALSE(c.Manage || c.AirStrike || c.Bomb || c.Kamikaze || c.ABomb || c.BuildUnit || c.BuildFactory ||
               c.BuildAA || c.BuildAirfield);
  EXPECT_TRUE(c.Grant);  // grants and research need no zone
  EXPECT_TRUE(c.Research);
  // UpdateCommands tells the view once; asking for the commands afterwards must not add a notice.
  EXPECT_EQ(View.CommandNotices, 1);
}

TEST_F(ZoneClickCommands, BuildingGrantsAndResearchFollowTheTreasury) {
  Game.State.SelectedZone = I("EUSA");
  // No factory capacity is used up yet, so the treasury alone decides whether a unit can be built.
  L("EUSA").FactoriesUsed = 0;
  TCommandState c = Game.Commands();
  EXPECT_TRUE(c.BuildUnit && c.BuildFactory && c.BuildAA && c.BuildAirfield && c.Grant && c.Research);
  Game.Current().Resources = 0;
  // Commands returns a copy of the state at that moment, so it has to be asked again after the
  // treasury changes.
  c = Game.Commands();
  EXPECT_FALSE(c.BuildUnit || c.BuildFactory || c.BuildAA || c.BuildAirfield || c.Grant || c.Research);
}

// A single unit in reserve is enough, since managing is what brings it back to active. Another
// nation's units do not count, not even an ally's.
TEST_F(ZoneClickCommands, ManageNeedsOwnUnitsActiveOrReserve) {
  Game.State.SelectedZone = I("WUSA");
  EXPECT_FALSE(Game.Commands().Manage);
  Put("WUSA", nUSA, utInfantry, 1, true);
  EXPECT_TRUE(Game.Commands().Manage);
  Put("ENG", nUK, utInfantry, 1);
  Game.State.SelectedZone = I("ENG");
  EXPECT_FALSE(Game.Commands().Manage);  // an ally's units are not ours
}

// The fighter alone has no target; one enemy submarine is enough to give it one. Once the fighter
// is in reserve the strike is off again, though the enemy is still there.
TEST_F(ZoneClickCommands, AirStrikeNeedsActiveAircraftAndAnyEnemy) {
  Game.State.SelectedZone = I("sENG");
  Put("sENG", nUSA, utFighter, 1);
  EXPECT_FALSE(Game.Commands().AirStrike);
  Put("sENG", nNaziGermany, utSubmarine, 1);
  EXPECT_TRUE(Game.Commands().AirStrike);
  Z("sENG").ActiveUnits[utFighter] = 0;
  Z("sENG").ReserveUnits[utFighter] = 1;
  EXPECT_FALSE(Game.Commands().AirStrike);
}

// Both commands start from the same bomber. The atomic one also needs HasBomb on the nation and
// ends for good with BombDropped on the game, while ordinary bombing ends with the zone's own flag
// for the turn.
TEST_F(ZoneClickCommands, BombAndAtomicBomb) {
  Game.State.SelectedZone = I("GER");
  Put("GER", nUSA, utBomber, 1);
  TCommandState c = Game.Commands();
  EXPECT_TRUE(c.Bomb);
  EXPECT_FALSE(c.ABomb);
  Game.Current().HasBomb = true;
  EXPECT_TRUE(Game.Commands().ABomb);
  Game.State.BombDropped = true;
  EXPECT_FALSE(Game.Commands().ABomb);
  Z("GER").BombedThisTurn = true;
  EXPECT_FALSE(Game.Commands().Bomb);
}

// The units are right from the start, a fighter facing an enemy carrier, yet the command stays off
// until the event is added. Germany with the same units does not get it.
TEST_F(ZoneClickCommands, KamikazeIsJapaneseAfterItsEvent) {
  StartTurn(nJapanOld);
  Game.State.SelectedZone = I("sENG");
  Put("sENG", nJapanOld, utFighter, 1);
  Put("sENG", nUSA, utCarrier, 1);
  EXPECT_FALSE(Game.Commands().Kamikaze);
  Game.State.AddEvent(evKamikaze);
  EXPECT_TRUE(Game.Commands().Kamikaze);
  StartTurn(nNaziGermany);
  Put("sENG", nNaziGermany, utFighter, 1);
  Put("sENG", nUSA, utCarrier, 1);
  EXPECT_FALSE(Game.Commands().Kamikaze);
}

}  // namespace
}  // namespace vexor::test
