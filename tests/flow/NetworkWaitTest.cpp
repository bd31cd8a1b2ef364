// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting of a network game on a fake clock: what is read and when, files caught while
// being written, the one failure message, files behind the game, a hand-over that did not
// land, a finished game, and the chain of local nations played at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "flow/Game.h"
#include "flow/Network.h"
#include "flow/NetworkFixture.h"
#include "flow/NetworkWait.h"
#include "model/Messages.h"
#include "persistence/FileIO.h"
#include "persistence/SavedGame.h"

namespace vexor {
namespace {

using namespace std::chrono_literals;
using test::ChoosePeople;
using test::Nations;
using test::TNetworkView;
using test::TScratchFolder;

// The text the player sees when a load fails for good. One test compares the shown message with
// it, and the chain test counts it to prove that no load failed.
const std::string LoadFailed = "Load data failed!";

// Truncates the file and fills it under its own name, so a reader can meet any stage of the
// content, which WriteFileAtomically is meant to avoid. The tests use it to leave partial files
// behind. The stream closes on return, so the next poll finds the bytes on disk.
void WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A failed read is recorded against the path but does not stop the test; the caller then gets
// whatever the buffer holds.
std::vector<uint8_t> Read(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
  return bytes;
}

// One program of a game with Germany and the USA played by people, on a fake clock.
class NetworkWaitTest : public ::testing::Test {
 protected:
  // The members are initialised in this order and depend on it: Path needs Scratch, Game holds on
  // to View, and Wait is built on Game and reads Now through its lambda.
  TScratchFolder Scratch;
  std::string Path = Scratch.File("shared.VXG");
  // Time moves only when a test adds to it, so the intervals below are exact and nothing sleeps.
  std::chrono::steady_clock::time_point Now{};
  TNetworkView View;
  TGame Game{View, 11};
  TNetworkWait Wait{Game, [this] { return Now; }};

  void SetUp() override {
    Game.Paths.HighScoreFile = Scratch.File("HISCORE.TXT");
    // The game asks its view to wait, and the view passes that on to Wait. Without this hook a
    // joined game would never start its waiting, and the check in JoinAs would fail.
    View.OnWait = [this](TNation) { Wait.Begin(); };
  }

  // Germany's program begins the game; this program (local) joins it.
  void JoinAs(std::vector<TNation> local) {
    // The beginning program lives only inside this function. After it returns nothing else writes
    // the shared file, so each test plays the other programs itself by writing to Path.
    TNetworkView view;
    view.Selection = {nNaziGermany};
    TGame first(view, 3);
    first.Paths.HighScoreFile = Scratch.File("HISCORE1.TXT");
    ChoosePeople(first, {nNaziGermany, nUSA});
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(BeginNetworkGame(first, Path));
    View.Selection = std::move(local);
    ASSERT_TRUE(JoinNetworkGame(Game, Path));
    ASSERT_TRUE(Wait.Waiting());
    // Joining may have left messages and dialogs; they are dropped so that a test counts only what
    // its own polls cause.
    View.Messages.clear();
    View.Dialogs.clear();
  }

  // The shared game as it stands, with another nation to move.
  std::vector<uint8_t> FileWith(TNation toMove, int16_t turn = 1) {
    // Path must hold a complete saved game at the time of the call, since the result is built from
    // it. Nation, step, turn and both histories are replaced; everything else is kept, so the
    // result counts as the same game.
    TGameState gs;
    TWorld world;
    EXPECT_TRUE(DecodeSavedGame(Read(Path), gs, world));
    gs.CurrentNation = toMove;
    gs.TurnStep = static_cast<uint8_t>(StepOfNation(toMove));
    gs.Turn = turn;
    // The histories hold one record for each game turn: turn 2 gives two records, turn 0 none.
    // Whatever was in them before is lost, including edits a test made there.
    gs.ProductionHistory.assign(turn, THistoryRecord{});
    gs.ValueHistory.assign(turn, THistoryRecord{20, 20, 10, 20, 30, 20, 10});
    return EncodeSavedGame(gs, world);
  }

  // The clock moves first, so the poll already sees the new time.
  TNetworkPoll PollAfter(std::chrono::milliseconds ms) {
    Now += ms;
    return Wait.Poll();
  }

