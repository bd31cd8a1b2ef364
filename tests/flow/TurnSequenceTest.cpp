// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "flow/Events.h"
#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/TurnSequence.h"
#include "model/Messages.h"
#include "model/TileQueries.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

using test::ClearAllUnits;
using test::Land;
using test::TRecordingView;
using test::TScratchFolder;
using test::Zone;

// Drives whole turns through a real TGame, from the first event to the last game turn, and through
// saved games. Ending a turn moves CurrentNation on at once but only marks the next start as
// pending; RunPendingTurnStart then does the event, the records and the production, so tests call
// the two in pairs. TurnStep runs from 1 for Germany to 7 for the USA, and the start after step 7
// opens a new game turn. The recording view supplies the answers and lists messages and dialogs in
// order, which lets a test check the sequence itself.
class TurnSequenceTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  TRecordingView View;
  TGame Game{View, 42};

  void SetUp() override { Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT"); }

  // Called before StartGame, which keeps these flags and already plays Germany's first turn by
  // them.
  void SetComputer(bool computer) {
    for (auto& n : Game.State.Nations) n.Computer = computer;
  }
};

TEST_F(TurnSequenceTest, FirstTurnIsGermanysInSpring1940WithTheEventBeforeProduction) {
  Game.StartGame(true, false);
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Game.State.TurnStep, 1);
  EXPECT_EQ(Game.State.Turn, 1);
  EXPECT_EQ(Game.State.CurrentEvent, evOpeningOfWar);
  EXPECT_EQ(NewTurnEvent(Game).Heading, "Turn 1, Spring 1940");
  // One record per game turn is kept, so the length of both histories equals Turn once a turn has
  // begun.
  EXPECT_EQ(Game.State.ProductionHistory.size(), 1u);
  EXPECT_EQ(Game.State.ValueHistory.size(), 1u);
  EXPECT_EQ(Game.State.Nations[nUSA].Commitment, 40);
  EXPECT_EQ(Game.State.Nations[nUSSR].Commitment, 60);
  // The order in the list is the order on screen. The number after events is the game turn; the
  // one after production goes with the nation, 4 in Germany's turns and 2 in France's.
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"events 1", "production 4"}));
  EXPECT_TRUE(View.Messages.empty()) << "the standard setup file is found";
  EXPECT_FALSE(Game.TurnStartPending());
}

TEST_F(TurnSequenceTest, TheValueRecordHoldsEachNationsHeldValue) {
  Game.StartGame(true, false);
  for (int n = 0; n < NationCount; ++n)
    EXPECT_EQ(Game.State.ValueHistory.back()[n], HeldValue(Game.World, static_cast<TNation>(n)));
  EXPECT_EQ(Game.State.ProductionHistory.back(), THistoryRecord{});
}

TEST_F(TurnSequenceTest, NationsMoveInTheOrderOfPlay) {
  Game.StartGame(true, false);
  std::vector<TNation> order;
  for (int i = 0; i < 7; ++i) {
    Game.Execute(cmd::EndTurn{});
    ASSERT_TRUE(Game.TurnStartPending());
    Game.RunPendingTurnStart();
    order.push_back(Game.State.CurrentNation);
  }
  EXPECT_EQ(order, (std::vector<TNation>{nFrance, nItaly, nUSSR, nJapanOld, nUK, nUSA, nNaziGermany}));
  EXPECT_EQ(View.PendingNotices, 7);
}

TEST_F(TurnSequenceTest, EndingTheUsasTurnStartsANewGameTurn) {
  Game.StartGame(true, false);
  // Step and nation must be set together, since step 7 belongs to the USA; this skips the six
  // turns before it.
  Game.State.TurnStep = 7;
  Game.State.CurrentNation = nUSA;
  View.Dialogs.clear();
  Game.Execute(cmd::EndTurn{});
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany) << "advanced at once";
  EXPECT_EQ(Game.State.Turn, 1) << "but the turn start waits for the pump";
  Game.RunPendingTurnStart();
  EXPECT_EQ(Game.State.Turn, 2);
  EXPECT_EQ(Game.State.TurnStep, 1);
  EXPECT_EQ(Game.State.ProductionHistory.size(), 2u);
  EXPECT_EQ(Game.State.ValueHistory.size(), 2u);
  EXPECT_EQ(NewTurnEvent(Game).Heading, "Turn 2, Summer 1940");
  EXPECT_NE(Game.State.CurrentEvent, evOpeningOfWar) << "a new event was drawn";
  EXPECT_TRUE(Game.State.HasEvent(Game.State.CurrentEvent));
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"events 2", "production 4"}));
}

