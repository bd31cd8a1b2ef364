// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn driver: switching stacks between active and reserve, the log, the
// treasury, the passes and phases, and a whole turn.
#include <gtest/gtest.h>

#include <stdexcept>

#include "computer/ComputerFixture.h"
#include "model/TileQueries.h"
#include "model/UnitTable.h"

namespace vexor::test {
namespace {

// Checks the computer player's turn from its smallest steps up to a complete PlayTurn, on a board
// that starts without units and with Germany to move. The tests place units, run one step of the
// turn and read back the active and reserve stacks, the moves used, the plans, the treasury and
// the log. The order of calls matters: units are selected into the active stacks first, a pass
// then moves active units, and a phase repeats selection and passes. The Busy flag and the Log
// sink are shared with code called during the turn, so re-entry is tested through both.
class Driver : public TComputerFixture {};

// Records what the computer sends to its log sink, so a test can compare it with the computer's
// own LogLines and count the calls that keep the window alive.
class TRecordedLog : public TComputerLog {
 public:
  void LogLine(const std::string& line) override { Lines.push_back(line); }
  void KeepResponsive() override { ++Breaths; }
  std::vector<std::string> Lines;
  int Breaths = 0;
};

// A type has one moves-used number per stack, so merging two stacks keeps the larger: 2 units that
// used 0 joined by 3 that used 1 become 5 that used 1. Taking the smaller would hand moves back to
// units that had spent them.
TEST_F(Driver, ActivatingAndReservingMergeTheMovesUsed) {
  // The first four numbers are the stacks before the call and the Expect fields the stacks after
  // it. The emptied stack keeps its old moves-used number, which is why 3 reserves that used 1
  // leave 0 units with 1 still standing.
  struct TCase {
    const char* Name;
    int Active, ActiveUsed, Reserve, ReserveUsed;
    bool Activate;
    int ExpectActive, ExpectActiveUsed, ExpectReserve, ExpectReserveUsed;
  };
  const TCase cases[] = {
      {"activate into an empty active stack: its moves", 0, 0, 3, 1, true, 3, 1, 0, 1},
      {"activate: the larger moves-used stays", 2, 0, 3, 1, true, 5, 1, 0, 1},
      {"activate: the active stack had used more", 2, 2, 3, 1, true, 5, 2, 0, 1},
      {"activate nothing: unchanged", 2, 1, 0, 0, true, 2, 1, 0, 0},
      {"reserve into an empty reserve: its moves", 3, 1, 0, 0, false, 0, 1, 3, 1},
      {"reserve: the larger moves-used stays", 3, 2, 1, 1, false, 0, 2, 4, 2},
      {"reserve: the reserve had used more", 3, 0, 1, 2, false, 0, 0, 4, 2},
      {"reserve nothing: unchanged", 0, 0, 2, 1, false, 0, 0, 2, 1},
  };
  TVexorTileBase& zone = Z("GER");
  for (const TCase& c : cases) {
    // All four values are written for each case, so no case depends on what the one before it left
    // behind.
    zone.ActiveUnits[utArmor] = static_cast<int16_t>(c.Active);
    zone.ActiveMovesUsed[utArmor] = static_cast<int16_t>(c.ActiveUsed);
    zone.ReserveUnits[utArmor] = static_cast<int16_t>(c.Reserve);
    zone.ReserveMovesUsed[utArmor] = static_cast<int16_t>(c.ReserveUsed);
    if (c.Activate)
      Computer.ActivateType(P("GER"), utArmor);
    else
      Computer.ReserveType(P("GER"), utArmor);
    EXPECT_EQ(zone.ActiveUnits[utArmor], c.ExpectActive) << c.Name;
    EXPECT_EQ(zone.ActiveMovesUsed[utArmor], c.ExpectActiveUsed) << c.Name;
    EXPECT_EQ(zone.ReserveUnits[utArmor], c.ExpectReserve) << c.Name;
    EXPECT_EQ(zone.ReserveMovesUsed[utArmor], c.ExpectReserveUsed) << c.Name;
  }
}

// Hold with Keep makes activation partial. Of 3 infantry in reserve 2 are kept, so 1 joins the 2
// active ones and makes 3, and the moves-used becomes the larger of 0 and 1.
TEST_F(Driver, AHeldGarrisonStaysInReserveAtEveryActivation) {
  Put("GER", nNaziGermany, utInfantry, 2);
  Put("GER", nNaziGermany, utInfantry, 3, true);
  Z("GER").ReserveMovesUsed[utInfantry] = 1;
  TZonePlan& plan = Computer.Plans[P("GER")];
  plan.Hold = true;
  plan.Keep[utInfantry] = 2;
  Computer.ActivateType(P("GER"), utInfantry);
  EXPECT_EQ(Z("GER").ActiveUnits[utInfantry], 3);
  EXPECT_EQ(Z("GER").ReserveUnits[utInfantry], 2);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("GER").ReserveMovesUsed[utInfantry], 1);
  // Losses leave fewer than the garrison: all that is left stays, and the garrison shrinks.
  Z("GER").ActiveUnits[utInfantry] = 0;
  // The count is lowered together with the stacks, so active plus reserve still equals it: 0 + 1 =
  // 1.
  Z("GER").UnitCounts[nNaziGermany][utInfantry] = 1;
  Z("GER").ReserveUnits[utInfantry] = 1;
  Computer.ActivateType(P("GER"), utInfantry);
  EXPECT_EQ(Z("GER").ActiveUnits[utInfantry], 0);
  EXPECT_EQ(Z("GER").ReserveUnits[utInfantry], 1);
  EXPECT_EQ(plan.Keep[utInfantry], 1);
}

// Each selection replaces the one before: classes outside the mask go back to reserve. Infantry in
// a sea zone is the exception and becomes active even under an air and sea mask.
TEST_F(Driver, SelectClassesActivatesTheMaskAndTheTroopsAboardShips) {
  Put("GER", nNaziGermany, utInfantry, 2);
  Put("GER", nNaziGermany, utFighter, 1);
  Put("sSCA", nNaziGermany, utInfantry, 2, true);
  Put("sSCA", nNaziGermany, utTransport, 1, true);
  Put("sSCA", nNaziGermany, utFighter, 1);
  Computer.SelectClasses(cmAir | cmSea);
  EXPECT_EQ(Z("GER").ActiveUnits, (TUnitArray{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Z("GER").ReserveUnits, (TUnitArray{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Z("sSCA").ActiveUnits, (TUnitArray{2, 0, 1, 0, 1, 0, 0, 0, 0}));
  Computer.SelectClasses(cmLand);
  EXPECT_EQ(Z("GER").ActiveUnits, (TUnitArray{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Z("sSCA").ActiveUnits, (TUnitArray{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Z("sSCA").ReserveUnits, (TUnitArray{0, 0, 1, 0, 1, 0, 0, 0, 0}));
  // PrepareStack follows its mask strictly for one zone: with cmSea the infantry aboard goes to
  // reserve and only the transport stays active.
  Computer.PrepareStack(P("sSCA"), cmSea);
  EXPECT_EQ(Z("sSCA").ActiveUnits, (TUnitArray{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Z("sSCA").ReserveUnits, (TUnitArray{2, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Driver, MarkDoneUsesUpTheMovesOfTheActiveClasses) {
  Put("GER", nNaziGermany, utInfantry, 2);
  Put("GER", nNaziGermany, utBomber, 1);
  Put("GER", nNaziGermany, utArmor, 1, true);
  Computer.MarkDone(Z("GER"), cmLand);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utBomber], 0);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utArmor], 0);  // not active
  // The bomber has used nothing yet, but the answer is already 0: one exhausted active type is
  // enough to hold back the whole stack.
  EXPECT_EQ(ActiveMovesLeft(Game.State, Z("GER")), 0);
  Computer.MarkDone(Z("GER"), cmAir);
  EXPECT_EQ(Z("GER").ActiveMovesUsed[utBomber], UnitMovement(Game.State, utBomber));
}

// Only a line equal to the one just before it is dropped, so four calls leave three lines and the
// attack on France may appear again after the conquest. The sink must get the same lines as
// LogLines.
TEST_F(Driver, TheLogNeverRepeatsALineBackToBack) {
  TRecordedLog log;
  Computer.Log = &log;
  for (const char* line : {"German forces attack France!", "German forces attack France!",
                           "German forces have conquered France!", "German forces attack France!"})
    Computer.AddLog(line);
  const std::vector<std::string> expected = {"German forces attack France!", "German forces have conquered France!",
                                             "German forces attack France!"};
  EXPECT_EQ(Computer.LogLines, expected);
  EXPECT_EQ(log.Lines, expected);
}

// However long a pass takes on a crafted board, the window gets its events between passes.
TEST_F(Driver, EveryPassOfATurnLetsTheWindowBreathe) {
  Put("GER", nNaziGermany, utInfantry, 5);
  TRecordedLog log;
  Computer.Log = &log;
  Computer.RunComputerTurn();
  Computer.Log = nullptr;
  EXPECT_GE(log.Breaths, 3);  // one at least after each of the three phases' passes
}

// SpendResources neither refuses nor stops at zero: 0.5 less 2.0 gives -1.5. The test for enough
// resources is made before a pass, not here.
TEST_F(Driver, SpendingMayTakeTheTreasuryBelowZero) {
  Game.Current().Resources = 1.5;
  Computer.SpendResources(1.0);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 0.5);
  Computer.SpendResources(2.0);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, -1.5);
}

// Germany's armor in the Baltics: the best target is empty Poland next door, which comes
// later in zone order than the Baltics.
class DriverPass : public Driver {
 protected:
  void SetUp() override {
    // The base set-up empties the board, so the armor has to be placed after it.
    Driver::SetUp();
    Put("BALT", nNaziGermany, utArmor, 1);
  }
};

// Poland comes after the Baltics in zone order, so armor arriving there as active would be reached
// again in the same pass. Arriving in reserve holds it until the next activation, with its one
// used move carried along.
TEST_F(DriverPass, UnitsMovedInAPassArriveInReserveAndMoveAgainOnlyInTheNextPass) {
  Computer.SelectClasses(cmLand | cmAir);
  Computer.OperationsPass(cmLand | cmAir);
  EXPECT_TRUE(Computer.Progress);
  EXPECT_EQ(Z("BALT").UnitCounts[nNaziGermany][utArmor], 0);
  EXPECT_EQ(Z("POL").UnitCounts[nNaziGermany][utArmor], 1);
  EXPECT_EQ(Z("POL").ReserveUnits[utArmor], 1);
  EXPECT_EQ(Z("POL").ActiveUnits[utArmor], 0);
  EXPECT_EQ(Z("POL").AsLand()->Nation, nNaziGermany);
  EXPECT_EQ(Z("POL").ReserveMovesUsed[utArmor], 1);
  // The whole phase moves it once more: it has two moves.
  Computer.OperationsPhase(cmLand | cmAir);
  // Where the second move ends is left open, so the whole map is searched. A total of 1 shows that
  // the armor was neither lost nor doubled, and the larger moves-used is read because it may stand
  // in either stack.
  int armor = 0, used = 0;
  for (int i = 0; i < Game.World.Count(); ++i) {
    const TVexorTileBase& z = Game.World.Tile(i);
    armor += z.UnitCounts[nNaziGermany][utArmor];
    if (z.UnitCounts[nNaziGermany][utArmor] > 0)
      used = std::max(z.ActiveMovesUsed[utArmor], z.ReserveMovesUsed[utArmor]);
  }
  EXPECT_EQ(armor, 1);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(Z("POL").UnitCounts[nNaziGermany][utArmor], 0);
}

TEST_F(DriverPass, APassWithLessThanOneResourceDoesNothing) {
  Game.Current().Resources = 0.99;
  Computer.SelectClasses(cmLand | cmAir);
  Computer.OperationsPass(cmLand | cmAir);
  EXPECT_FALSE(Computer.Progress);
  EXPECT_EQ(Z("BALT").ActiveUnits[utArmor], 1);
  EXPECT_EQ(Z("POL").AsLand()->Nation, nCanada);
  // Exactly 1.0 is enough. No new selection is needed, since the refused pass left the armor
  // active.
  Game.Current().Resources = 1.0;
  Computer.OperationsPass(cmLand | cmAir);
  EXPECT_EQ(Z("POL").AsLand()->Nation, nNaziGermany);
}

// Landing aircraft is not tied to the 1.0 that a pass needs and costs nothing, so it still happens
// at 0.5 and the treasury is unchanged.
TEST_F(DriverPass, ANationWithHalfAResourceNeitherMovesNorBuysButLandsItsAirUnits) {
  Game.Current().Resources = 0.5;
  Put("sSCA", nNaziGermany, utFighter, 2);  // off the German coast
  Computer.PlayTurn(Game, Game);
  EXPECT_EQ(Z("sSCA").UnitCounts[nNaziGermany][utFighter], 0);
  EXPECT_EQ(Z("GER").UnitCounts[nNaziGermany][utFighter], 2);  // the most valuable German airfield
  EXPECT_EQ(Z("BALT").UnitCounts[nNaziGermany][utArmor], 1);
  EXPECT_EQ(Z("POL").AsLand()->Nation, nCanada);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 0.5);  // infantry costs 2
  EXPECT_EQ(Z("GER").AsLand()->Factories, 20);
  EXPECT_TRUE(Computer.LogLines.empty());
}

// The board has no units, so no new plan is made and the values left afterwards show the reset
// alone.
TEST_F(Driver, OperationsPhasesClearTheLandingTargetsOfFleetsOnly) {
  TZonePlan& sea = Computer.Plans[P("sENG")];
  TZonePlan& land = Computer.Plans[P("GER")];
  sea.Target = &Z("ENG");
  sea.Staging = &Z("sENG");
  land.Target = &Z("ENG");
  land.Staging = &Z("sSCA");
  Computer.OperationsPhase(cmLand | cmAir);
  EXPECT_EQ(sea.Target, nullptr);
  EXPECT_EQ(sea.Staging, nullptr);
  EXPECT_EQ(land.Target, &Z("ENG"));
  EXPECT_EQ(land.Staging, &Z("sSCA"));
}

TEST_F(Driver, ANationWithoutUnitsOrFactoriesCompletesItsTurnSilently) {
  Game.World.ForEachLand([](TVexorTile& z) { z.Factories = 0; });
  Game.Current().Resources = 5.0;  // too little for a factory
  // Plans count from 1, as index 0 means no zone. Every field gets a value other than its cleared
  // one, so a field the turn failed to reset would show.
  for (int a = 1; a <= PlanCount; ++a) {
    Computer.Tag[a] = 1;
    Computer.Plans[a].Score = a;
    Computer.Plans[a].AwaitingTransport = true;
    Computer.Plans[a].Target = &Z("GER");
    Computer.Plans[a].Staging = &Z("sENG");
    Computer.Plans[a].Hold = true;
    Computer.Plans[a].Keep.fill(3);
  }
  Computer.LogLines = {"a line of the last turn"};
  Computer.PlayTurn(Game, Game);
  EXPECT_TRUE(Computer.LogLines.empty());
  EXPECT_FALSE(Computer.Busy);
  EXPECT_DOUBLE_EQ(Game.Current().Resources, 5.0);
  for (int a = 1; a <= PlanCount; ++a) {
    const TZonePlan& plan = Computer.Plans[a];
    EXPECT_EQ(Computer.Tag[a], 0);
    EXPECT_EQ(plan.Score, a);  // the score is not reset
    EXPECT_FALSE(plan.AwaitingTransport);
    EXPECT_EQ(plan.Target, nullptr);
    EXPECT_EQ(plan.Staging, nullptr);
    EXPECT_FALSE(plan.Hold);
    EXPECT_EQ(plan.Keep, (std::array<uint16_t, UnitTypeCount>{}));
  }
  EXPECT_TRUE(View.Messages.empty());
}

// Busy is set by hand to stand for a running turn. The refused call must return before it clears
// the log, and must leave Busy set, because the flag belongs to the turn that is still running.
TEST_F(Driver, ATurnThatIsAlreadyRunningIsNotStartedAgain) {
  Put("BALT", nNaziGermany, utArmor, 1);
  Computer.LogLines = {"still running"};
  Computer.Busy = true;
  Computer.PlayTurn(Game, Game);
  EXPECT_EQ(Z("BALT").ActiveUnits[utArmor], 1);
  EXPECT_EQ(Computer.LogLines, std::vector<std::string>{"still running"});
  EXPECT_TRUE(Computer.Busy);
}

// A timer event that arrives while the turn runs: here, from inside the log.
class TReenteringLog : public TComputerLog {
 public:
  TReenteringLog(TComputer& computer, TGame& game) : Computer(computer), Game(game) {}
  // Starts the turn again from within it. The inner call has to return without logging, or the two
  // would call each other without end. The size noted last is that of the log after its final
  // line.
  void LogLine(const std::string&) override {
    Computer.PlayTurn(Game, Game);
    LinesAfterReentry = Computer.LogLines.size();
  }
  TComputer& Computer;
  TGame& Game;
  size_t LinesAfterReentry = 0;
};

TEST_F(DriverPass, ASecondRunWhileTheTurnRunsDoesNothing) {
  TReenteringLog log(Computer, Game);
  Computer.Log = &log;
  Computer.PlayTurn(Game, Game);
  ASSERT_FALSE(Computer.LogLines.empty());
  // Poland is empty, so the first line is the conquest, with no attack line before it.
  EXPECT_EQ(Computer.LogLines[0], NationAdjective(nNaziGermany) + Message(TMsg::ForcesConquered) + "Poland!");
  EXPECT_EQ(log.LinesAfterReentry, Computer.LogLines.size());  // the log was not cleared
  EXPECT_EQ(Z("POL").AsLand()->Nation, nNaziGermany);
  EXPECT_FALSE(Computer.Busy);
}

// The computer is bound to the game it was built with. The refusal must leave Busy clear, or no
// later turn could start.
TEST_F(Driver, AnotherGamesTurnIsRefused) {
  THeadlessView view;
  TGame other(view, 1);
  EXPECT_THROW(Computer.PlayTurn(other, other), std::logic_error);
  EXPECT_FALSE(Computer.Busy);
}

TEST_F(Driver, AirUnitsWithNowhereToLandAreLostAtTheEndOfTheTurn) {
  // A German fighter over the south-east Pacific: no German airfield or carrier near.
  Put("sLP", nNaziGermany, utFighter, 2);
  Put("GER", nNaziGermany, utFighter, 1);
  Computer.PlayTurn(Game, Game);
  EXPECT_EQ(Z("sLP").UnitCounts[nNaziGermany][utFighter], 0);
  // The stacks are checked besides the count, since a loss has to be taken from both.
  EXPECT_EQ(Z("sLP").ActiveUnits[utFighter] + Z("sLP").ReserveUnits[utFighter], 0);
  EXPECT_TRUE(View.Messages.empty());  // the computer is never asked
  int fighters = 0;
  for (int i = 0; i < Game.World.Count(); ++i) fighters += Game.World.Tile(i).UnitCounts[nNaziGermany][utFighter];
  // A lower bound only, because the turn has resources to spend and the number of fighters may
  // grow.
  EXPECT_GE(fighters, 1);  // the one at home has somewhere to be
}

}  // namespace
}  // namespace vexor::test