  // The game as its saved bytes, so one comparison covers all that a save holds and can be made
  // directly against a file.
  std::vector<uint8_t> Memory() const { return EncodeSavedGame(Game.State, Game.World); }
};

TEST_F(NetworkWaitTest, AnUnchangedFileIsNotReadAgainUntilTheSafetyInterval) {
  JoinAs({nUSA});
  const std::vector<uint8_t> before = Memory();
  EXPECT_EQ(Wait.Poll(), TNetworkPoll::KeepWaiting);  // Germany to move: not this program's
  EXPECT_EQ(Wait.Reads(), 1);
  // Nine polls bring the clock to 900 ms after the first read. The tenth, below, reaches 1000 ms
  // and causes the second read.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(Wait.Reads(), 1) << "nothing changed";
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(Wait.Reads(), 2) << "read again after a second, in case the times are coarse";
  EXPECT_EQ(Memory(), before);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(NetworkWaitTest, AChangedFileIsReadAtOnceAndAnotherNationsFileIsNeverLoaded) {
  JoinAs({nUSA});
  const std::vector<uint8_t> before = Memory();
  EXPECT_EQ(Wait.Poll(), TNetworkPoll::KeepWaiting);
  // The nations come in order of play, so each file is further on than the one before it and
  // cannot be turned down as an old one.
  for (TNation n : {nFrance, nItaly, nUSSR, nJapanOld, nUK}) {
    ASSERT_TRUE(WriteFileAtomically(Path, FileWith(n)));
    const int reads = Wait.Reads();
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << n;
    EXPECT_EQ(Wait.Reads(), reads + 1) << n;
    // The second poll gives the wait two agreeing reads of the file. Even then the game is not
    // loaded, because the nation to move is not local.
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << n;
    ASSERT_NE(Wait.SeenFile(), nullptr);
    EXPECT_EQ(Wait.SeenFile()->CurrentNation, n);
  }
  EXPECT_EQ(Memory(), before) << "the game in memory is untouched";
  EXPECT_TRUE(Wait.Waiting());
}

TEST_F(NetworkWaitTest, ALocalNationsFileIsLoadedOnceTwoReadsAgreeAndTheWaitingEnds) {
  JoinAs({nUSA});
  EXPECT_EQ(Wait.Poll(), TNetworkPoll::KeepWaiting);
  const std::vector<uint8_t> handOver = FileWith(nUSA);
  ASSERT_TRUE(WriteFileAtomically(Path, handOver));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << "seen once";
  // One read is not enough to change the game, even though this file was complete from the start.
  EXPECT_NE(Memory(), handOver);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  EXPECT_EQ(Memory(), handOver);
  EXPECT_EQ(Game.State.CurrentNation, nUSA);
  EXPECT_FALSE(Wait.Waiting());
  // While the local nation takes its turn the file is not even looked at.
  const int reads = Wait.Reads();
  // This file is newer and names the local nation, so a wait still running would take it. The 20
  // polls last two seconds, well past the one-second safety interval.
  ASSERT_TRUE(WriteFileAtomically(Path, FileWith(nUSA, 2)));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(Wait.Reads(), reads);
  EXPECT_EQ(Memory(), handOver);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(NetworkWaitTest, AFileCaughtWhileBeingWrittenIsRetriedQuietly) {
  JoinAs({nUSA});
  // The file as it was joined. It serves as the old content in one case and is put back after
  // every case.
  const std::vector<uint8_t> old = Read(Path);
  using TPart = std::vector<uint8_t> (*)(const std::vector<uint8_t>& complete, const std::vector<uint8_t>& old);
  const struct {
    const char* What;
    TPart Part;
  } cases[] = {
      {"empty", [](const auto&, const auto&) { return std::vector<uint8_t>{}; }},
      {"first byte only", [](const auto& c, const auto&) { return std::vector<uint8_t>(c.begin(), c.begin() + 1); }},
      {"half", [](const auto& c, const auto&) { return std::vector<uint8_t>(c.begin(), c.begin() + c.size() / 2); }},
      {"all but the last byte",
       [](const auto& c, const auto&) { return std::vector<uint8_t>(c.begin(), c.end() - 1); }},
      {"new first byte over the old file",
       [](const auto& c, const auto& o) {
         // Length and all bytes but the first belong to the old game, as when a writer has only
         // just started over an existing file.
         std::vector<uint8_t> b = o;
         b[0] = c[0];
         return b;
       }},
      {"garbage",
       [](const auto& c, const auto&) {
         // The length and first byte are those of the finished file, so neither can give the
         // damage away.
         std::vector<uint8_t> b(c.size(), 0xA5);
         b[0] = c[0];
         return b;
       }},
  };
  int16_t turn = 0;
  for (const auto& c : cases) {
    // Each case hands over a later game turn, so no file is this program's own.
    const std::vector<uint8_t> complete = FileWith(nUSA, ++turn);
    // The case before ended with TurnReady, which stops the waiting, so it has to be started
    // again.
    Wait.Begin();
    View.Messages.clear();
    const std::vector<uint8_t> before = Memory();
    WriteInPlace(Path, c.Part(complete, old));
    // Retried on every poll for almost five seconds, without a word.
    const int reads = Wait.Reads();
    // The first of the 49 polls makes the first failed read and the last comes 4.8 seconds later,
    // just short of the five seconds after which the message appears.
    for (int i = 0; i < 49; ++i) ASSERT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << c.What;
    EXPECT_EQ(Wait.Reads(), reads + 49) << c.What;
    EXPECT_TRUE(View.Messages.empty()) << c.What;
    EXPECT_EQ(Memory(), before) << c.What;
    // The writer finishes: the file is taken.
    WriteInPlace(Path, complete);
    // The failed reads do not count towards the agreement: the completed file still needs two
    // reads of its own.
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << c.What;
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady) << c.What;
    EXPECT_EQ(Memory(), complete) << c.What;
    EXPECT_TRUE(View.Messages.empty()) << c.What;
    // The next round calls FileWith, which decodes Path and needs a complete saved game there.
    WriteInPlace(Path, old);
  }
}

TEST_F(NetworkWaitTest, AFailureThatLastsFiveSecondsIsShownOnceAndTheWaitingGoesOn) {
  JoinAs({nUSA});
  for (const bool missing : {false, true}) {
    // The second round uses turn 2 because the first ends with turn 1 loaded. The file is built
    // before Path is damaged or removed, since FileWith reads it.
    const std::vector<uint8_t> complete = FileWith(nUSA, missing ? 2 : 1);
    const std::vector<uint8_t> partial(complete.begin(), complete.begin() + 1000);
    Wait.Begin();
    View.Messages.clear();
    if (missing)
      std::filesystem::remove(Path);
    else
      WriteInPlace(Path, partial);
    int failed = 0;
    // This poll makes the first failed read and starts the five seconds. Poll i of the loop comes
    // (i + 1) * 100 ms later, so i = 49 is exactly 5000 ms.
    EXPECT_EQ(Wait.Poll(), TNetworkPoll::KeepWaiting);
    for (int i = 0; i < 100; ++i) {  // ten seconds
      const TNetworkPoll poll = PollAfter(100ms);
      if (poll == TNetworkPoll::LoadFailed) {
        ++failed;
        EXPECT_EQ(i, 49) << "after five seconds";
      } else {
        EXPECT_EQ(poll, TNetworkPoll::KeepWaiting);
      }
    }
    // The polls after the fiftieth go on failing for another five seconds without a second
    // message.
    EXPECT_EQ(failed, 1) << missing;
    ASSERT_EQ(View.Messages.size(), 1u) << missing;
    EXPECT_EQ(View.Messages[0].Text, LoadFailed);
    EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Warning);
    EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
    EXPECT_TRUE(Wait.Waiting());
    // When the file was missing this creates it anew. The shown failure has not ended the waiting,
    // so the usual two reads load it.
    WriteInPlace(Path, complete);
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
    EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady) << missing;
    EXPECT_EQ(Memory(), complete);
  }
}

TEST_F(NetworkWaitTest, AnotherNationsHalfWrittenFileIsNoFailure) {
  JoinAs({nUSA});
  std::vector<uint8_t> partial = FileWith(nUK);
  // Cut-off files that name the USA bring the failure message after five seconds. This one names
  // the UK, which is not local, and stays silent for ten.
  partial.resize(500);
  WriteInPlace(Path, partial);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(NetworkWaitTest, AFileThatStillChangesIsNotTakenEvenWhenEachReadIsComplete) {
  JoinAs({nUSA});
  const std::vector<uint8_t> complete = FileWith(nUSA);
  // A drive writing in place: the new beginning, past the turn step, over the old end.
  std::vector<uint8_t> hybrid = FileWith(nUK);
  // The offset is counted back from the end: 8 + 238 + 28 + 2 + 6 + 1 = 283 bytes. The 28 is
  // multiplied by the number of game turns, here 1. The next check confirms the place by finding
  // the USA's step, 7.
  const size_t turnStepAt = complete.size() - 8 - 238 - 28 * 1 - 2 - 6 - 1;
  ASSERT_EQ(complete[turnStepAt], 7);
  std::copy(complete.begin(), complete.begin() + turnStepAt + 1, hybrid.begin());
  // Both files come from one saved game and differ only in nation and step, so the mix could equal
  // the finished file without this changed bit.
  hybrid[hybrid.size() - 8 - 10] ^= 0x40;  // an old value the new file no longer has
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(DecodeSavedGame(hybrid, gs, world)) << "the mix passes every check";
  ASSERT_NE(hybrid, complete);

  WriteInPlace(Path, hybrid);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  // The hybrid has been read once and would be loaded if the next read agreed. The replacement
  // breaks the agreement, and counting starts again with the new content.
  WriteInPlace(Path, complete);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << "changed since the last read";
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  EXPECT_EQ(Memory(), complete);
}

TEST_F(NetworkWaitTest, AFileBehindTheGameIsNeverLoadedAndAFailedHandOverIsWrittenAgain) {
  JoinAs({nUSA});
  const std::vector<uint8_t> taken = FileWith(nUSA);
  ASSERT_TRUE(WriteFileAtomically(Path, taken));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  ASSERT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  // The USA's turn ends but its save does not reach the file: it still names the USA.
  Game.State.TurnStep = 1;
  Game.State.CurrentNation = nNaziGermany;
  Wait.Begin();
  const std::vector<uint8_t> handOver = Memory();
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << "read once";
  EXPECT_EQ(Read(Path), taken);
  // The second read confirms that the file is behind the game and is the very one this turn was
  // taken from. That marks a lost hand-over, so the poll writes the game in memory back to Path.
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << "the USA's turn is not played again";
  EXPECT_EQ(Read(Path), handOver) << "the hand-over is written again";
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(Memory(), handOver);

  // A file behind the game that this program did not take its turn from stays as it is.
  const std::vector<uint8_t> older = FileWith(nUSA);
  std::vector<uint8_t> stranger = older;
  // One changed bit is enough: the file no longer matches the one the turn was taken from, so the
  // wait may not overwrite it and tells the player instead.
  stranger[stranger.size() - 3] ^= 1;  // another England bombing: another game
  ASSERT_TRUE(WriteFileAtomically(Path, stranger));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(Read(Path), stranger);
  EXPECT_EQ(Memory(), handOver);
  EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{OlderGameText(Path)}));
}