// The turn counter is 16-bit: after the last game turn a file can hold the game ends, with
// no victor, and the game it leaves can still be saved.
TEST_F(TurnSequenceTest, TheGameEndsAfterTheLastGameTurnAFileCanHold) {
  Game.StartGame(true, false);
  Game.State.Turn = MaxGameTurn;
  // Keeps both histories as long as the turn counter says, with copies of the last record for the
  // turns not played.
  Game.State.ProductionHistory.resize(MaxGameTurn, Game.State.ProductionHistory.back());
  Game.State.ValueHistory.resize(MaxGameTurn, Game.State.ValueHistory.back());
  Game.State.TurnStep = 7;
  Game.State.CurrentNation = nUSA;
  Game.Execute(cmd::EndTurn{});
  // Cleared after the turn end, so that its question is out of the lists and they hold only what
  // the pending start shows.
  View.Dialogs.clear();
  View.Messages.clear();
  Game.RunPendingTurnStart();

  EXPECT_TRUE(Game.State.GameOver);
  EXPECT_EQ(Game.State.Turn, MaxGameTurn);
  EXPECT_EQ(Game.State.ValueHistory.size(), static_cast<size_t>(MaxGameTurn));
  EXPECT_EQ(View.MessageTexts(), std::vector<std::string>{Message(TMsg::LastGameTurn)});
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"high scores", "system functions"}));
  EXPECT_TRUE(SaveGame(Scratch.File("LAST.VXG"), Game.State, Game.World, View));
  EXPECT_FALSE(Game.TurnStartPending());

  // Before the end the last game turn is played as any other.
  TRecordingView view;
  TGame last(view, 42);
  last.StartGame(true, false);
  // One turn short of the limit: the next start raises Turn to exactly MaxGameTurn and play goes
  // on. The end comes only when a start would have to go past it.
  last.State.Turn = MaxGameTurn - 1;
  last.State.ProductionHistory.resize(MaxGameTurn - 1, last.State.ProductionHistory.back());
  last.State.ValueHistory.resize(MaxGameTurn - 1, last.State.ValueHistory.back());
  last.State.TurnStep = 7;
  last.State.CurrentNation = nUSA;
  last.Execute(cmd::EndTurn{});
  last.RunPendingTurnStart();
  EXPECT_FALSE(last.State.GameOver);
  EXPECT_EQ(last.State.Turn, MaxGameTurn);
}

TEST_F(TurnSequenceTest, APersonWhoDoesNotEndTheTurnStaysInIt) {
  Game.StartGame(true, false);
  View.Answers = {"no"};
  Game.Execute(cmd::EndTurn{});
  EXPECT_EQ(View.Messages.back().Text, Message(TMsg::EndTurnNow));
  EXPECT_EQ(View.Messages.back().Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);
  EXPECT_FALSE(Game.TurnStartPending());
}

TEST_F(TurnSequenceTest, EndingATurnTwiceBeforeTheNextStartsSkipsNobody) {
  Game.StartGame(true, false);
  Game.Execute(cmd::EndTurn{});
  // Ignored while France's start is pending; otherwise the nation would move on to Italy before
  // France had played.
  Game.Execute(cmd::EndTurn{});
  EXPECT_EQ(Game.State.CurrentNation, nFrance);
  Game.RunPendingTurnStart();
  EXPECT_EQ(Game.State.CurrentNation, nFrance);
}

