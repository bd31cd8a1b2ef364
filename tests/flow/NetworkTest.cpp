// SPDX-License-Identifier: GPL-3.0-or-later
// Network play's rules: the setup dialog's items, its refusals and the hand-over of the
// computer nations; beginning and joining through the shared file; the waiting screen's
// label; leaving, refused while the game is on (message 79) and allowed once it is over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkFixture.h"
#include "flow/SystemFunctions.h"
#include "model/Messages.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

using test::ChoosePeople;
using test::Nations;
using test::TNetworkView;
using test::TScratchFolder;

// Follows a network game from setup to leaving. The free tests check the rules that need no
// running game: who plays the computer nations, the texts of the setup items and the age of the
// shared file. The fixture tests then run a host, and at times a joiner with a view and game of
// its own, against a real file in a scratch folder. They check the dialogs in order, the messages,
// the state and the bytes in the file. A view's answers must be set before the call that opens its
// dialogs.
TEST(NetworkHandOver, EachComputerNationGoesToThePersonWhoPlaysLastBeforeIt) {
  struct TCase {
    std::vector<TNation> People, Chosen, Local;
  };
  // Traced for the first case: in the order of play Germany, France, Italy, USSR, Japan, UK, USA,
  // the five computer nations all come after Germany and before the USA. Germany's program
  // therefore runs them, and the USA's program has only its own nation.
  const TCase cases[] = {
      // Germany and the USA people: Germany's program runs all the others too.
      {{nNaziGermany, nUSA}, {nNaziGermany}, {nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK}},
      {{nNaziGermany, nUSA}, {nUSA}, {nUSA}},
      {{nNaziGermany, nUSA}, {nNaziGermany, nUSA}, {nUSA, nUK, nFrance, nUSSR, nNaziGermany, nJapanOld, nItaly}},
      // The walk starts after the first person in nation order (here the USSR) and wraps.
      {{nUSSR, nJapanOld}, {nJapanOld}, {nJapanOld, nUK, nUSA, nNaziGermany, nFrance, nItaly}},
      {{nUSSR, nJapanOld}, {nUSSR}, {nUSSR}},
      // A person's nation between stops the run of computer nations.
      {{nUSA, nUK, nNaziGermany}, {nNaziGermany}, {nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld}},
      {{nUSA, nUK, nNaziGermany}, {nUK}, {nUK}},
      {{nUSA, nUK, nNaziGermany}, {nUSA}, {nUSA}},
      // A lone person's program plays every nation.
      {{nItaly}, {nItaly}, {nUSA, nUK, nFrance, nUSSR, nNaziGermany, nJapanOld, nItaly}},
      // Chosen nothing, handed nothing.
      {{nNaziGermany, nUSA}, {}, {}},
  };
  for (const TCase& c : cases) {
    TGameState gs;
    for (int n = 0; n < NationCount; ++n) gs.Nations[n].Computer = true;
    for (TNation p : c.People) gs.Nations[p].Computer = false;
    // Both sides are bit sets, so the order within a list does not matter. The first case gives
    // bits 1 to 6, or 0x7E.
    EXPECT_EQ(HandOverComputerNations(gs, Nations(c.Chosen)), Nations(c.Local))
        << "people " << c.People.size() << ", chosen " << c.Chosen.size();
  }
}

// With no person there is nobody to hand a nation to, so the chosen set comes back as it was: 0
// stays 0 and the UK stays the UK.
TEST(NetworkHandOver, WithoutAnyPersonNothingIsHandedOver) {
  TGameState gs;
  for (auto& n : gs.Nations) n.Computer = true;
  EXPECT_EQ(HandOverComputerNations(gs, 0), 0);
  EXPECT_EQ(HandOverComputerNations(gs, Nations({nUK})), Nations({nUK}));
}

TEST(NetworkSetupItems, OnlyThePeoplesNationsInNationOrderAsNumberTildeName) {
  TGameState gs;
  for (auto& n : gs.Nations) n.Computer = true;
  // Germany is marked first, yet the USA (0) must be listed before Germany (4).
  gs.Nations[nNaziGermany].Computer = false;
  gs.Nations[nUSA].Computer = false;
  const std::vector<TNetworkSetupItem> items = NetworkSetupItems(gs);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Nation, nUSA);
  EXPECT_EQ(items[0].Text, "0~United States");
  EXPECT_EQ(items[0].Shown, "United States");
  EXPECT_EQ(items[1].Nation, nNaziGermany);
  EXPECT_EQ(items[1].Text, "4~Germany");
  EXPECT_EQ(items[1].Shown, "Germany");
}