// The game in memory has had its game turn 2; the file it handed over names Germany. A file
// that does not continue it is not loaded, whichever nation it names, and is told once.
TEST_F(NetworkWaitTest, ASwappedOrRolledBackFileIsToldOnceAndNeverLoaded) {
  JoinAs({nUSA});
  ASSERT_TRUE(WriteFileAtomically(Path, FileWith(nUSA, 2)));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  ASSERT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  Game.State.TurnStep = 1;
  Game.State.CurrentNation = nNaziGermany;
  // The hand-over is written by the test, so memory and file agree at turn 2, step 1. The cases
  // are measured against this position.
  const std::vector<uint8_t> handOver = Memory();
  ASSERT_TRUE(WriteFileAtomically(Path, handOver));
  // Starts from a file of this same game and changes only what the edit touches, so a rejection
  // can be traced to that one difference. The edit runs after FileWith has filled the histories
  // and is therefore kept.
  const auto edited = [&](TNation toMove, int16_t turn, const std::function<void(TGameState&)>& edit) {
    TGameState gs;
    TWorld world;
    EXPECT_TRUE(DecodeSavedGame(FileWith(toMove, turn), gs, world));
    edit(gs);
    return EncodeSavedGame(gs, world);
  };
  const auto same = [](TGameState&) {};
  // All the files are built here, while Path still holds the hand-over. Inside the loop FileWith
  // would start from the file of the case before.
  const struct {
    const char* What;
    std::vector<uint8_t> File;
    bool Older;
  } cases[] = {
      {"rolled back a game turn, naming this program's nation", FileWith(nUSA, 1), true},
      {"rolled back within the game turn", FileWith(nUK, 2), true},
      {"rolled back to the game's start", edited(nNaziGermany, 0, same), true},
      {"another game, further on",
       edited(nUSA, 5,
              [](TGameState& gs) {
                // Resources and history both differ here. The other two foreign games differ in
                // one thing each: who plays the UK, and one history value.
                gs.Nations[nUSA].Resources = TReal48(777);
                gs.ValueHistory[0][nUSA] = 31;
              }),
       false},
      {"another game with the same history and other people",
       edited(nUSA, 3, [](TGameState& gs) { gs.Nations[nUK].Computer = false; }), false},
      {"another game of the same game turn", edited(nUSA, 2, [](TGameState& gs) { gs.ValueHistory[1][nUK] = 1; }),
       false},
  };
  // The game stands at turn 2, step 1. Turn 1 step 7, turn 2 step 6 and turn 0 step 1 all lie
  // before that and count as older. The last case, turn 2 step 7, lies before it too, but its
  // history differs, and it is told as a different game.
  for (const auto& c : cases) {
    Wait.Begin();
    View.Messages.clear();
    ASSERT_TRUE(WriteFileAtomically(Path, c.File));
    // Three seconds of polls include repeated reads of the unchanged file, which must not repeat
    // the message.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting) << c.What;
    EXPECT_EQ(Memory(), handOver) << c.What;
    EXPECT_EQ(Read(Path), c.File) << c.What << ": the file is left as it is";
    ASSERT_EQ(View.Messages.size(), 1u) << c.What;
    EXPECT_EQ(View.Messages[0].Text, c.Older ? OlderGameText(Path) : DifferentGameText(Path)) << c.What;
    EXPECT_EQ(View.Messages[0].Kind, TMsgKind::Information);
    EXPECT_EQ(View.Messages[0].Buttons, TMsgButtons::Ok);
    // A refused file is not offered as the state of the shared game.
    EXPECT_EQ(Wait.SeenFile(), nullptr) << c.What;
    EXPECT_TRUE(Wait.Waiting());
  }
  // The real continuation still comes through, without a word.
  View.Messages.clear();
  // Path still holds the last case's file. That case changed only a history value, and FileWith
  // replaces the histories, so the result is again this game's true continuation. A case that
  // changes anything else must not come last.
  const std::vector<uint8_t> next = FileWith(nUSA, 3);
  ASSERT_TRUE(WriteFileAtomically(Path, next));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  EXPECT_EQ(Memory(), next);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(NetworkWaitTest, AConflictCopyIsToldOnceAndSyncTemporaryFilesAreIgnored) {
  JoinAs({nUSA});
  // Three names are temporary files of the shared game; the fourth is a conflict copy, but of
  // another game. None of them may lead to a message.
  for (const char* name : {".syncthing.shared.VXG.tmp", "~syncthing~shared.VXG.tmp", ".shared.VXG.Ab12Cd.vexor-tmp",
                           "other.sync-conflict-20261225-210000-ABCDEFG.VXG"})
    WriteInPlace(Scratch.File(name), {1, 2, 3});
  for (int i = 0; i < 15; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_TRUE(View.Messages.empty());

  const std::string first = Scratch.File("shared.sync-conflict-20261225-210000-ABCDEFG.VXG");
  // The copy holds a complete game, so only its name marks it as a conflict copy: the shared
  // file's stem, the conflict mark, then the same extension.
  WriteInPlace(first, Read(Path));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(View.MessageTexts(), (std::vector<std::string>{ConflictCopyText(first, Path)}));
  // Told for good: a later waiting does not repeat it, but tells a new copy.
  Wait.Begin();
  const std::string second = Scratch.File("shared.sync-conflict-20261225-211500-HIJKLMN.VXG");
  WriteInPlace(second, Read(Path));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  // The messages are not cleared in between, so the list also proves that the first copy was not
  // told again after the new Begin.
  EXPECT_EQ(View.MessageTexts(),
            (std::vector<std::string>{ConflictCopyText(first, Path), ConflictCopyText(second, Path)}));
  // The game in the shared file is the one that goes on.
  const std::vector<uint8_t> next = FileWith(nUSA);
  ASSERT_TRUE(WriteFileAtomically(Path, next));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  EXPECT_EQ(Memory(), next);
}

TEST_F(NetworkWaitTest, TheWaitingKnowsWhenTheFileLastChanged) {
  JoinAs({nUSA});
  // The first entry is the access time, the second the modification time. Only the second has a
  // fraction, 250,000,000 ns, so the expected 1700000000250 ms shows both that the right time is
  // used and that its fraction survives.
  const timespec times[2] = {{1700000000, 0}, {1700000000, 250000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path.c_str(), times, 0), 0);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  ASSERT_TRUE(Wait.LastChanged());
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(Wait.LastChanged()->time_since_epoch()).count(),
            1700000000250);
  std::filesystem::remove(Path);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  // With the file gone there is no time to report; the value from the poll before is not kept.
  EXPECT_FALSE(Wait.LastChanged());
}

TEST_F(NetworkWaitTest, TheFilesPositionsFollowTheOrderOfPlay) {
  // As the files of one game are written, turn end after turn end.
  const struct {
    int16_t Turn;
    uint8_t Step;
  } files[] = {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 1}, {2, 2}, {2, 7}, {2, 1}, {3, 2}};
  TGameState a, b;
  // Comparing neighbours is enough, because the order of the rest follows from them.
  for (size_t i = 1; i < std::size(files); ++i) {
    a.Turn = files[i - 1].Turn;
    a.TurnStep = files[i - 1].Step;
    b.Turn = files[i].Turn;
    b.TurnStep = files[i].Step;
    EXPECT_LT(NetworkGamePosition(a), NetworkGamePosition(b)) << i;
  }
}

