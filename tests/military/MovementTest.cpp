// SPDX-License-Identifier: GPL-3.0-or-later
// Legality of moves, the move itself (boarding, capture, turn flags, cost), the bounded sea
// assault and the commitment of a defender.
#include <gtest/gtest.h>

#include "military/MoveFixture.h"
#include "military/Movement.h"
#include "model/Messages.h"
#include "model/TileQueries.h"

namespace vexor::test {
namespace {

// The tests below share this fixture: they put stacks on named zones with Put, ask MoveAllowed or
// WouldFight for a verdict or let MoveStack act, and then read the zones and the recorded View.
// MoveStack is called directly, also for a stack that MoveAllowed refuses, so its own limits on
// count and on transport room are tested apart from the verdict.
class Movement : public TMoveFixture {};

// ---- MoveAllowed ------------------------------------------------------------------

// Counts are 16-bit: a move that would take a stack past 32 767 is refused, and one that
// reaches it exactly is made.
TEST_F(Movement, NoStackGrowsPastTheCountLimit) {
  // There is the infantry already waiting in the target, Moving the infantry that sets out, and
  // Allowed the verdict on the whole move.
  struct TCase {
    int There, Moving;
    bool Allowed;
  };
  // The sum decides: 32 762 + 5 is exactly 32 767 and passes, while 32 763 + 5 would be 32 768 and
  // is refused. A full target refuses even one unit, and an empty one takes a full stack.
  const TCase cases[] = {
      {MaxUnitCount - 5, 5, true}, {MaxUnitCount - 4, 5, false}, {MaxUnitCount, 1, false}, {0, MaxUnitCount, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.There);
    StartTurn(nUSA);
    Put("EUSA", nUSA, utInfantry, c.Moving);
    // One armor travels along in each case. It arrives even when the infantry is over the limit,
    // which shows that the limit holds for each unit type and not for the stack as a whole.
    Put("EUSA", nUSA, utArmor, 1);
    Put("WUSA", nUSA, utInfantry, c.There, true);
    EXPECT_EQ(MoveAllowed(Game, Z("EUSA"), Z("WUSA")), c.Allowed);
    // Even when made regardless, what would pass the limit stays behind.
    MoveStack(Game, Z("EUSA"), Z("WUSA"));
    // With 32 763 infantry there and 5 moving, min(5, 4) = 4 go over and 1 stays; with a full
    // target the minimum is 0 and the whole infantry stack stays.
    const int moved = std::min(c.Moving, MaxUnitCount - c.There);
    EXPECT_EQ(Z("WUSA").UnitCounts[nUSA][utInfantry], c.There + moved);
    EXPECT_EQ(Z("EUSA").UnitCounts[nUSA][utInfantry], c.Moving - moved);
    EXPECT_EQ(Z("EUSA").ActiveUnits[utInfantry], c.Moving - moved);
    // Those already there stand in reserve and the arrivals become active, so the nation's total
    // has to equal both stacks together. A move that changed only one of the two records would
    // break this sum.
    EXPECT_EQ(Z("WUSA").ActiveUnits[utInfantry] + Z("WUSA").ReserveUnits[utInfantry],
              Z("WUSA").UnitCounts[nUSA][utInfantry]);
    EXPECT_EQ(Z("WUSA").UnitCounts[nUSA][utArmor], 1);
  }
}

TEST_F(Movement, ShipsNeverGoAshore) {
  Put("sENG", nUSA, utDestroyer, 1);
  EXPECT_FALSE(MoveAllowed(Game, Z("sENG"), Z("ENG")));
  EXPECT_TRUE(MoveAllowed(Game, Z("sENG"), Z("sC")));
}

TEST_F(Movement, TroopsPutToSeaOnlyWhereTransportsHaveRoom) {
  struct TCase {
    int Transports, InfantryAboard, ArmorAboard;
    bool Allowed;
  };
  // A transport has two places; an infantry takes one and an armor two. In the last row two
  // transports give four places, 1 + 2 are taken, and the one left is enough for the single
  // infantry that wants to board.
  const TCase cases[] = {
      {0, 0, 0, false},  // no transport at all
      {1, 0, 0, true},   // room for two
      {1, 1, 0, true},   // room for one more
      {1, 2, 0, false},  // full
      {1, 0, 1, false},  // full with one armor
      {2, 1, 1, true},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Put("ENG", nUSA, utInfantry, 1);
    Put("sENG", nUSA, utTransport, c.Transports);
    Put("sENG", nUSA, utInfantry, c.InfantryAboard);
    Put("sENG", nUSA, utArmor, c.ArmorAboard);
    EXPECT_EQ(MoveAllowed(Game, Z("ENG"), Z("sENG")), c.Allowed)
        << c.Transports << " transports, " << c.InfantryAboard << " infantry, " << c.ArmorAboard << " armor aboard";
  }
}

TEST_F(Movement, AirUnitsFlyOutToSeaWithoutTransports) {
  Put("ENG", nUSA, utFighter, 3);
  EXPECT_TRUE(MoveAllowed(Game, Z("ENG"), Z("sENG")));
}

TEST_F(Movement, TransportsMayNotSailAwayFromTroopsLeftAboard) {
  struct TCase {
    int ReserveTransports, ReserveInfantry, ReserveArmor;
    bool Allowed;
  };
  // Only what stays behind counts, not the transport that sails. The row {1, 1, 1} leaves 1 + 2 =
  // 3 places needed on a ship with two and is refused; {2, 1, 1} needs the same three out of four
  // and passes.
  const TCase cases[] = {
      {1, 2, 0, true}, {1, 3, 0, false}, {1, 0, 1, true}, {1, 1, 1, false}, {2, 1, 1, true}, {0, 1, 0, false},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Put("sENG", nUSA, utTransport, 1);  // the one that sails
    Put("sENG", nUSA, utTransport, c.ReserveTransports, true);
    Put("sENG", nUSA, utInfantry, c.ReserveInfantry, true);
    Put("sENG", nUSA, utArmor, c.ReserveArmor, true);
    EXPECT_EQ(MoveAllowed(Game, Z("sENG"), Z("sC")), c.Allowed)
        << c.ReserveTransports << " transports stay with " << c.ReserveInfantry << " infantry and " << c.ReserveArmor
        << " armor";
  }
}

TEST_F(Movement, ActiveTransportsCarryNoMoreThanTheyAndTheTargetHold) {
  struct TCase {
    int Infantry, TargetTransports;
    bool Allowed;
  };
  // The limit is two places for each sailing transport plus two for each one waiting in the
  // target. With one of either kind that makes four, so four infantry may go and five may not;
  // with none waiting, the third infantry is already too many.
  const TCase cases[] = {{2, 0, true}, {3, 0, false}, {3, 1, true}, {4, 1, true}, {5, 1, false}};
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Put("sENG", nUSA, utTransport, 1);
    Put("sENG", nUSA, utInfantry, c.Infantry);
    // The waiting transport stands in reserve, so room in the target counts even on ships that are
    // not part of the active stack.
    Put("sC", nUSA, utTransport, c.TargetTransports, true);
    EXPECT_EQ(MoveAllowed(Game, Z("sENG"), Z("sC")), c.Allowed)
        << c.Infantry << " infantry, " << c.TargetTransports << " transports waiting";
  }
}

TEST_F(Movement, NeutralLandRefusedToNationsThatMayNotAttackNeutrals) {
  Put("FRA", nUSA, utInfantry, 1);
  EXPECT_FALSE(MoveAllowed(Game, Z("FRA"), Z("SPA")));
  // The assertion has to stop the test here if no message came, because the next lines read the
  // first element of the list.
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, Message(TMsg::NoNeutralAttacks));
  EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
}