// The number must be one from 0 to 6, directly before the tilde; the name after it is not looked
// at, so "6~" is accepted. An empty, signed, too large or non-numeric part is refused.
TEST(NetworkSetupItems, AnItemsTextNamesItsNationByTheNumberBeforeTheTilde) {
  const struct {
    const char* Text;
    bool Ok;
    TNation Nation;
  } cases[] = {
      {"4~Germany", true, nNaziGermany}, {"0~United States", true, nUSA}, {"6~", true, nItaly},
      {"7~Canada", false, nUSA},         {"~Germany", false, nUSA},       {"Germany", false, nUSA},
      {"x~Germany", false, nUSA},        {"12~Germany", false, nUSA},     {"-1~Germany", false, nUSA},
  };
  for (const auto& c : cases) {
    // A value no accepted case expects, so a parser that returned true without setting the nation
    // would fail.
    TNation nation = nCanada;
    EXPECT_EQ(NationOfSetupItem(c.Text, nation), c.Ok) << c.Text;
    // A refused text promises nothing about the nation, and the nUSA in those rows is only a
    // filler.
    if (c.Ok) {
      EXPECT_EQ(nation, c.Nation) << c.Text;
    }
  }
}

class NetworkSetupTest : public ::testing::Test {
 protected:
  TScratchFolder Scratch;
  TNetworkView View;
  TGame Game{View, 5};

  // Keeps any high scores of the test inside the scratch folder.
  void SetUp() override { Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT"); }
};

TEST_F(NetworkSetupTest, OkRefusesNoneAndAllWithTheirMessagesYetComputesTheNations) {
  struct TCase {
    std::vector<TNation> People, Selected;
    // Closes is what NetworkSetupOk returns: true when the selection is accepted and the dialog
    // may close. Local is expected in LocalNations in either case, even after a refusal.
    bool Closes;
    std::optional<TMsg> Message;
    std::vector<TNation> Local;
  };
  const std::vector<TNation> all = {nUSA, nUK, nFrance, nUSSR, nNaziGermany, nJapanOld, nItaly};
  const TCase cases[] = {
      {{nNaziGermany, nUSA},
       {nNaziGermany},
       true,
       std::nullopt,
       {nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK}},
      {{nNaziGermany, nUSA}, {nUSA}, true, std::nullopt, {nUSA}},
      {{nNaziGermany, nUSA}, {}, false, TMsg::SelectANation, {}},
      {{nNaziGermany, nUSA}, {nUSA, nNaziGermany}, false, TMsg::NotAllNations, all},
      // A computer nation is not an item: selecting it selects nothing.
      {{nNaziGermany, nUSA}, {nUSSR}, false, TMsg::SelectANation, {}},
      // A lone person's item selected counts as every item; the close box then keeps
      // what OK computed, so this program plays every nation.
      {{nNaziGermany}, {nNaziGermany}, false, TMsg::NotAllNations, all},
      {{nNaziGermany}, {}, false, TMsg::SelectANation, {}},
  };
  for (const TCase& c : cases) {
    ChoosePeople(Game, c.People);
    // 0x55 sets bits 0, 2, 4 and 6, which is no case's expected result. Bits left over from before
    // the call would therefore show, also where OK is refused.
    Game.State.LocalNations = 0x55;
    View.Messages.clear();
    EXPECT_EQ(Game.NetworkSetupOk(c.Selected), c.Closes) << c.Selected.size();
    EXPECT_EQ(Game.State.LocalNations, Nations(c.Local)) << c.Selected.size();
    // The rule asked directly must give the same verdict as the dialog's OK. An empty optional
    // means the selection is accepted.
    EXPECT_EQ(NetworkSelectionRefusal(Game.State, c.Selected), c.Message);
    if (!c.Message) {
      EXPECT_TRUE(View.Messages.empty());
    } else {
      ASSERT_EQ(View.Messages.size(), 1u);
      EXPECT_EQ(View.Messages[0].Text, Message(*c.Message));
      EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
      EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
    }
  }
  EXPECT_EQ(Message(TMsg::SelectANation), "You must select at least one Nation.");
  EXPECT_EQ(Message(TMsg::NotAllNations), "You cannot select all Nations in a network game.");
}

TEST(NetworkWaitLabel, NamesTheNationToMove) {
  EXPECT_EQ(NetworkWaitLabel(nNaziGermany), "Waiting for Germany...");
  EXPECT_EQ(NetworkWaitLabel(nUSA), "Waiting for United States...");
  EXPECT_EQ(NetworkWaitLabel(nUK), "Waiting for United Kingdom...");
}

TEST_F(NetworkSetupTest, BeginWritesTheFileAsksForTheNationsAndWaitsWithTheNewGameInIt) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  const std::string path = Scratch.File("shared.VXG");
  ASSERT_TRUE(BeginNetworkGame(Game, path));
  // The view logs the number of the nation to move, and 4 is Germany. The host is sent to the
  // waiting screen even though Germany is its own nation.
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"network setup", "wait 4"}));
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(Game.State.NetworkGame);
  EXPECT_EQ(Game.State.NetworkFile, path);
  EXPECT_EQ(Game.State.LocalNations, Nations({nNaziGermany, nFrance, nItaly, nUSSR, nJapanOld, nUK}));
  // The first turn is started by the program that plays Germany, from the file.
  EXPECT_EQ(Game.State.Turn, 0);
  EXPECT_EQ(Game.State.CurrentNation, nNaziGermany);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  // The bytes match the state after the setup dialog, so the file is written once the nations are
  // chosen.
  EXPECT_EQ(bytes, EncodeSavedGame(Game.State, Game.World)) << "the set-up new game is in the file";
  EXPECT_EQ(bytes[0], nNaziGermany);
}