TEST_F(NetworkWaitTest, AFinishedGameEndsTheWaitingOfEveryProgram) {
  JoinAs({nUSA});
  TGameState gs;
  TWorld world;
  ASSERT_TRUE(DecodeSavedGame(FileWith(nNaziGermany), gs, world));
  // The last three values add up to 60 + 40 + 30 = 130; in the files FileWith makes they come to
  // 60.
  gs.ValueHistory.back() = THistoryRecord{20, 20, 10, 20, 60, 40, 30};  // the Axis holds 130
  const std::vector<uint8_t> over = EncodeSavedGame(gs, world);
  ASSERT_TRUE(WriteFileAtomically(Path, over));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  // Germany is to move and is not local here, yet the file is loaded: a finished game goes to
  // every program, whoever is named, after the usual two reads.
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::GameEnded);
  EXPECT_EQ(Memory(), over);
  EXPECT_TRUE(Game.State.GameOver);
  EXPECT_FALSE(Wait.Waiting());
  EXPECT_TRUE(Game.MayLeaveGame()) << "nobody's turn is left to wait for";

  // Play that went on after the victory is no end.
  gs.VictoryCheckOff = true;
  ASSERT_TRUE(WriteFileAtomically(Path, EncodeSavedGame(gs, world)));
  // Loading the finished game set this flag and ended the waiting; both are undone by hand for the
  // second half.
  Game.State.GameOver = false;
  Wait.Begin();
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
}

