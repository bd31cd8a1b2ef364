// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "MainWindowFixture.h"
#include "computer/BattleNets.h"
#include "military/Movement.h"
#include "model/WorldData.h"
#include "ui/ApplicationSetup.h"
#include "ui/WindowPerson.h"
#include "ui/controls/TFlag.h"
#include "ui/controls/TGauge.h"
#include "ui/controls/TMapBoard.h"
#include "ui/controls/TToggleImage.h"
#include "ui/controls/TTouchScroller.h"

namespace vexor::test {
namespace {

using TfrmMainTest = MainWindowTest;

// Reads only what the window's construction set up, with no show and no game. The map panel must
// be the scroll area's own widget and exactly the map's size, because the scrolling tests further
// down convert scroll bar values straight into map coordinates.
TEST_F(TfrmMainTest, CaptionAndTheMapsSize) {
  EXPECT_EQ(Frm->windowTitle(), GameCaption());
  EXPECT_EQ(Frm->Panel2->size(), QSize(MapWidth, MapHeight));
  EXPECT_EQ(Frm->ScrollBox1->widget(), Frm->Panel2);
  EXPECT_EQ(Frm->panelToolbar->height(), 73);
  EXPECT_EQ(Frm->panelStatus->height(), 29);
}

// The grid is regular: columns stand 32 pixels apart inside a group and 40 where a new group
// begins, so 144 is followed by 184. Buttons are 33 pixels wide and high, so direct neighbours
// overlap by one pixel; the rows at 4 and 36 do the same vertically.
TEST_F(TfrmMainTest, CommandBarButtonsStandInTheirColumnsWithTheirHints) {
  struct TButton {
    const char* Name;
    int X, Y;
    const char* Hint;
  };
  const TButton buttons[] = {
      {"pbManage", 16, 4, "Assign Active/Reserves"},
      {"pbSwapReserves", 16, 36, "Swap Actives/Reserves"},
      {"pbActivateAll", 48, 4, "Activate All Units"},
      {"pbReserveAll", 48, 36, "Place All Units in Reserve"},
      {"pbActiveLand", 80, 4, "Activate Land Units"},
      {"pbReserveLand", 80, 36, "Place Land Units in Reserve"},
      {"pbActiveAir", 112, 4, "Activate Air Units"},
      {"pbReserveAir", 112, 36, "Place Air Units in Reserve"},
      {"pbActiveSea", 144, 4, "Activate Sea Units"},
      {"pbReserveSea", 144, 36, "Place Sea Units in Reserve"},
      {"pbAirStrike", 184, 4, "Air Strike"},
      {"pbBomb", 184, 36, "Strategic Bombing"},
      {"pbKamakazi", 216, 4, "Kamikaze"},
      {"pbABomb", 216, 36, "Atomic Bomb"},
      {"pbBuildUnit", 256, 4, "Build Units"},
      {"pbBuildFactory", 256, 36, "Build Factory"},
      {"pbBuildAA", 288, 4, "Build AA Gun"},
      {"pbBuildAirfield", 288, 36, "Build Air Field"},
      {"pbResearch", 320, 4, "Atomic Research"},
      {"pbGrant", 320, 36, "Grant Resources"},
      {"pbViewUnits", 360, 4, "Unit List"},
      {"pbViewProd", 360, 36, "Production This Turn"},
      {"pbScores", 392, 4, "Scores"},
      {"pbDeployment", 392, 36, "Troop Deployment"},
      {"pbSystem", 432, 4, "System Functions"},
      {"pbEndTurn", 432, 36, "End Turn"},
  };
  for (const TButton& b : buttons) {
    // The lookup goes by object name, so the table's strings must equal the names given to the
    // widgets. A renamed button comes back null, and the ASSERT then stops the test before the
    // pointer is used.
    auto* button = Frm->panelToolbar->findChild<QToolButton*>(b.Name);
    ASSERT_NE(button, nullptr) << b.Name;
    EXPECT_EQ(button->geometry(), QRect(b.X, b.Y, 33, 33)) << b.Name;
    EXPECT_EQ(button->toolTip(), b.Hint) << b.Name;
    EXPECT_FALSE(button->icon().isNull()) << b.Name;
  }
  // The locator and the help button span both rows: from 4, a height of 65 ends where the lower
  // row of buttons ends, at 36 + 33 = 69.
  EXPECT_EQ(Frm->TouchScroller1->geometry(), QRect(472, 4, 97, 65));
  EXPECT_EQ(Frm->TouchScroller1->toolTip(), "Click and Drag Locator");
  EXPECT_EQ(Frm->pbHelp->geometry(), QRect(576, 4, 41, 65));
}

TEST_F(TfrmMainTest, StatusBarControlsCarryTheirHints) {
  EXPECT_EQ(Frm->flagPlayer->toolTip(), "Current Player");
  EXPECT_EQ(Frm->lblPlayer->toolTip(), "Current Player");
  EXPECT_EQ(Frm->gResources->toolTip(), "Resources");
  EXPECT_EQ(Frm->flagZone->toolTip(), "Zone Owner");
  EXPECT_EQ(Frm->lblZone->toolTip(), "Current Zone");
  EXPECT_EQ(Frm->imWav->toolTip(), "Sound Effects");
  EXPECT_EQ(Frm->imMusic->toolTip(), "Music");
  EXPECT_EQ(Frm->imAuto->toolTip(), "Place Units in Destination Zone into Reserve when Moving");
  EXPECT_EQ(Frm->flagPlayer->size(), QSize(31, 19));
  EXPECT_EQ(Frm->imWav->size(), QSize(13, 14));
  // The window has not been shown, so isVisible() would be false for any child. isVisibleTo() asks
  // whether the gauge would appear along with the window, and before a turn has started it must
  // not.
  EXPECT_FALSE(Frm->gResources->isVisibleTo(Frm.get()));
}

TEST_F(TfrmMainTest, StatusBarAfterATurnStart) {
  // Shown first, because the isVisible() checks below can only succeed for children of a visible
  // window.
  Frm->show();
  StartNewGame();
  EXPECT_EQ(Frm->lblPlayer->text(), "Germany");
  EXPECT_EQ(Frm->lblPlayer->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_EQ(Frm->flagPlayer->Nation(), nNaziGermany);
  // Cut to a whole number the way the label does it; the resources themselves are a double and may
  // carry a fraction.
  const int resources = static_cast<int>(Game().Current().Resources);
  EXPECT_GT(resources, 0);
  EXPECT_EQ(Frm->lblResources->text(), QString::number(resources));
  EXPECT_TRUE(Frm->gResources->isVisible());
  // Nothing has been spent yet, so what the nation holds is still all it started the turn with.
  EXPECT_EQ(Frm->gResources->Progress(), 100);
  EXPECT_EQ(Frm->gResources->toolTip(), QString("%1 Resources").arg(resources));
  // The turn start went to the capital: Germany is selected and shows its flag.
  EXPECT_EQ(Frm->lblZone->text(), "Germany");
  EXPECT_TRUE(Frm->flagZone->isVisible());
  EXPECT_EQ(Frm->flagZone->Nation(), nNaziGermany);
}

TEST_F(TfrmMainTest, AnAlliedPlayerIsNamedInNavy) {
  Frm->show();
  StartNewGame();
  Frm->pbEndTurnClick();  // "End Your Turn Now?" answered Yes
  // Ending the turn leaves the next nation's start to the event loop, so the loop has to run
  // before the status bar can be expected to show France.
  Pump();
  EXPECT_EQ(Game().State.CurrentNation, nFrance);
  EXPECT_EQ(Frm->lblPlayer->text(), "France");
  EXPECT_EQ(Frm->lblPlayer->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(Frm->flagPlayer->Nation(), nFrance);
}

TEST_F(TfrmMainTest, SpendingMovesTheGaugeAndTheLabel) {
  Frm->show();
  StartNewGame();
  const double before = Game().Current().Resources;
  // Writing the field tells nobody. The label and the gauge change only with the RefreshResources
  // call that follows.
  Game().Current().Resources = before / 2;
  Game().RefreshResources();
  EXPECT_EQ(Frm->lblResources->text(), QString::number(static_cast<int>(before / 2)));
  // Only the open range is checked, so the test does not depend on how the gauge rounds the half.
  EXPECT_LT(Frm->gResources->Progress(), 100);
  EXPECT_GT(Frm->gResources->Progress(), 0);
}

TEST_F(TfrmMainTest, ATurnStartedWithNothingShowsAnEmptyGaugeWhateverArrives) {
  Frm->show();
  StartNewGame();
  // With zero at the start there is nothing to take a percentage of, so the gauge must stay at 0
  // even though resources are there. The 10.7 also shows that the label and the hint cut the
  // fraction off: both say 10, not 11.
  Game().State.StartResources = 0;
  Game().Current().Resources = 10.7;
  Game().RefreshResources();
  EXPECT_EQ(Frm->lblResources->text(), "10");
  EXPECT_EQ(Frm->gResources->Progress(), 0);
  EXPECT_EQ(Frm->gResources->toolTip(), "10 Resources");
}

TEST_F(TfrmMainTest, EndTurnRefusedStaysInTheTurn) {
  Frm->show();
  StartNewGame();
  // The answer has to be queued before the click, since the question is asked and answered inside
  // pbEndTurnClick.
  Answers.ThenButton(QMessageBox::No);
  Frm->pbEndTurnClick();
  Pump();
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_EQ(Answers.Texts.back(), "End Your Turn Now?");
}

// Passes each command on to the game and keeps it.
class TKeepingSink : public TCommandSink {
 public:
  // Keeps a reference only, so the next sink must outlive this one. In the test below that is the
  // game, which the fixture holds.
  explicit TKeepingSink(TCommandSink& next) : Next(next) {}
  // Recorded before it is passed on, so a command the game refuses is kept as well, and Given
  // stands in the order of issue. The game's result goes back unchanged, so the caller cannot tell
  // that a recorder stands in between.
  TExecution Execute(const TCommand& command) override {
    Given.push_back(command);
    return Next.Execute(command);
  }
  std::vector<TCommand> Given;

 private:
  TCommandSink& Next;
};

TEST_F(TfrmMainTest, APersonsTurnIsPlayedByTheWindowsEventsThroughTheSinkItWasHanded) {
  Frm->show();
  StartNewGame();
  // The cast gives null when another kind of player holds the turn, which would make the rest of
  // the test meaningless.
  auto* person = dynamic_cast<TWindowPerson*>(Game().CurrentPlayer());
  ASSERT_NE(person, nullptr) << "the person at the window plays the people's nations";
  EXPECT_EQ(Game().PlayerOf(nUSA), person);
  EXPECT_FALSE(Game().TurnStartPending()) << "its turn waits for the window's events";

  // As the game hands a turn over when something stands between the players and it.
  TKeepingSink keeping(Game());
  // The turn is already running, so this hands the same person a different sink. From here on the
  // window's events must go through the recorder instead of directly to the game.
  person->PlayTurn(Game(), keeping);
  const int berlin = Game().World.IndexOf("GER");
  // One handler serves the map's zones: despite its name it takes the index of the zone clicked,
  // here Germany's.
  Frm->tileWesternUSAClick(berlin);
  Frm->pbActivateAllClick();
  Answers.ThenButton(QMessageBox::Yes);
  Frm->pbEndTurnClick();
  // The whole list is compared, so an extra command fails the test as surely as a missing one. The
  // confirmation box and the disarming of the move by Activate All must not show up as commands of
  // their own.
  EXPECT_EQ(keeping.Given, (std::vector<TCommand>{cmd::ClickZone{berlin}, cmd::ActivateAll{}, cmd::EndTurn{}}));
  // Had the recorder swallowed the commands, Germany's turn would still be running and no start
  // would be pending.
  EXPECT_TRUE(Game().TurnStartPending()) << "the commands reached the game";
}

TEST_F(TfrmMainTest, ComputerTurnsChainThroughTheEventLoop) {
  Frm->show();
  TNewGameOptions options;
  // All seven are set and Germany is then taken out again, since the options need at least one
  // person. The other six turns have to play themselves.
  options.Computer.fill(true);
  options.Computer[nNaziGermany] = false;
  ASSERT_TRUE(Game().ApplyNewGameOptions(options));
  Game().StartGame(true, false);
  Frm->pbEndTurnClick();
  // Each computer turn leaves the next start to the event loop.
  EXPECT_TRUE(Game().TurnStartPending());
  // Stops as soon as the second turn begins. The limit of 100 passes turns a broken chain into a
  // failed expectation instead of a test that never ends.
  for (int i = 0; i < 100 && Game().State.Turn < 2; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Game().State.CurrentNation, nNaziGermany);
  EXPECT_EQ(Game().State.Turn, 2);
  EXPECT_TRUE(Frm->Panel2->isVisible());
}

TEST_F(TfrmMainTest, CommandButtonsFollowUpdateCommands) {
  Frm->show();
  StartNewGame();
  const int germany = Game().World.IndexOf("GER");
  const int england = Game().World.IndexOf("ENG");
  // A zone without German units: the commands that need own units there must be off, both in the
  // game's flags and on the buttons.
  Frm->tileWesternUSAClick(england);
  Game().UpdateCommands();
  TCommandState commands = Game().Commands();
  EXPECT_FALSE(commands.Manage);
  EXPECT_FALSE(Frm->pbManage->isEnabled());
  EXPECT_FALSE(Frm->pbSwapReserves->isEnabled());
  EXPECT_FALSE(Frm->pbBuildUnit->isEnabled());
  Frm->tileWesternUSAClick(germany);  // selects Germany and arms a move
  // Clicking an own zone arms a move as well as selecting it. Cancelling drops the move and leaves
  // the selection, so the flags are worked out for Germany alone.
  Game().CancelPendingMove();
  Game().UpdateCommands();
  commands = Game().Commands();
  EXPECT_TRUE(commands.Manage);
  EXPECT_TRUE(Frm->pbManage->isEnabled());
  EXPECT_TRUE(Frm->pbReserveSea->isEnabled());
  // The first check ties the button to its flag, which would also hold if both were off; the next
  // one makes sure that it is really on.
  EXPECT_EQ(Frm->pbBuildUnit->isEnabled(), commands.BuildUnit);
  EXPECT_TRUE(Frm->pbBuildUnit->isEnabled());
  EXPECT_EQ(Frm->pbResearch->isEnabled(), commands.Research);
  EXPECT_FALSE(Frm->pbKamakazi->isEnabled());
  // Reserving everything leaves the zone's commands as they were: the units are still own.
  Frm->pbReserveAllClick();
  EXPECT_TRUE(Frm->pbManage->isEnabled());
  // The infantry has gone over from active to reserve. It still belongs to the zone's owner, which
  // is what keeps Manage on.
  EXPECT_GT(Game().Tile(germany).ReserveUnits[utInfantry], 0);
  EXPECT_EQ(Game().Tile(germany).ActiveUnits[utInfantry], 0);
}

TEST_F(TfrmMainTest, AZoneClickArmsAMoveAndShowsTheMoveCursor) {
  Frm->show();
  StartNewGame();
  // Qt reports BitmapCursor for any cursor made from a picture, so this shape stands for the move
  // cursor and the checks need not compare images.
  EXPECT_NE(Frm->cursor().shape(), Qt::BitmapCursor);
  Frm->tileWesternUSAClick(Game().World.IndexOf("GER"));
  EXPECT_TRUE(Game().State.MovePending);
  EXPECT_EQ(Frm->cursor().shape(), Qt::BitmapCursor);
  // Every command of the bar disarms it first.
  Frm->pbActivateAllClick();
  EXPECT_FALSE(Game().State.MovePending);
  EXPECT_EQ(Frm->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TfrmMainTest, AGreyedUndoSaysWhy) {
  Frm->show();
  StartNewGame();
  EXPECT_FALSE(Frm->pbUndo->isEnabled());
  // Only the beginning is fixed; the reason after the colon may vary. The hint is printed on
  // failure so that the reason can be read.
  EXPECT_TRUE(Frm->pbUndo->toolTip().startsWith("Nothing to undo: ")) << Frm->pbUndo->toolTip().toStdString();
  // Reserving the units is a change that can be taken back, so the button comes alive and its hint
  // returns to the plain word.
  Frm->pbReserveAllClick();
  ASSERT_TRUE(Frm->pbUndo->isEnabled());
  EXPECT_EQ(Frm->pbUndo->toolTip(), "Undo");
}

TEST_F(TfrmMainTest, TheArmedStacksTargetsLightUpAndARefusalIsSaid) {
  Frm->show();
  StartNewGame();
  const int germany = Game().World.IndexOf("GER");
  // Asks the map board about each zone in turn, so the list comes out in ascending order. It reads
  // the board afresh at every call and can be used before and after a click.
  const auto lit = [&] {
    std::vector<int> zones;
    for (int i = 0; i < Game().World.Count(); ++i)
      if (Frm->Panel2->IsMoveTarget(i)) zones.push_back(i);
    return zones;
  };
  Frm->tileWesternUSAClick(germany);
  ASSERT_TRUE(Game().State.MovePending);
  std::vector<int> targets = MoveTargets(Game());
  // MoveTargets promises no order here, while lit() goes by index; unsorted, two equal sets could
  // compare as different.
  std::sort(targets.begin(), targets.end());
  // Without this, a board with no lights and a rule that finds no targets would agree with each
  // other and pass.
  EXPECT_FALSE(targets.empty());
  EXPECT_EQ(lit(), targets);
  EXPECT_TRUE(Frm->Panel2->IsMoveTarget(Game().World.IndexOf("FRA")));
  EXPECT_FALSE(Frm->Panel2->IsMoveTarget(Game().World.IndexOf("ENG"))) << "not on Germany's list";

  // England is not among the targets, so this second click does not move anything: it ends the
  // armed move, puts out the lights and leaves the reason in the message label.
  Frm->tileWesternUSAClick(Game().World.IndexOf("ENG"));
  EXPECT_TRUE(lit().empty()) << "the move is over";
  EXPECT_EQ(Frm->lblMessage->text(), "Units cannot move from Germany to England: no route that way");
  // The next click starts afresh; a command disarms and puts the lights out.
  Frm->tileWesternUSAClick(germany);
  // The refusal must not outlive the next click, or it would seem to be about the new move.
  EXPECT_EQ(Frm->lblMessage->text(), "");
  EXPECT_FALSE(lit().empty());
  Frm->pbActivateAllClick();
  EXPECT_TRUE(lit().empty());
}

TEST_F(TfrmMainTest, MovingUnitsThroughTwoClicks) {
  Frm->show();
  StartNewGame();
  const int germany = Game().World.IndexOf("GER");
  const int sea = Game().World.IndexOf("sSCA");
  // A reference to the live tile, so the reserve count used in the Assign below is the one after
  // Reserve All. With 5 infantry in reserve, for example, the command asks for 1 active and 4 in
  // reserve, and the total stays the same.
  const TVexorTileBase& from = Game().Tile(germany);
  Frm->pbReserveAllClick();
  // One infantry active: it boards the German transport in the North Sea.
  ASSERT_TRUE(Game().Execute(cmd::Assign{{{utInfantry, 1, from.ReserveUnits[utInfantry] - 1}}}));
  // The sea zone may hold German infantry already, so the result is measured as a gain of one and
  // not as a fixed number.
  const int before = Game().Tile(sea).UnitCounts[nNaziGermany][utInfantry];
  Frm->tileWesternUSAClick(germany);
  ASSERT_TRUE(Game().State.MovePending);
  // The first click armed the stack, so this one on a reachable zone carries it out. Only active
  // units travel, hence exactly one infantry arrives.
  Frm->tileWesternUSAClick(sea);
  EXPECT_EQ(Game().Tile(sea).UnitCounts[nNaziGermany][utInfantry], before + 1);
  EXPECT_EQ(Game().State.SelectedZone, sea);
  EXPECT_EQ(Frm->lblZone->text(), "Sea off France and Germany");  // seas are named too
  // The sea zone has a name to show but no owner's flag, so the flag shown for Germany has to
  // disappear.
  EXPECT_FALSE(Frm->flagZone->isVisible());
}

TEST_F(TfrmMainTest, EachAttackButtonShowsAndRunsItsOwnCommand) {
  Frm->show();
  StartNewGame();
  struct TCase {
    const char* Zone;
    TUnitType Aircraft;
    bool Defended;  // the zone's enemy units stay
    bool AirStrike, Bomb;
  };
  // German aircraft over France: bombers over an empty enemy zone may bomb but find
  // nothing to strike; fighters over a defended one strike but cannot bomb.
  const TCase cases[] = {{"FRA", utBomber, false, false, true},
                         {"FRA", utFighter, true, true, false},
                         {"FRA", utBomber, true, true, true}};
  for (const TCase& c : cases) {
    const int index = Game().World.IndexOf(c.Zone);
    TVexorTileBase& zone = Game().Tile(index);
    // The three cases share one zone, and each pass bombs or fights in it. The mark and the French
    // units are therefore set anew, or a case would inherit the result of the one before.
    zone.BombedThisTurn = false;
    zone.UnitCounts[nFrance] = {};
    zone.UnitCounts[nFrance][utInfantry] = c.Defended ? 3 : 0;
    zone.UnitCounts[nNaziGermany][c.Aircraft] = 2;
    // Bombers from the first case may still be counted in UnitCounts during the second. Clearing
    // the active units leaves only the fighters ready, which is what must switch Bomb off.
    zone.ActiveUnits = {};
    zone.ActiveUnits[c.Aircraft] = 2;
    // Selected directly, because a click would arm a move as well. The flags do not follow the
    // field by themselves, so UpdateCommands has to come next.
    Game().State.SelectedZone = index;
    Game().UpdateCommands();
    const TCommandState flags = Game().Commands();
    EXPECT_EQ(flags.AirStrike, c.AirStrike) << c.Aircraft;
    EXPECT_EQ(flags.Bomb, c.Bomb) << c.Aircraft;
    EXPECT_EQ(Frm->pbAirStrike->isEnabled(), flags.AirStrike) << c.Aircraft;
    EXPECT_EQ(Frm->pbBomb->isEnabled(), flags.Bomb) << c.Aircraft;
    // The Bomb button bombs (and nothing else); the Air Strike button fights a round.
    Frm->pbBombClick();
    // The click is made even when the button is greyed: the command itself must refuse, so with
    // fighters the mark stays false.
    EXPECT_EQ(zone.BombedThisTurn, c.Bomb) << c.Aircraft;
    // Selected again so that the strike is aimed at this zone whatever the bombing left selected.
    Game().State.SelectedZone = index;
    // A copy of the generator's state. If the strike fights, it draws numbers and the game's
    // generator moves on; if it is refused, both copies give the same next number. Drawing from
    // the copies leaves the game's own sequence alone, and the wide range of 1 << 30 makes an
    // accidental match very unlikely.
    TRandom before = Game().Rng;
    Frm->pbAirStrikeClick();
    TRandom after = Game().Rng;
    EXPECT_EQ(before.Random(1 << 30) != after.Random(1 << 30), c.AirStrike) << c.Aircraft;
  }
}

TEST_F(TfrmMainTest, TheAtomicBombPlaysItsBlastAndLowersTheZonesValue) {
  Frm->show();
  StartNewGame();
  const int france = Game().World.IndexOf("FRA");
  // Value is reached through the land type, so the zone must be land: AsLand's result is
  // dereferenced without a check.
  TVexorTile& zone = *Game().Tile(france).AsLand();
  // The bomber has to be entered twice, once as present and once as active, since the two counts
  // are kept separately and nothing here brings them into line.
  zone.UnitCounts[nNaziGermany][utBomber] = 1;
  zone.ActiveUnits[utBomber] = 1;
  Game().Current().HasBomb = true;
  Frm->tileWesternUSAClick(france);
  // The click on France was only meant to select it. The move it may have armed is dropped before
  // the commands are worked out.
  Game().CancelPendingMove();
  Game().UpdateCommands();
  ASSERT_TRUE(Frm->pbABomb->isEnabled());
  const int value = zone.Value;
  Frm->pbABombClick();
  EXPECT_TRUE(Game().State.BombDropped);
  // The loss is drawn by chance, so a range is checked: a zone worth 10 may end at 6, 7 or 8.
  EXPECT_GE(value - zone.Value, 2);
  EXPECT_LE(value - zone.Value, 4);
  // The blast uses up the bomb, so the button must go grey without a further UpdateCommands from
  // the test.
  EXPECT_FALSE(Frm->pbABomb->isEnabled());
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_TRUE(Answers.Texts.back().startsWith("France's Value is reduced by "));
}

TEST_F(TfrmMainTest, GoToZoneScrollsTheMapToTheZone) {
  Frm->show();
  StartNewGame();
  const int japan = Game().World.IndexOf("JAP");
  Game().Execute(cmd::GoToZone{japan});
  // The part of the map in view, in map coordinates: the scroll bars give its top-left corner and
  // the viewport its size. This works because the map panel is the scrolled widget itself and is
  // not scaled.
  const QRect view(Frm->ScrollBox1->horizontalScrollBar()->value(), Frm->ScrollBox1->verticalScrollBar()->value(),
                   Frm->ScrollBox1->viewport()->width(), Frm->ScrollBox1->viewport()->height());
  const TRect& r = Game().Tile(japan).Bounds;
  // Touching the view is enough; the test does not ask for the zone to be centred or wholly
  // visible.
  EXPECT_TRUE(view.intersects(QRect(r.Left, r.Top, r.Width, r.Height)));
  EXPECT_EQ(Game().State.SelectedZone, japan);
}

TEST_F(TfrmMainTest, EdgeButtonsFollowTheScrollPosition) {
  Frm->show();
  // The timer's handler is called directly, so the test need not wait for the timer to fire.
  Frm->timerMediaTimer();
  EXPECT_TRUE(Frm->pbTimeLeft->isVisible());
  EXPECT_FALSE(Frm->pbTimeRight->isVisible());
  // To the map's width less the window's client width.
  Frm->pbTimeLeftClick();
  // The window's width is taken off, not the viewport's, so this is the position the handler sets
  // and not necessarily the scroll bar's maximum.
  EXPECT_EQ(Frm->ScrollBox1->horizontalScrollBar()->value(), MapWidth - Frm->width());
  EXPECT_TRUE(Frm->pbTimeRight->isVisible());
  EXPECT_FALSE(Frm->pbTimeLeft->isVisible());
  // The periodic check must come to the same answer as the click did, or the buttons would flip
  // back a moment later.
  Frm->timerMediaTimer();
  EXPECT_TRUE(Frm->pbTimeRight->isVisible());
  Frm->pbTimeRightClick();
  EXPECT_EQ(Frm->ScrollBox1->horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(Frm->pbTimeLeft->isVisible());
}

TEST_F(TfrmMainTest, AWindowWiderThanTheMapShowsBothEdgeButtons) {
  Frm->show();
  // A window 100 pixels wider than the map has both of its edges in view at once, so neither
  // button gives way to the other.
  Frm->resize(MapWidth + 100, 700);
  Frm->timerMediaTimer();
  EXPECT_TRUE(Frm->pbTimeLeft->isVisible());
  EXPECT_TRUE(Frm->pbTimeRight->isVisible());
}

TEST_F(TfrmMainTest, EdgeButtonsStayInTheMapsBottomCornersAfterAResize) {
  Frm->show();
  Frm->resize(900, 640);
  // Lets the resize and the layout that follows it settle before positions are read.
  QCoreApplication::processEvents();
  const QWidget* view = Frm->ScrollBox1->viewport();
  // Measured from the viewport, which leaves out the scroll bars, and mapped to the window, whose
  // coordinates the buttons use. In Qt, bottomRight() is the last pixel inside: a viewport 900
  // wide starting at 0 gives 899, so the right button covers 885 to 898.
  const QPoint bottomLeft = view->mapTo(Frm.get(), view->rect().bottomLeft());
  const QPoint bottomRight = view->mapTo(Frm.get(), view->rect().bottomRight());
  EXPECT_EQ(Frm->pbTimeLeft->geometry(), QRect(bottomLeft.x(), bottomLeft.y() - 14, 14, 14));
  EXPECT_EQ(Frm->pbTimeRight->geometry(), QRect(bottomRight.x() - 14, bottomRight.y() - 14, 14, 14));
}

TEST_F(TfrmMainTest, TheToggleClicksSwitchTheirSettingsAndPictures) {
  Frm->show();
  const bool sound = Game().State.SoundOn;
  const QImage before = Frm->imWav->pixmap().toImage();
  Frm->imWavClick();
  EXPECT_EQ(Game().State.SoundOn, !sound);
  EXPECT_NE(Frm->imWav->pixmap().toImage(), before);
  Frm->imWavClick();
  // Two clicks must bring back the first picture, so there are just two states and the picture
  // follows the setting.
  EXPECT_TRUE(test::SameImage(before, Frm->imWav->pixmap().toImage()));

  const bool music = Game().State.MusicOn;
  Frm->imMusicClick();
  EXPECT_EQ(Game().State.MusicOn, !music);
  const bool autoReserve = Game().State.AutoReserve;
  const QImage autoBefore = Frm->imAuto->pixmap().toImage();
  Frm->imAutoClick();
  EXPECT_EQ(Game().State.AutoReserve, !autoReserve);
  EXPECT_NE(Frm->imAuto->pixmap().toImage(), autoBefore);
}

TEST_F(TfrmMainTest, AssignWithoutOwnUnitsShowsMessage12) {
  Frm->show();
  StartNewGame();
  // The person plays Germany and owns nothing in England, so the command has to stop at the
  // message.
  Frm->tileWesternUSAClick(Game().World.IndexOf("ENG"));
  Frm->pbReservesClick();
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_EQ(Answers.Texts.back(), "Please select a Zone that contains Units that you own.");
}

TEST_F(TfrmMainTest, ClosingAsksWhetherToSaveAndCancelKeepsTheWindow) {
  Frm->show();
  StartNewGame();
  Answers.ThenButton(QMessageBox::Cancel);
  // close() returns false when the window refuses the close event. Cancel must therefore leave it
  // open, and the same question has to be asked again at the second attempt.
  EXPECT_FALSE(Frm->close());
  EXPECT_TRUE(Frm->isVisible());
  ASSERT_FALSE(Answers.Texts.empty());
  EXPECT_EQ(Answers.Texts.back(), "Do you want to save the game in progress?");
  Answers.ThenButton(QMessageBox::No);
  EXPECT_TRUE(Frm->close());
}

TEST_F(TfrmMainTest, TheNetworksAreActiveWhileTheWindowIsOpenAndDeactivatedWhenItCloses) {
  Frm->show();
  TBattleNets& nets = ProgramNets();
  EXPECT_TRUE(nets.netLand.Active());
  EXPECT_TRUE(nets.netSea.Active());
  // A finished game closes without asking, so no answer needs to be queued.
  Game().State.GameOver = true;
  ASSERT_TRUE(Frm->close());
  EXPECT_FALSE(nets.netLand.Active());
  EXPECT_FALSE(nets.netSea.Active());
  // The next main window opens them again.
  Frm = std::make_unique<TfrmMain>(Options());
  // The new window is built before the assignment destroys the closed one. The networks must
  // therefore also survive the old window's destructor, not just be opened by the new constructor.
  EXPECT_TRUE(ProgramNets().netLand.Active());
}

TEST_F(TfrmMainTest, AGameOverIsLeftWithoutAQuestion) {
  Frm->show();
  StartNewGame();
  Game().State.GameOver = true;
  // The count of boxes answered so far. Comparing it afterwards proves that no question came up,
  // which an unchanged last text could not.
  const int seen = Answers.Seen();
  EXPECT_TRUE(Frm->close());
  EXPECT_EQ(Answers.Seen(), seen);
}

TEST_F(TfrmMainTest, RendersAWindow) {
  Frm->show();
  const QImage shot = Frm->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  // On a scaled display the grabbed picture has more pixels than the window has units, for example
  // twice as many each way. Dividing by the scale makes the two sizes comparable.
  EXPECT_EQ(shot.deviceIndependentSize().toSize(), Frm->size());
}

}  // namespace
}  // namespace vexor::test