// Units are cut off, not rounded: 3599 seconds are 59 whole minutes, and 7 hours 59 minutes are
// still "7 hours". Below 5 seconds the text is "just now", which also covers a negative age, as
// when the file's time is ahead of this clock. A count of 1 takes the singular.
TEST(SharedFileAgeText, SaysHowLongAgoInTheLargestWholeUnit) {
  using std::chrono::seconds;
  const struct {
    long long Seconds;
    const char* Text;
  } cases[] = {
      {-3, "The shared file changed just now."},
      {0, "The shared file changed just now."},
      {4, "The shared file changed just now."},
      {5, "The shared file last changed 5 seconds ago."},
      {59, "The shared file last changed 59 seconds ago."},
      {60, "The shared file last changed 1 minute ago."},
      {3599, "The shared file last changed 59 minutes ago."},
      {3600, "The shared file last changed 1 hour ago."},
      {7 * 3600 + 59 * 60, "The shared file last changed 7 hours ago."},
      {86400, "The shared file last changed 1 day ago."},
      {3 * 86400 + 5, "The shared file last changed 3 days ago."},
  };
  for (const auto& c : cases) EXPECT_EQ(SharedFileAgeText(seconds(c.Seconds)), c.Text) << c.Seconds;
}

// While the host's setup dialog is open the shared file holds no game, not even an older one
// that was there: a joiner cannot take it for the game being set up.
TEST_F(NetworkSetupTest, TheFileHoldsNoGameUntilTheHostsSetupIsDone) {
  const std::string path = Scratch.File("shared.VXG");
  // A complete game lies in the file beforehand, so finding it empty later shows that beginning
  // has cleared it.
  ASSERT_TRUE(WriteFileAtomically(path, EncodeSavedGame(Game.State, Game.World)));  // last week's game
  EXPECT_FALSE(NetworkGameBeingSetUp(path));
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  // Shows that the checks in OnSetup ran to their end. An ASSERT that fails in there leaves only
  // the lambda, and a hook never called would check nothing.
  bool checked = false;
  // Runs inside the host's ShowNetworkSetup, before OK is pressed, which is the moment a joiner
  // might open the file.
  View.OnSetup = [&] {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // An existing file of no bytes is the sign of a game being set up. A file with a game in it
    // and a missing file do not count as that.
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(NetworkGameBeingSetUp(path));
    TNetworkView view;
    view.Selection = {nUSA};
    // The joiner has its own view and game, so its failure message does not end up among the
    // host's.
    TGame joiner(view, 6);
    EXPECT_FALSE(JoinNetworkGame(joiner, path));
    EXPECT_EQ(view.MessageTexts(), (std::vector<std::string>{"Load data failed!"}));
    EXPECT_FALSE(joiner.State.NetworkGame);
    checked = true;
  };
  ASSERT_TRUE(BeginNetworkGame(Game, path));
  EXPECT_TRUE(checked);
  // Once the host is done the same path holds the game, and a joiner could load it.
  EXPECT_FALSE(NetworkGameBeingSetUp(path));
  EXPECT_FALSE(NetworkGameBeingSetUp(Scratch.File("missing.VXG")));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, EncodeSavedGame(Game.State, Game.World));
}