TEST_F(NetworkWaitTest, APollMadeWhileTheFailureMessageIsOpenKeepsWaiting) {
  JoinAs({nUSA});
  std::vector<uint8_t> partial = FileWith(nUSA);
  partial.resize(10);
  WriteInPlace(Path, partial);
  int nested = 0;
  // Called while the outer Poll is still showing its message, as when a timer fires under an open
  // dialog. The inner poll must return without reading, or it would work on the same failure a
  // second time.
  View.OnFailureMessage = [&] {
    const int reads = Wait.Reads();
    EXPECT_EQ(Wait.Poll(), TNetworkPoll::KeepWaiting);
    EXPECT_EQ(Wait.Reads(), reads);
    ++nested;
  };
  // The first failed read is at 100 ms, so the message is due at 5100 ms, on the 51st poll. The
  // rest show that it does not come back.
  for (int i = 0; i < 60; ++i) PollAfter(100ms);
  EXPECT_EQ(nested, 1);
}

// Whoever may write the shared folder puts a link to a file of the player's in place of the
// shared file during the turn: the hand-over neither follows it nor replaces it.
TEST_F(NetworkWaitTest, ALinkPutInPlaceOfTheSharedFileDuringATurnIsNotWrittenThrough) {
  JoinAs({nUSA});
  ASSERT_TRUE(WriteFileAtomically(Path, FileWith(nUSA)));
  EXPECT_EQ(PollAfter(100ms), TNetworkPoll::KeepWaiting);
  ASSERT_EQ(PollAfter(100ms), TNetworkPoll::TurnReady);
  StartNetworkTurn(Game);
  const std::string home = Scratch.File("letter.txt");
  std::ofstream(home) << "the player's own file";
  std::filesystem::remove(Path);
  std::filesystem::create_symlink(home, Path);
  Game.Execute(cmd::EndTurn{});
  std::string text;
  ASSERT_TRUE(ReadWholeFile(home, text, TFileKind::Any));
  EXPECT_EQ(text, "the player's own file");
  EXPECT_TRUE(std::filesystem::is_symlink(Path));
  EXPECT_EQ(View.CountMessages("Save data failed!"), 1);
  // The waiting does not read through it either.
  for (int i = 0; i < 60; ++i) PollAfter(100ms);
  EXPECT_EQ(View.CountMessages(LoadFailed), 1);
}