TEST_F(Movement, NeutralRefusalIsSilentInQuietMode) {
  // A nation played by the computer is what makes the game quiet here. The move stays forbidden;
  // only the warning is left out.
  Game.State.Nations[nUSA].Computer = true;
  Put("FRA", nUSA, utInfantry, 1);
  EXPECT_FALSE(MoveAllowed(Game, Z("FRA"), Z("SPA")));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(Movement, AirUnitsAloneMayEnterNeutralZones) {
  Put("FRA", nUSA, utFighter, 2);
  // The same move with infantry is refused to this nation, so it is the make-up of the stack that
  // opens the neutral zone, and no warning is shown either.
  EXPECT_TRUE(MoveAllowed(Game, Z("FRA"), Z("SPA")));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(Movement, AxisNationsMayAttackNeutrals) {
  // The turn must pass to Germany first, since the rule depends on the nation whose turn it is.
  // The zones and the infantry are the same as in the refused American move.
  StartTurn(nNaziGermany);
  Put("FRA", nNaziGermany, utInfantry, 1);
  EXPECT_TRUE(MoveAllowed(Game, Z("FRA"), Z("SPA")));
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(Movement, NeutralMessageShownEvenWhenShipsAlreadyRefuse) {
  // Troops aboard ships at sea clicking a neutral coast: the ships refuse first, and the
  // person still learns about the neutral power.
  Put("sSPA", nUSA, utTransport, 1);
  Put("sSPA", nUSA, utInfantry, 2);
  EXPECT_FALSE(MoveAllowed(Game, Z("sSPA"), Z("SPA")));
  // Exactly one message is expected: two reasons forbid the move, but the person is told only
  // about the neutral power.
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, Message(TMsg::NoNeutralAttacks));
}

// ---- WouldFight -------------------------------------------------------------------

TEST_F(Movement, WhoFightsWhom) {
  // Fight is the answer of WouldFight, which leaves the mover's aircraft out of account;
  // FightWithAir is that of WouldFightWithAir, which counts them. The two differ only for the
  // fighter against an enemy: false without air, true with it.
  struct TCase {
    TUnitType Mover;
    TNation Defender;
    TUnitType Defending;
    bool Fight, FightWithAir;
  };
  const TCase cases[] = {
      {utInfantry, nNaziGermany, utInfantry, true, true},
      {utInfantry, nNaziGermany, utFighter, true, true},
      {utInfantry, nNaziGermany, utDestroyer, false, false},
      {utInfantry, nCanada, utInfantry, true, true},  // neutral units are enemies
      {utInfantry, nUK, utInfantry, false, false},    // an ally's units are not
      {utDestroyer, nNaziGermany, utSubmarine, true, true},
      {utDestroyer, nNaziGermany, utBomber, true, true},
      {utDestroyer, nNaziGermany, utInfantry, false, false},
      {utFighter, nNaziGermany, utInfantry, false, true},
      {utFighter, nNaziGermany, utSubmarine, false, true},
      {utFighter, nUK, utSubmarine, false, false},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    // Both stacks stand in sea zones, even for infantry against infantry, so the answers in the
    // table come from the unit types and the two nations and not from the kind of zone.
    Put("sENG", nUSA, c.Mover, 1);
    Put("sC", c.Defender, c.Defending, 1);
    EXPECT_EQ(WouldFight(Game, Z("sENG"), Z("sC")), c.Fight)
        << int(c.Mover) << " against " << int(c.Defender) << "/" << int(c.Defending);
    EXPECT_EQ(WouldFightWithAir(Game, Z("sENG"), Z("sC")), c.FightWithAir)
        << int(c.Mover) << " against " << int(c.Defender) << "/" << int(c.Defending);
  }
}

TEST_F(Movement, FreeForAllMakesAlliesFight) {
  // The table above expects no fight between American and British infantry; the switch alone turns
  // that answer round.
  Game.State.FreeForAll = true;
  Put("ENG", nUSA, utInfantry, 1);
  Put("FRA", nUK, utInfantry, 1);
  EXPECT_TRUE(WouldFight(Game, Z("ENG"), Z("FRA")));
}

// ---- MoveStack --------------------------------------------------------------------

TEST_F(Movement, StackMovesAndMergesMovesUsed) {
  Put("EUSA", nUSA, utArmor, 2);
  Z("EUSA").ActiveMovesUsed[utArmor] = 1;
  Put("WUSA", nUSA, utArmor, 1);
  Put("WUSA", nUSA, utInfantry, 1);
  const double cost = MoveStack(Game, Z("EUSA"), Z("WUSA"));
  // Only the two armor that moved are paid for, at 4 each: 2 * 4 / 100 = 0.08. The one already
  // waiting in the target adds nothing.
  EXPECT_DOUBLE_EQ(cost, 2 * 4 / 100.0);
  EXPECT_EQ(Z("EUSA").ActiveUnits[utArmor], 0);
  EXPECT_EQ(Z("EUSA").UnitCounts[nUSA][utArmor], 0);
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 3);
  EXPECT_EQ(Z("WUSA").UnitCounts[nUSA][utArmor], 3);
  EXPECT_EQ(Z("WUSA").ActiveMovesUsed[utArmor], 2);  // the larger of 0 and 1 + 1
  // No infantry came along, so the infantry waiting in the target keeps its 0; the merge touches
  // only the types that arrive.
  EXPECT_EQ(Z("WUSA").ActiveMovesUsed[utInfantry], 0);
}

TEST_F(Movement, ArrivingTypeTakesTheMovesUsedOfTheStackThatCame) {
  Put("EUSA", nUSA, utArmor, 1);
  Put("WUSA", nUSA, utArmor, 2, true);
  Z("WUSA").ActiveMovesUsed[utArmor] = 2;  // stale value of an empty active stack
  MoveStack(Game, Z("EUSA"), Z("WUSA"));
  // The arrivals had used 0 moves and spend 1. Taking the larger of 2 and 1 here, as for a stack
  // that has active units, would rob the newcomer of a move because of a number that belongs to
  // nobody.
  EXPECT_EQ(Z("WUSA").ActiveMovesUsed[utArmor], 1);
}

TEST_F(Movement, ThreeInfantryOneTransportTwoBoard) {
  Put("ENG", nUSA, utInfantry, 3);
  Put("sENG", nUSA, utTransport, 1);
  MoveStack(Game, Z("ENG"), Z("sENG"));
  EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sENG").UnitCounts[nUSA][utInfantry], 2);
  // Going aboard costs the infantry a move of its own, unlike being carried from one sea zone to
  // the next.
  EXPECT_EQ(Z("sENG").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 1);
  EXPECT_EQ(Z("ENG").UnitCounts[nUSA][utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 0);  // the one left behind may still move
  EXPECT_EQ(TransportSpace(Game.State, Z("sENG")), 0);
}

TEST_F(Movement, BoardingByTypeAndSpace) {
  struct TCase {
    int Transports, InfantryAboard, Infantry, Armor;
    int InfantryBoard, ArmorBoard;
  };
  // Infantry boards before armor and whoever does not fit stays ashore. In the third row four
  // places take one infantry, then one armor; the single place left is too small for the second
  // armor.
  const TCase cases[] = {
      {1, 0, 0, 2, 0, 1},  // one armor fills a transport
      {1, 1, 0, 1, 0, 0},  // one place left: no armor fits
      {2, 0, 1, 2, 1, 1},  // infantry first, then one armor in the three places left
      {3, 0, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    StartTurn(nUSA);
    Put("ENG", nUSA, utInfantry, c.Infantry);
    Put("ENG", nUSA, utArmor, c.Armor);
    // Ships and earlier passengers are put in reserve, so the active stack at sea afterwards holds
    // just the troops that boarded in this case.
    Put("sENG", nUSA, utTransport, c.Transports, true);
    Put("sENG", nUSA, utInfantry, c.InfantryAboard, true);
    MoveStack(Game, Z("ENG"), Z("sENG"));
    EXPECT_EQ(Z("sENG").ActiveUnits[utInfantry], c.InfantryBoard) << c.Transports;
    EXPECT_EQ(Z("sENG").ActiveUnits[utArmor], c.ArmorBoard) << c.Transports;
    EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], c.Infantry - c.InfantryBoard);
    EXPECT_EQ(Z("ENG").ActiveUnits[utArmor], c.Armor - c.ArmorBoard);
    // Negative space would mean troops at sea without a ship, so this must hold however the places
    // are shared out.
    EXPECT_GE(TransportSpace(Game.State, Z("sENG")), 0);
  }
}

TEST_F(Movement, TroopsCarriedByShipsSpendNoMoves) {
  Put("sENG", nUSA, utTransport, 1);
  Put("sENG", nUSA, utInfantry, 2);
  MoveStack(Game, Z("sENG"), Z("sC"));
  EXPECT_EQ(Z("sC").ActiveUnits[utTransport], 1);
  EXPECT_EQ(Z("sC").ActiveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sC").ActiveMovesUsed[utTransport], 1);
  // The ship pays for the voyage with its own move, and the passengers still have theirs
  // afterwards.
  EXPECT_EQ(Z("sC").ActiveMovesUsed[utInfantry], 0);
}

TEST_F(Movement, ComputerUnitsArriveInReserve) {
  Game.State.Nations[nUSA].Computer = true;
  Put("EUSA", nUSA, utArmor, 2);
  Z("EUSA").ActiveMovesUsed[utArmor] = 1;
  Put("WUSA", nUSA, utArmor, 1);        // active, untouched
  Put("WUSA", nUSA, utArmor, 1, true);  // reserve with no moves used
  Put("EUSA", nUSA, utFighter, 1);
  MoveStack(Game, Z("EUSA"), Z("WUSA"));
  EXPECT_EQ(Z("WUSA").ActiveUnits[utArmor], 1);
  EXPECT_EQ(Z("WUSA").ReserveUnits[utArmor], 3);
  // The merge works as for active stacks, but on the reserve: the arrivals have used 1 + 1 = 2,
  // the waiting armor 0, and the larger value stands for all three. The active armor is left
  // alone.
  EXPECT_EQ(Z("WUSA").ReserveMovesUsed[utArmor], 2);
  EXPECT_EQ(Z("WUSA").ReserveUnits[utFighter], 1);
  // There was no fighter in the target before, so the reserve takes the newcomer's own value, 0 +
  // 1.
  EXPECT_EQ(Z("WUSA").ReserveMovesUsed[utFighter], 1);
  EXPECT_EQ(Z("WUSA").UnitCounts[nUSA][utArmor], 4);
  EXPECT_TRUE(View.Sounds.empty());
}

TEST_F(Movement, ComputerTroopsBoardOnlyWhatTheTransportsHold) {
  // Units beyond the transports' room would stand at sea with no ship under them.
  Game.State.Nations[nUSA].Computer = true;
  Put("ENG", nUSA, utInfantry, 3);
  Put("sENG", nUSA, utTransport, 1, true);
  MoveStack(Game, Z("ENG"), Z("sENG"));
  EXPECT_EQ(Z("sENG").ReserveUnits[utInfantry], 2);
  EXPECT_EQ(Z("sENG").ReserveMovesUsed[utInfantry], 1);
  // The infantry without a place is not shifted to reserve at home; it stays in the active stack
  // it came from, with no move spent.
  EXPECT_EQ(Z("ENG").ActiveUnits[utInfantry], 1);
  EXPECT_EQ(Z("ENG").ActiveMovesUsed[utInfantry], 0);
  EXPECT_EQ(TransportSpace(Game.State, Z("sENG")), 0);
}

// Holder owns the zone before the move, Original owned it at first, and NewHolder is expected to
// own it afterwards. Conquest says whether the effects of a capture, factories and sound, are
// expected; it is a field of its own because a zone that stays with an ally has none.
struct TCaptureCase {
  const char* Name;
  bool FreeForAll;
  TNation Mover;
  TNation Holder;
  TNation Original;
  TNation NewHolder;
  bool Conquest;
};

TEST_F(Movement, LiberationAndCapture) {
  // A zone taken from an enemy goes back to its original nation if that is an ally of the mover,
  // otherwise to the mover. So France gets its zone back from American troops, but in
  // Free-For-All, where there are no allies, the same zone goes to the USA.
  const TCaptureCase cases[] = {
      {"US troops free a French zone held by Germany", false, nUSA, nNaziGermany, nFrance, nFrance, true},
      {"US troops take a German zone", false, nUSA, nNaziGermany, nNaziGermany, nUSA, true},
      {"US troops take back their own zone", false, nUSA, nJapanOld, nUSA, nUSA, true},
      {"a British zone stays British", false, nUSA, nUK, nUK, nUK, false},
      {"Germany takes a neutral zone", false, nNaziGermany, nCanada, nCanada, nNaziGermany, true},
      {"every nation for itself", true, nUSA, nNaziGermany, nFrance, nUSA, true},
  };
  for (const auto& c : cases) {
    // The sound is counted for each case, so waves recorded in the case before must not be left in
    // the list.
    View.Sounds.clear();
    StartTurn(c.Mover);
    Game.State.FreeForAll = c.FreeForAll;
    TVexorTile& target = L("ITLY");
    target.Nation = c.Holder;
    target.NationOriginal = c.Original;
    // Five factories with one used make the effect visible: a conquest marks all five as used,
    // while a move into an ally's zone leaves the count at 1.
    target.Factories = 5;
    target.FactoriesUsed = 1;
    Put("GER", c.Mover, utInfantry, 1);
    MoveStack(Game, Z("GER"), target);
    EXPECT_EQ(target.Nation, c.NewHolder) << c.Name;
    EXPECT_EQ(target.FactoriesUsed, c.Conquest ? 5 : 1) << c.Name;
    EXPECT_EQ(View.CountSound("CONQUER.WAV"), c.Conquest ? 1 : 0) << c.Name;
  }
}

TEST_F(Movement, ConquestSoundAlsoForTheComputer) {
  Game.State.Nations[nUSA].Computer = true;
  L("ITLY").Nation = nItaly;
  Put("GER", nUSA, utArmor, 1);
  MoveStack(Game, Z("GER"), Z("ITLY"));
  EXPECT_EQ(L("ITLY").Nation, nUSA);
  // Ordinary moves of the computer are silent, as the test of its arrivals in reserve shows; a
  // conquest is the exception.
  EXPECT_EQ(View.CountSound("CONQUER.WAV"), 1);
}

TEST_F(Movement, AircraftAloneCaptureNothing) {
  L("ITLY").Nation = nItaly;
  Put("GER", nUSA, utBomber, 1);
  MoveStack(Game, Z("GER"), Z("ITLY"));
  EXPECT_EQ(L("ITLY").Nation, nItaly);
  // The bomber does arrive, so the unchanged holder is not simply the result of a move that
  // failed.
  EXPECT_EQ(Z("ITLY").ActiveUnits[utBomber], 1);
}

TEST_F(Movement, TurnFlagsTravelWithTheirUnits) {
  struct TCase {
    // The flag belongs to a unit class in a zone. OneMoves and OneStays say whether a unit of that
    // class leaves or remains, TargetHasOne whether one already waits there; the last two fields
    // are the flags expected after the move.
    bool SourceFlag, OneMoves, OneStays, TargetFlag, TargetHasOne;
    bool SourceAfter, TargetAfter;
  };
  const TCase cases[] = {
      {true, true, false, false, false, true, true},     // the units that used it carry it
      {true, false, false, false, false, false, false},  // nothing that used it is left
      {true, false, true, false, false, true, false},    // those that stay keep it
      {true, true, true, false, false, true, true},
      {false, true, false, true, true, false, true},    // the target's own keep theirs
      {false, true, false, true, false, false, false},  // a flag without its units is gone
  };
  for (const auto& c : cases) {
    // Bombers with BombedThisTurn and battleships with BombardedThisTurn follow the same table,
    // the first between land zones, the second between sea zones.
    for (const TUnitType type : {utBomber, utBattleship}) {
      StartTurn(nUSA);
      const std::string from = type == utBomber ? "EUSA" : "sENG";
      const std::string to = type == utBomber ? "WUSA" : "sC";
      // A mover of the same class that never carries the flag.
      const TUnitType other = type == utBomber ? utFighter : utDestroyer;
      // Something moves in each case. Where the flagged class does not, a fighter or destroyer
      // goes instead, to show that its arrival neither brings a flag nor keeps alive one that has
      // lost its units.
      Put(from, nUSA, c.OneMoves ? type : other, 1);
      if (c.OneStays) Put(from, nUSA, type, 1, true);
      if (c.TargetHasOne) Put(to, nUSA, type, 1, true);
      // These are references into the zones, so the checks after MoveStack read what the move left
      // there; plain copies would still hold the values set before it.
      bool& sourceFlag = type == utBomber ? Z(from).BombedThisTurn : Z(from).BombardedThisTurn;
      bool& targetFlag = type == utBomber ? Z(to).BombedThisTurn : Z(to).BombardedThisTurn;
      sourceFlag = c.SourceFlag;
      targetFlag = c.TargetFlag;
      MoveStack(Game, Z(from), Z(to));
      EXPECT_EQ(sourceFlag, c.SourceAfter) << "type " << int(type);
      EXPECT_EQ(targetFlag, c.TargetAfter) << "type " << int(type);
    }
  }
}

TEST_F(Movement, CostIsCountTimesUnitCostOverHundred) {
  StartTurn(nNaziGermany);  // German fighters cost 5
  Put("GER", nNaziGermany, utFighter, 3);
  Put("GER", nNaziGermany, utBomber, 1);
  // Three fighters at Germany's price of 5 and one bomber at 10 make 25, so the cost is 0.25. The
  // German turn matters because the price depends on the nation.
  EXPECT_DOUBLE_EQ(MoveStack(Game, Z("GER"), Z("ITLY")), (3 * 5 + 10) / 100.0);
}

// ---- CommitDefender ---------------------------------------------------------------

TEST_F(Movement, DefenderCommitsFully) {
  Game.State.Nations[nUSSR].Commitment = 60;
  // The zone's holder is the one who commits. No Soviet unit needs to stand there, and Commitment
  // goes to 100 at once, not up by a step.
  L("ITLY").Nation = nUSSR;
  CommitDefender(Game, Z("ITLY"));
  EXPECT_EQ(Game.State.Nations[nUSSR].Commitment, 100);
}

TEST_F(Movement, NeutralAndSeaZonesCommitNobody) {
  // A full copy of the nations, so that a change to any of them would show, whichever nation it
  // hit.
  const auto before = Game.State.Nations;
  CommitDefender(Game, Z("SPA"));
  CommitDefender(Game, Z("sENG"));
  EXPECT_EQ(Game.State.Nations, before);
}

// ---- ReserveAllIn -----------------------------------------------------------------

TEST_F(Movement, ReserveAllInMergesMovesUsed) {
  Put("WUSA", nUSA, utArmor, 2);
  Put("WUSA", nUSA, utArmor, 1, true);
  Put("WUSA", nUSA, utInfantry, 1);
  Z("WUSA").ActiveMovesUsed[utArmor] = 2;
  Z("WUSA").ReserveMovesUsed[utArmor] = 1;
  Z("WUSA").ActiveMovesUsed[utInfantry] = 1;
  ReserveAllIn(Z("WUSA"));
  EXPECT_EQ(Z("WUSA").ActiveUnits, TUnitArray{});
  // The two active armor join the one in reserve, and the larger of 2 and 1 moves used holds for
  // all three. Infantry had no reserve stack, so its own value of 1 is carried over.
  EXPECT_EQ(Z("WUSA").ReserveUnits[utArmor], 3);
  EXPECT_EQ(Z("WUSA").ReserveMovesUsed[utArmor], 2);
  EXPECT_EQ(Z("WUSA").ReserveUnits[utInfantry], 1);
  EXPECT_EQ(Z("WUSA").ReserveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("WUSA").UnitCounts[nUSA][utArmor], 3);
}

// ---- the bounded assault from the sea ----------------------------------------------

class MovementAssault : public TMoveFixture {
 protected:
  // The base set-up has to come first, since the units and the zone's holder are placed on the
  // board it prepares. The 500 defenders fall in three rounds at 200 a round, but outlast the
  // round limit at 1 a round.
  void SetUp() override {
    TMoveFixture::SetUp();
    Put("sENG", nUSA, utInfantry, 5);
    Put("FRA", nNaziGermany, utInfantry, 500);
    L("FRA").Nation = nNaziGermany;
  }
  // Counted by the round functions themselves, so a test can tell how many rounds were really
  // fought apart from the cost that FightAssault returns.
  int Rounds = 0;
  // A round that destroys the given number of defenders and costs 1.
  TRoundFunction Killing(int perRound) {
    // The number is captured by value because the returned function outlives this call; the
    // fixture is captured by pointer, so the function must not be used after the test ends.
    return [this, perRound](TGame&, TVexorTileBase&, TVexorTileBase& target) {
      ++Rounds;
      auto& defenders = target.UnitCounts[nNaziGermany][utInfantry];
      // The difference is formed as an int and stopped at 0 before it is narrowed: with 100 left
      // and 200 to destroy, -100 becomes 0. A negative count would not be an empty defence.
      defenders = static_cast<int16_t>(std::max(0, defenders - perRound));
      return 1.0;
    };
  }
};

TEST_F(MovementAssault, EndsWhenTheDefendersAreGone) {
  // The defenders go from 500 to 300, 100 and 0, and at a cost of 1 a round the sum returned is 3.
  EXPECT_DOUBLE_EQ(FightAssault(Game, Z("sENG"), Z("FRA"), Killing(200)), 3.0);
  EXPECT_EQ(Rounds, 3);
}

TEST_F(MovementAssault, GoesOnAfterRoundsThatDestroyNothing) {
  const TRoundFunction killing = Killing(200);
  int misses = 0;
  const auto missingFirst = [&](TGame& game, TVexorTileBase& source, TVexorTileBase& target) {
    // The comma expression counts the miss and the round and then yields 1.0, so that both return
    // statements give a double, as the deduced return type requires.
    if (misses < 5) return ++misses, ++Rounds, 1.0;
    return killing(game, source, target);
  };
  // Five misses and three rounds that destroy make eight, so a round without losses on either side
  // does not end the assault.
  EXPECT_DOUBLE_EQ(FightAssault(Game, Z("sENG"), Z("FRA"), missingFirst), 8.0);
  EXPECT_EQ(Rounds, 8);
  EXPECT_EQ(Z("FRA").UnitCounts[nNaziGermany][utInfantry], 0);
}

TEST_F(MovementAssault, NoRoundWhereNoShooterHasATarget) {
  // German troops aboard their transport ashore can neither fire nor be hit; the
  // transport has nothing at sea or in the air to fire at.
  Z("FRA").UnitCounts[nNaziGermany][utTransport] = 1;
  EXPECT_DOUBLE_EQ(FightAssault(Game, Z("sENG"), Z("FRA"), Killing(200)), 0.0);
  // The round function would have counted itself on its first call, so zero shows that the test
  // for a target comes before the first round, not after it.
  EXPECT_EQ(Rounds, 0);
}

TEST_F(MovementAssault, EndsAfterAHundredRounds) {
  EXPECT_DOUBLE_EQ(FightAssault(Game, Z("sENG"), Z("FRA"), Killing(1)), 100.0);
  EXPECT_EQ(Rounds, MaxAssaultRounds);
  // One defender falls in each of the 100 rounds, which leaves 400: the limit ends the assault
  // while both sides still have units.
  EXPECT_EQ(Z("FRA").UnitCounts[nNaziGermany][utInfantry], 400);
}

TEST_F(MovementAssault, AttackerLossesCountAsProgress) {
  int rounds = 0;
  // The set-up gave the attacker five infantry. The active stack and the nation's total are
  // lowered together, because the two must agree.
  Z("sENG").ActiveUnits[utInfantry] = 3;
  Z("sENG").UnitCounts[nUSA][utInfantry] = 3;
  auto losing = [&rounds](TGame& game, TVexorTileBase& source, TVexorTileBase&) {
    ++rounds;
    --source.ActiveUnits[utInfantry];
    --source.UnitCounts[game.State.CurrentNation][utInfantry];
    return 0.5;
  };
  // One attacker is lost in each round, so after three rounds nobody is left to attack, and 3 *
  // 0.5 = 1.5 is the cost. The defenders are never touched, so it is the attacker's end that stops
  // the assault.
  EXPECT_DOUBLE_EQ(FightAssault(Game, Z("sENG"), Z("FRA"), losing), 1.5);
  EXPECT_EQ(rounds, 3);
}

}  // namespace
}  // namespace vexor::test