TEST_F(NetworkSetupTest, BeginStopsWhenTheFileCannotBeWritten) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  // The folder does not exist, so the first write fails. That write comes before the setup dialog,
  // which is why no dialog is logged.
  EXPECT_FALSE(BeginNetworkGame(Game, Scratch.File("no-such-folder/shared.VXG")));
  EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{"Save data failed!"}));
  EXPECT_TRUE(View.Dialogs.empty()) << "neither the setup dialog nor the waiting";
  EXPECT_FALSE(Game.State.NetworkGame);
}

TEST_F(NetworkSetupTest, JoinLoadsTheSharedGameAsksForTheNationsAndWaits) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  const std::string path = Scratch.File("shared.VXG");
  ASSERT_TRUE(BeginNetworkGame(Game, path));

  TNetworkView view;
  view.Selection = {nUSA};
  TGame other(view, 6);
  ASSERT_TRUE(JoinNetworkGame(other, path));
  // The joiner goes through the same two screens as the host and waits for Germany, the nation to
  // move in the loaded game.
  EXPECT_EQ(view.Dialogs, (std::vector<std::string>{"network setup", "wait 4"}));
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(other.State.NetworkGame);
  EXPECT_EQ(other.State.NetworkFile, path);
  EXPECT_EQ(other.State.LocalNations, Nations({nUSA}));
  // The two programs play different nations and still encode to the same bytes, so the choice of
  // local nations is not part of the saved game. Each program keeps its own.
  EXPECT_EQ(EncodeSavedGame(other.State, other.World), EncodeSavedGame(Game.State, Game.World));
}

TEST_F(NetworkSetupTest, JoinStopsAtAFileThatCannotBeLoadedAndChangesNothing) {
  Game.StartGame(true, false);
  View.Dialogs.clear();
  View.Messages.clear();
  // A copy to compare with after each failed join. The file cut in half matters most here: reading
  // may get some way before it fails, and none of it may reach the running game.
  const TGameState before = Game.State;
  const std::string corrupt = Scratch.File("short.VXG");
  std::vector<uint8_t> bytes = EncodeSavedGame(Game.State, Game.World);
  bytes.resize(bytes.size() / 2);
  ASSERT_TRUE(WriteFileAtomically(corrupt, bytes));
  for (const std::string& path : {Scratch.File("missing.VXG"), corrupt}) {
    // Each path must produce exactly one message of its own.
    View.Messages.clear();
    EXPECT_FALSE(JoinNetworkGame(Game, path)) << path;
    EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{"Load data failed!"})) << path;
    EXPECT_TRUE(View.Dialogs.empty()) << path;
    EXPECT_EQ(Game.State, before) << path;
  }
}