TEST_F(TurnSequenceTest, AFreshTurnResetsTheStacksAndAResumedOneKeepsThem) {
  Game.StartGame(true, false);
  TVexorTileBase& germany = Zone(Game, "GER");
  ASSERT_GT(germany.UnitCounts[nNaziGermany][utInfantry], 1);
  // Splits the stack in a way a fresh turn would not, keeping active plus reserve equal to the
  // count: 5 infantry would become 1 and 4.
  germany.ActiveUnits[utInfantry] = 1;
  germany.ReserveUnits[utInfantry] = germany.UnitCounts[nNaziGermany][utInfantry] - 1;
  // False resumes the turn and leaves the split alone; true, below, begins it afresh with the
  // whole count active and nothing in reserve.
  Game.BeginNationTurn(false);
  EXPECT_EQ(germany.ActiveUnits[utInfantry], 1);
  EXPECT_EQ(Game.State.Turn, 1);
  Game.BeginNationTurn(true);
  EXPECT_EQ(germany.ActiveUnits[utInfantry], germany.UnitCounts[nNaziGermany][utInfantry]);
  EXPECT_EQ(germany.ReserveUnits[utInfantry], 0);
}

// A computer player that records how deep in the stack each of its turns runs.
class TStackProbe : public TPlayer {
 public:
  std::vector<uintptr_t> Depths;
  std::vector<TNation> Nations;
  int Active = 0;
  int MostActive = 0;
  void PlayTurn(const TGame& game, TCommandSink& /*commands*/) override {
    ++Active;
    MostActive = std::max(MostActive, Active);
    // The address of a local variable shows how deep the stack is at this call. It is volatile so
    // that it isn't optimised away, and stored as a number because the variable is gone when the
    // depths are compared.
    volatile char marker = 0;
    Depths.push_back(reinterpret_cast<uintptr_t>(&marker));
    Nations.push_back(game.State.CurrentNation);
    --Active;
  }
};

TEST_F(TurnSequenceTest, AChainOfComputerTurnsNeverNests) {
  TStackProbe probe;
  Game.Players.Computer(TComputerLevel::Standard) = &probe;
  SetComputer(true);
  Game.StartGame(true, false);
  // StartGame has played the first turn itself; each pass plays one more, giving 1 + 140 = 141.
  // The test for a pending start ends the loop early if the chain breaks.
  for (int i = 0; i < 140 && Game.TurnStartPending(); ++i) Game.RunPendingTurnStart();
  ASSERT_EQ(probe.Depths.size(), 141u) << "every computer turn ends and leaves the next pending";
  EXPECT_EQ(probe.MostActive, 1) << "no computer turn runs inside another";
  // Entry 0 ran from StartGame, so its depth may differ. From entry 1 on each turn came through
  // the same call in the loop, and any growth would mean that a turn started inside the end of the
  // one before.
  for (size_t i = 2; i < probe.Depths.size(); ++i)
    ASSERT_EQ(probe.Depths[i], probe.Depths[1]) << "turn " << i << " ran deeper in the stack";
  // 141 turns are 20 rounds of seven plus Germany's next one, which opens game turn 21.
  EXPECT_EQ(Game.State.Turn, 21);
  EXPECT_EQ(probe.Nations[7], nNaziGermany);
  EXPECT_EQ(View.Count("production"), 0) << "a computer nation is shown no Production dialog";
  EXPECT_EQ(View.Count("events"), 21) << "the event dialog is shown to computer players too";
  for (const auto& m : View.Messages) EXPECT_NE(m.Kind, TMsgKind::Confirmation) << m.Text;
}

TEST_F(TurnSequenceTest, WithoutAComputerPlayerAComputerNationsTurnJustEnds) {
  SetComputer(true);
  Game.State.Nations[nFrance].Computer = false;
  Game.StartGame(true, false);
  // Germany's turn is over already: it ended inside StartGame, with no player to make its moves,
  // and left France pending.
  EXPECT_TRUE(Game.TurnStartPending());
  Game.RunPendingTurnStart();
  EXPECT_EQ(Game.State.CurrentNation, nFrance);
  EXPECT_FALSE(Game.TurnStartPending()) << "a person's turn waits for End Turn";
}