// Germany's program: Germany's person, then France, Italy, the USSR, Japan and the UK
// handed over to it, each taken from the file it has just written, without waiting.
TEST(NetworkWaitChain, TheComputerNationsAfterALocalNationArePlayedAtOnce) {
  TScratchFolder scratch;
  const std::chrono::steady_clock::time_point now{};
  TNetworkView view;
  TGame game(view, 21);
  game.Paths.HighScoreFile = scratch.File("HISCORE.TXT");
  TNetworkWait wait(game, [&] { return now; });
  view.OnWait = [&](TNation) { wait.Begin(); };
  ChoosePeople(game, {nNaziGermany, nUSA});
  view.Selection = {nNaziGermany};
  const std::string path = scratch.File("shared.VXG");
  ASSERT_TRUE(BeginNetworkGame(game, path));
  ASSERT_EQ(wait.Poll(), TNetworkPoll::TurnReady);
  StartNetworkTurn(game);
  EXPECT_EQ(game.State.Turn, 1);
  EXPECT_EQ(view.Dialogs, (std::vector<std::string>{"network setup", "wait 4", "events 1", "production 4"}));
  view.Dialogs.clear();
  game.Execute(cmd::EndTurn{});  // the person ends Germany's turn
  std::vector<TNation> played;
  while (wait.Poll() == TNetworkPoll::TurnReady) {
    played.push_back(game.State.CurrentNation);
    StartNetworkTurn(game);  // a computer nation: played and handed over at once
  }
  EXPECT_EQ(played, (std::vector<TNation>{nFrance, nItaly, nUSSR, nJapanOld, nUK}));
  EXPECT_EQ(wait.Reads(), 7) << "one read each, the clock never moved";
  EXPECT_TRUE(wait.Waiting());
  EXPECT_EQ(game.State.CurrentNation, nUSA);
  EXPECT_EQ(Read(path), EncodeSavedGame(game.State, game.World));
  EXPECT_EQ(view.Count("wait"), 6);
  EXPECT_EQ(view.Count("production"), 0) << "computer turns show no dialog";
  EXPECT_EQ(view.CountMessages(LoadFailed), 0);
}

}  // namespace
}  // namespace vexor