// Germany's program with Germany's person to move: every way of leaving is refused with
// message 79 and the game goes on; saving a copy elsewhere is allowed.
TEST_F(NetworkSetupTest, WhileALocalNationIsToMoveEveryWayOfLeavingIsRefused) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  ASSERT_TRUE(BeginNetworkGame(Game, Scratch.File("shared.VXG")));
  // Beginning leaves the game at turn 0; this starts game turn 1 with Germany's person to move,
  // the situation in which leaving is refused.
  StartNetworkTurn(Game);
  ASSERT_EQ(Game.State.Turn, 1);
  ASSERT_TRUE(Game.State.IsLocal(Game.State.CurrentNation));
  const TGameState before = Game.State;
  View.Messages.clear();
  View.Dialogs.clear();
  // These answers would let a new game or an opened file go through, so a missing refusal would
  // show as a logged dialog or a changed state.
  View.NewGameOptionsOk = true;
  View.OpenPath = Scratch.File("shared.VXG");
  const std::string leave = Message(TMsg::NetworkLeave);
  EXPECT_EQ(leave, "You are only allowed to leave the network game while another player is taking their turn.");

  EXPECT_FALSE(Game.MayLeaveGame());
  EXPECT_FALSE(Game.SystemNewGame());
  EXPECT_FALSE(Game.SystemOpenGame());
  EXPECT_FALSE(Game.SystemExit());
  // Four ways of leaving were tried, and each shows the message once.
  EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{leave, leave, leave, leave}));
  for (const auto& m : View.Messages) {
    if (m.Text == leave) {
      EXPECT_EQ(m.Kind, TMsgKind::Information);
      EXPECT_EQ(m.Buttons, TMsgButtons::Ok);
    }
  }
  EXPECT_TRUE(View.Dialogs.empty()) << "no options dialog, no open dialog";
  // Being refused must leave no trace: the whole state equals the copy taken before the attempts.
  EXPECT_EQ(Game.State, before);

  View.Messages.clear();
  // Saving takes the ordinary save dialog, answered with another path than the shared file. The
  // copy holds the current position, and the game remains a network game.
  View.SavePath = Scratch.File("copy.VXG");
  Game.SystemSaveGame();
  EXPECT_TRUE(View.Messages.empty());
  std::vector<uint8_t> copy;
  ASSERT_TRUE(ReadWholeFile(View.SavePath, copy));
  EXPECT_EQ(copy, EncodeSavedGame(Game.State, Game.World));
  EXPECT_TRUE(Game.State.NetworkGame);
}

TEST_F(NetworkSetupTest, ANetworkGameThatIsOverOrLeftMayBeLeftWithoutQuestions) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nUSA};
  ASSERT_TRUE(BeginNetworkGame(Game, Scratch.File("shared.VXG")));
  View.Messages.clear();
  // Set by hand, as if the game had just ended; being over is enough to leave without a question.
  Game.State.GameOver = true;
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_TRUE(View.Messages.empty());

  // Put back to false so that the true found below must come from LeaveNetworkGame. It also clears
  // the network flag and the local nations, and the game left behind counts as over.
  Game.State.GameOver = false;
  LeaveNetworkGame(Game);
  EXPECT_FALSE(Game.State.NetworkGame);
  EXPECT_EQ(Game.State.LocalNations, 0);
  EXPECT_TRUE(Game.State.GameOver);
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_TRUE(View.Messages.empty());
}

// Germany's program starts a game turn in which the Axis has lost: the others learn it from
// the file, and this program, its game over, may be left.
TEST_F(NetworkSetupTest, AVictoryAtANetworkTurnStartIsWrittenForTheOthers) {
  ChoosePeople(Game, {nNaziGermany, nUSA});
  View.Selection = {nNaziGermany};
  const std::string path = Scratch.File("shared.VXG");
  ASSERT_TRUE(BeginNetworkGame(Game, path));
  // The three Axis nations lose all their land to the USA, so the turn start finds an Allied
  // victory.
  Game.World.ForEachLand([](TVexorTile& zone) {
    if (zone.Nation == nNaziGermany || zone.Nation == nJapanOld || zone.Nation == nItaly) zone.Nation = nUSA;
  });
  // The question whether to go on is asked during StartNetworkTurn, so the "no" has to be ready
  // before it. With that answer the game is over.
  View.EndAfterVictory = true;
  View.Dialogs.clear();
  StartNetworkTurn(Game);
  EXPECT_TRUE(Game.State.GameOver);
  // The turn stops after its events: no production and no waiting follow. This program ended the
  // game itself, so it shows the high scores, which a program that finds the end by waiting does
  // not.
  EXPECT_EQ(View.Dialogs, (std::vector<std::string>{"events 1", "high scores", "system functions"}));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  // The finished game must reach the file, since the waiting programs learn of the end from
  // nowhere else.
  EXPECT_EQ(bytes, EncodeSavedGame(Game.State, Game.World)) << "the finished game is in the file";
  EXPECT_EQ(Game.State.Turn, 1);
  View.Messages.clear();
  EXPECT_TRUE(Game.MayLeaveGame());
  EXPECT_TRUE(View.Messages.empty());
}

}  // namespace
}  // namespace vexor