TEST_F(TurnSequenceTest, ANewGameKeepsNoTraceOfThePreviousOne) {
  Game.StartGame(true, false);
  Game.State.AddEvent(evScandinavia);
  Game.State.SovietsAttacked = true;
  Game.State.EnglandBombing = 4;
  Land(Game, "FRA").BombDamage = 9;
  HandZoneTo(Game, Land(Game, "SCA"), nNaziGermany);
  Zone(Game, "GER").UnitCounts[nNaziGermany][utArmor] = 99;
  for (int i = 0; i < 10; ++i) {
    Game.Execute(cmd::EndTurn{});
    Game.RunPendingTurnStart();
  }
  Game.StartGame(true, false);
  EXPECT_EQ(Game.State.Turn, 1);
  EXPECT_EQ(Game.State.ValueHistory.size(), 1u);
  // Events is a bit set. Exactly one bit may be left after the restart.
  EXPECT_EQ(Game.State.Events, (uint32_t{1} << 9));
  EXPECT_FALSE(Game.State.SovietsAttacked);
  EXPECT_EQ(Game.State.EnglandBombing, 0);
  EXPECT_EQ(Land(Game, "FRA").BombDamage, 0);
  // nCanada stands for a land that is neutral; both the present and the original holder must
  // return to it.
  EXPECT_EQ(Land(Game, "SCA").NationOriginal, nCanada);
  EXPECT_EQ(Land(Game, "SCA").Nation, nCanada);
  EXPECT_NE(Zone(Game, "GER").UnitCounts[nNaziGermany][utArmor], 99);
}

TEST_F(TurnSequenceTest, AMissingSetupFileFallsBackToTheWorldData) {
  Game.State.SetupFile = "NOSUCH.VXS";
  Game.StartGame(true, false);
  ASSERT_FALSE(View.Messages.empty());
  EXPECT_EQ(View.Messages[0].Text, "Could not locate setup file.");
  EXPECT_EQ(Game.State.Turn, 1) << "the game still starts";
}

// --- stranded aircraft --------------------------------------------------------------------

struct TStrandedCase {
  const char* Name;
  bool Sea;                         // the zone is the sea zone, else the land zone France
  TNation Holder;                   // land only
  int AirStrips;                    // land only
  int Fighters, Bombers, Carriers;  // of the current nation, the USA
  int AlliedFighters;               // the UK's
  bool Marked;
  int FightersLeft, BombersLeft;
};

TEST_F(TurnSequenceTest, StrandedAircraftAreRemovedUntilTheRestCanLand) {
  // The results follow from a few rules. A carrier takes four fighters and no bombers: 6 fighters
  // with one carrier leave 4. An air strip takes one aircraft of either kind, and fighters are
  // removed before bombers: 3 fighters and 1 bomber on 2 strips lose 2 fighters, leaving 1 and 1.
  // Aircraft of allies use up strips first: 3 British fighters on 1 strip leave no room for either
  // American. In enemy or neutral land the number of strips doesn't matter.
  const TStrandedCase cases[] = {
      {"bomber over the sea", true, nCanada, 0, 0, 1, 2, 0, true, 0, 0},
      {"fighters with room on carriers", true, nCanada, 0, 3, 0, 1, 0, false, 3, 0},
      {"fighters beyond the carriers' room", true, nCanada, 0, 6, 0, 1, 0, true, 4, 0},
      {"fighters and a bomber at sea", true, nCanada, 0, 2, 1, 1, 0, true, 2, 0},
      {"friendly airfields with room", false, nFrance, 4, 3, 1, 0, 0, false, 3, 1},
      {"overfilled: fighters go first", false, nFrance, 2, 3, 1, 0, 0, true, 1, 1},
      {"bombers go when the fighters are not enough", false, nFrance, 1, 1, 2, 0, 0, true, 0, 1},
      {"allies fill the airfields", false, nUSA, 1, 1, 1, 0, 3, true, 0, 0},
      {"enemy zone", false, nNaziGermany, 9, 2, 2, 0, 0, true, 0, 0},
      {"neutral zone", false, nCanada, 9, 2, 1, 0, 0, true, 0, 0},
  };
  for (const auto& c : cases) {
    TRecordingView view;
    TGame game(view, 1);
    // CheckAirUnits and StrandedAircraft are not limited to one zone, so no other aircraft may be
    // left on the map.
    ClearAllUnits(game);
    game.State.CurrentNation = nUSA;
    game.State.TurnStep = 7;
    game.State.Nations[nUSA].Computer = true;  // never asked
    TVexorTileBase& zone = c.Sea ? Zone(game, "sENG") : Zone(game, "FRA");
    if (!c.Sea) {
      Land(game, "FRA").Nation = c.Holder;
      Land(game, "FRA").AirStrips = static_cast<uint8_t>(c.AirStrips);
    }
    auto& row = zone.UnitCounts[nUSA];
    row[utFighter] = static_cast<int16_t>(c.Fighters);
    row[utBomber] = static_cast<int16_t>(c.Bombers);
    row[utCarrier] = static_cast<int16_t>(c.Carriers);
    zone.ActiveUnits = row;
    zone.UnitCounts[nUK][utFighter] = static_cast<int16_t>(c.AlliedFighters);

    // True means that the turn may end; a computer nation gets it even with aircraft stranded, and
    // no message.
    EXPECT_TRUE(game.CheckAirUnits()) << c.Name;
    EXPECT_EQ(IsStranded(game, zone.Index), c.Marked) << c.Name;
    // The warning names what the removal takes, before it takes it.
    std::vector<TStrandedAircraft> lost;
    // One entry for each type that loses aircraft, fighters before bombers: from 3 fighters down
    // to 1 gives an entry of 2.
    if (c.Fighters > c.FightersLeft) lost.push_back({zone.Index, utFighter, c.Fighters - c.FightersLeft});
    if (c.Bombers > c.BombersLeft) lost.push_back({zone.Index, utBomber, c.Bombers - c.BombersLeft});
    EXPECT_EQ(StrandedAircraft(game), lost) << c.Name;
    game.RemoveStrandedAirUnits();
    EXPECT_EQ(row[utFighter], c.FightersLeft) << c.Name;
    EXPECT_EQ(row[utBomber], c.BombersLeft) << c.Name;
    EXPECT_EQ(zone.ActiveUnits[utFighter], c.FightersLeft) << c.Name << ": the stack follows";
    EXPECT_EQ(zone.ActiveUnits[utBomber], c.BombersLeft) << c.Name << ": the stack follows";
    EXPECT_EQ(zone.UnitCounts[nUK][utFighter], c.AlliedFighters) << c.Name << ": allies untouched";
    EXPECT_TRUE(view.Messages.empty()) << c.Name;
  }
}

TEST_F(TurnSequenceTest, APersonIsWarnedOfStrandedAircraftAndMayStay) {
  Game.StartGame(true, false);
  TVexorTileBase& sea = Zone(Game, "sENG");
  sea.UnitCounts[nNaziGermany] = {};
  sea.UnitCounts[nNaziGermany][utBomber] = 1;
  sea.ActiveUnits = sea.UnitCounts[nNaziGermany];
  // Answers are used in order: yes ends the turn, no declines the warning about the aircraft,
  // which comes second.
  View.Answers = {"yes", "no"};
  Game.Execute(cmd::EndTurn{});
  EXPECT_EQ(View.Messages.back().Text,
            "Some Air Units are not on Airfields or Carriers and will be lost.  Continue anyway?");
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);
  EXPECT_EQ(sea.UnitCounts[nNaziGermany][utBomber], 1) << "nothing lost while staying";
  EXPECT_TRUE(IsStranded(Game, sea.Index));

  View.Answers = {"yes", "yes"};
  Game.Execute(cmd::EndTurn{});
  EXPECT_EQ(Game.State.CurrentNation, nFrance);
  // The bomber is gone although France's start hasn't run, so the removal belongs to the turn end.
  EXPECT_EQ(sea.UnitCounts[nNaziGermany][utBomber], 0);
}

// --- loading a game -----------------------------------------------------------------------

TEST_F(TurnSequenceTest, AnOpenedGameResumesTheSavedTurnWithoutProduction) {
  Game.StartGame(true, false);
  Game.Execute(cmd::EndTurn{});
  Game.RunPendingTurnStart();  // France
  TVexorTileBase& paris = Zone(Game, "FRA");
  ASSERT_GT(paris.UnitCounts[nFrance][utInfantry], 1);
  // An uneven stack, a used move and odd resources are values a fresh turn would not give, so
  // finding them after loading shows that the turn was resumed.
  paris.ActiveUnits[utInfantry] = 1;
  paris.ReserveUnits[utInfantry] = paris.UnitCounts[nFrance][utInfantry] - 1;
  paris.ActiveMovesUsed[utInfantry] = 1;
  Game.State.SoundOn = false;
  Game.State.StartResources = 17;
  HandZoneTo(Game, Land(Game, "SCA"), nNaziGermany);
  Game.State.AddEvent(evScandinavia);
  ASSERT_TRUE(Game.SaveGameTo(Scratch.File("mid.VXG")));

  TRecordingView view;
  TGame loaded(view, 1);
  ASSERT_TRUE(loaded.OpenGameFrom(Scratch.File("mid.VXG")));
  EXPECT_EQ(loaded.State.CurrentNation, nFrance);
  EXPECT_EQ(loaded.State.Turn, 1);
  EXPECT_FALSE(loaded.State.SoundOn) << "sound and music come from the file";
  EXPECT_EQ(loaded.State.StartResources, 17);
  TVexorTileBase& loadedParis = Zone(loaded, "FRA");
  EXPECT_EQ(loadedParis.ActiveUnits[utInfantry], 1);
  EXPECT_EQ(loadedParis.ActiveMovesUsed[utInfantry], 1);
  EXPECT_EQ(Land(loaded, "SCA").NationOriginal, nNaziGermany);
  // Only the production dialog comes back, for France; the event isn't shown again.
  EXPECT_EQ(view.Dialogs, (std::vector<std::string>{"production 2"}));
}

TEST_F(TurnSequenceTest, AnOpenedGameWhoseStacksDoNotFitIsRefusedAndTheGameInMemoryStays) {
  Game.StartGame(true, false);
  Game.Execute(cmd::EndTurn{});
  Game.RunPendingTurnStart();  // France
  TVexorTileBase& paris = Zone(Game, "FRA");
  // Five more active infantry than France has there. Saving accepts this, and the check comes on
  // opening.
  paris.ActiveUnits[utInfantry] = static_cast<int16_t>(paris.UnitCounts[nFrance][utInfantry] + 5);
  Game.State.StartResources = 17;
  ASSERT_TRUE(Game.SaveGameTo(Scratch.File("odd.VXG")));

  TRecordingView view;
  TGame loaded(view, 1);
  loaded.StartGame(true, false);
  const std::vector<uint8_t> before = EncodeSavedGame(loaded.State, loaded.World);
  EXPECT_FALSE(loaded.OpenGameFrom(Scratch.File("odd.VXG")));
  ASSERT_FALSE(view.Messages.empty());
  EXPECT_EQ(view.Messages.back().Text, "Load data failed!");
  EXPECT_EQ(EncodeSavedGame(loaded.State, loaded.World), before);
}

TEST_F(TurnSequenceTest, AGameThatNeverBeganStartsWithGameTurnOne) {
  Game.State.NetworkFile = Scratch.File("net.VXG");
  Game.StartGame(true, true);
  EXPECT_EQ(Game.State.Turn, 0) << "a network game's first turn starts elsewhere";
  EXPECT_TRUE(View.Dialogs.empty());

  TRecordingView view;
  TGame loaded(view, 1);
  ASSERT_TRUE(loaded.OpenGameFrom(Scratch.File("net.VXG")));
  EXPECT_FALSE(loaded.State.NetworkGame);
  // The file held turn 0, so opening it begins game turn 1 with event and production, as a new
  // game does.
  EXPECT_EQ(loaded.State.Turn, 1);
  EXPECT_EQ(loaded.State.CurrentEvent, evOpeningOfWar);
  EXPECT_EQ(view.Dialogs, (std::vector<std::string>{"events 1", "production 4"}));
}

TEST_F(TurnSequenceTest, ARefusedFileChangesNothing) {
  Game.StartGame(true, false);
  const TGameState before = Game.State;
  EXPECT_FALSE(Game.OpenGameFrom(Scratch.File("missing.VXG")));
  EXPECT_EQ(View.Messages.back().Text, "Load data failed!");
  EXPECT_TRUE(Game.State == before);
}

}  // namespace
}  // namespace vexor
