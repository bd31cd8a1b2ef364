// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "DialogFixture.h"
#include "MainWindowFixture.h"
#include "computer/ComputerPlayer.h"
#include "computer/ExpertComputer.h"
#include "computer/HardComputer.h"
#include "ui/controls/TFlag.h"
#include "ui/windows/TfrmComputer.h"
#include "ui/windows/TfrmMain.h"

namespace vexor::test {
namespace {

// Runs the computer-turn window on real timers and checks what it shows before, during and after a
// turn. RunTurn blocks: it waits for its timer, calls the function it was given and returns when
// the window has closed, so the tests collect values inside the lambda and compare them
// afterwards. A test that expects a finished turn either ticks Auto-Close first or queues a click
// on Close, because the window otherwise stays open. The second fixture reaches the same window
// through the main form's turn sequence, at three computer levels.
class TfrmComputerTest : public TEconomyFixture {
 protected:
  void SetUp() override {
    TEconomyFixture::SetUp();
    Turn(nNaziGermany);
    Game.State.Nations[nNaziGermany].Computer = true;
  }

  // Constructed with the fixture, so before SetUp gives the turn to Germany; the window has to
  // read the nation when a turn runs, not when it is built.
  TfrmComputer Frm{Game};
};

TEST_F(TfrmComputerTest, TheWindowsDesign) {
  EXPECT_EQ(Frm.size(), QSize(514, 347));
  EXPECT_TRUE(Frm.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Frm.panelComputer->geometry(), QRect(8, 8, 497, 33));
  EXPECT_EQ(Frm.flagComputer->size(), QSize(31, 19));
  EXPECT_EQ(Frm.memoComputer->geometry(), QRect(8, 48, 497, 265));
  EXPECT_TRUE(Frm.memoComputer->isReadOnly());
  EXPECT_EQ(Frm.memoComputer->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_EQ(Frm.pbClose->geometry(), QRect(392, 316, 113, 29));
  EXPECT_EQ(Frm.pbClose->text(), "&Close");
  EXPECT_TRUE(Frm.pbClose->isDefault());
  // isHidden tells an explicit hide apart; isVisible would be false for any child here, since the
  // window itself has not been shown.
  EXPECT_TRUE(Frm.pbClose->isHidden());
  EXPECT_EQ(Frm.cbAutoClose->text(), "Auto-Close");
  EXPECT_FALSE(Frm.cbAutoClose->isChecked());
  EXPECT_EQ(Frm.timerComputer.interval(), 500);
  EXPECT_FALSE(Frm.timerComputer.isActive());
  // Still the design caption, although SetUp has already made Germany the current nation: the text
  // changes when a turn runs.
  EXPECT_EQ(Frm.lblComputer->text(), "United States is Acting...");
  EXPECT_EQ(Frm.lblComputer->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(TfrmComputerTest, WithAutoCloseTheTurnRunsOnceLogsAndTheWindowClosesItself) {
  Frm.cbAutoClose->setChecked(true);
  int runs = 0;
  QString acting;
  // closeShown and flag start with the values the test does not expect, so the checks below also
  // fail if the lambda never sets them.
  bool closeShown = true;
  TNation flag = nUSA;
  QElapsedTimer clock;
  qint64 startedAfter = 0;
  clock.start();
  Frm.RunTurn([&] {
    ++runs;
    startedAfter = clock.elapsed();
    acting = Frm.lblComputer->text();
    closeShown = !Frm.pbClose->isHidden();
    flag = Frm.flagComputer->Nation();
    EXPECT_TRUE(Frm.Busy());
    // A second timer event while the turn runs does nothing.
    Frm.timerComputerTimer();
    Frm.LogLine("German forces attack France!");
    Frm.LogLine("German forces have conquered France!");
  });
  // Stays at 1 although the turn itself called timerComputerTimer again; without that guard the
  // call would start the turn inside itself.
  EXPECT_EQ(runs, 1);
  // The timer is set to 500 ms; a coarse Qt timer may fire 5% early, at 475 ms, so 450 leaves some
  // slack.
  EXPECT_GE(startedAfter, 450);
  EXPECT_EQ(acting, "German Computer Player is Acting ...");
  EXPECT_FALSE(closeShown);
  EXPECT_EQ(flag, nNaziGermany);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_FALSE(Frm.Busy());
  EXPECT_FALSE(Frm.timerComputer.isActive());
  EXPECT_EQ(Frm.lblComputer->text(), "German Computer Player has Completed its Turn");
  EXPECT_EQ(Frm.memoComputer->toPlainText(), "German forces attack France!\nGerman forces have conquered France!");
}

TEST_F(TfrmComputerTest, WithoutAutoCloseTheWindowWaitsForClose) {
  int runs = 0;
  bool waited = false;
  // Queued before RunTurn because that call does not return until the window closes. 1500 ms falls
  // well after the 500 ms start delay, when this empty turn is over.
  QTimer::singleShot(1500, &Frm, [&] {
    // Busy covers the wait for Close as well as the turn itself, so it is still true here and
    // drops when the window has gone.
    waited = Frm.isVisible() && !Frm.pbClose->isHidden() && Frm.Busy();
    EXPECT_EQ(Frm.lblComputer->text(), "German Computer Player has Completed its Turn");
    QTest::mouseClick(Frm.pbClose, Qt::LeftButton);
  });
  Frm.RunTurn([&] { ++runs; });
  EXPECT_TRUE(waited);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Frm.Busy());
  EXPECT_FALSE(Frm.isVisible());
}

TEST_F(TfrmComputerTest, NothingClosesTheWindowBeforeTheTurnIsPlayed) {
  Frm.cbAutoClose->setChecked(true);
  // 50 ms is inside the 500 ms start delay. If either call closed the window, the turn would be
  // skipped and runs would stay 0.
  QTimer::singleShot(50, &Frm, [&] {
    Frm.reject();
    Frm.accept();
  });
  int runs = 0;
  Frm.RunTurn([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

TEST_F(TfrmComputerTest, EveryActivationClearsTheLogAndKeepsAutoClose) {
  Frm.cbAutoClose->setChecked(true);
  Frm.RunTurn([&] { Frm.LogLine("Italian Bombers have bombed Malta!"); });
  Turn(nItaly);
  // A non-empty start value shows that the empty text was really read during the second turn,
  // before anything was logged.
  QString logAtStart = "x";
  Frm.RunTurn([&] { logAtStart = Frm.memoComputer->toPlainText(); });
  EXPECT_EQ(logAtStart, "");
  EXPECT_TRUE(Frm.cbAutoClose->isChecked());
  EXPECT_EQ(Frm.lblComputer->text(), "Italian Computer Player has Completed its Turn");
  EXPECT_EQ(Frm.flagComputer->Nation(), nItaly);
}

TEST_F(TfrmComputerTest, TheLongestCaptionFitsThePanelBesideTheFlag) {
  Turn(nJapanOld);
  Frm.cbAutoClose->setChecked(true);
  Frm.RunTurn([] {});
  EXPECT_EQ(Frm.lblComputer->text(), "Japanese Computer Player has Completed its Turn");
  EXPECT_GE(Frm.lblComputer->x(), Frm.flagComputer->geometry().right());
  EXPECT_LE(Frm.lblComputer->geometry().right(), Frm.panelComputer->width());
  // Measures the text itself, because a label that is too narrow cuts its caption off without
  // changing its geometry.
  EXPECT_LE(QFontMetrics(Frm.lblComputer->font()).horizontalAdvance(Frm.lblComputer->text()), Frm.lblComputer->width());
  EXPECT_TRUE(Frm.lblComputer->font().bold());
}

TEST_F(TfrmComputerTest, TheComputersLogGoesIntoTheWindowWhileItsTurnRuns) {
  TComputer computer(Game, "no-such-RULES.TXT");
  Game.Players.Computer(TComputerLevel::Standard) = &computer;
  Frm.cbAutoClose->setChecked(true);
  TComputerLog* during = nullptr;
  Frm.RunTurn([&] {
    // Read inside the turn, since the window is attached as the computer's log just for that time:
    // it is &Frm here and null again after RunTurn.
    during = computer.Log;
    computer.AddLog("German forces attack Poland!");
    computer.AddLog("German forces attack Poland!");
    computer.AddLog("German Bombers have bombed England!");
    // Four calls give three lines: the second call repeats the line before it and is dropped,
    // while this one follows a different line and is kept.
    computer.AddLog("German forces attack Poland!");
  });
  EXPECT_EQ(during, &Frm);
  EXPECT_EQ(computer.Log, nullptr);
  EXPECT_EQ(Frm.memoComputer->toPlainText(),
            "German forces attack Poland!\nGerman Bombers have bombed England!\nGerman forces attack Poland!");
}

TEST_F(TfrmComputerTest, BetweenThePartsOfALongTurnTheWindowTakesItsEvents) {
  TComputer computer(Game, "no-such-RULES.TXT");
  Game.Players.Computer(TComputerLevel::Standard) = &computer;
  Frm.cbAutoClose->setChecked(true);
  bool timerRan = false;
  bool ranBefore = true, ranAfter = false;
  QString shown;
  Frm.RunTurn([&] {
    computer.AddLog("German forces attack Poland!");
    // A zero timer fires as soon as events are processed, so it shows whether KeepResponsive lets
    // them through in the middle of a turn. ranBefore starts true so that its false must come from
    // the lambda.
    QTimer::singleShot(0, &Frm, [&] { timerRan = true; });
    ranBefore = timerRan;
    computer.Log->KeepResponsive();
    ranAfter = timerRan;
    shown = Frm.memoComputer->toPlainText();
  });
  EXPECT_FALSE(ranBefore);
  EXPECT_TRUE(ranAfter);
  EXPECT_EQ(shown, "German forces attack Poland!");  // the log grows while the turn runs
}

TEST_F(TfrmComputerTest, ANationWithNothingPlaysASilentTurn) {
  TComputer computer(Game, "no-such-RULES.TXT");
  Game.Players.Computer(TComputerLevel::Standard) = &computer;
  Frm.cbAutoClose->setChecked(true);
  // Plays the real turn for Germany, to which this test gives no units; the log stays empty but
  // the caption still reports completion.
  Frm.RunTurn([&] { computer.PlayTurn(Game, Game); });
  EXPECT_EQ(Frm.memoComputer->toPlainText(), "");
  EXPECT_EQ(Frm.lblComputer->text(), "German Computer Player has Completed its Turn");
}

TEST_F(TfrmComputerTest, WhatTheTurnThrowsComesOutOnceTheWindowHasClosed) {
  // Auto-Close is not ticked here, yet RunTurn must come back: a turn that throws closes the
  // window without waiting for the button, and the exception reaches the caller with Busy already
  // reset.
  EXPECT_THROW(Frm.RunTurn([] { throw std::runtime_error("net"); }), std::runtime_error);
  EXPECT_FALSE(Frm.isVisible());
  EXPECT_FALSE(Frm.Busy());
}

// The turn sequence shows the window for a computer nation and moves on when it closes.
class TfrmComputerMainTest : public MainWindowTest {
 protected:
  // A new game with France on the computer at the given level, played up to Italy's turn.
  void PlayFranceAt(TComputerLevel level) {
    Frm->show();
    TNewGameOptions options;
    options.Computer[nFrance] = true;
    ASSERT_TRUE(Game().ApplyNewGameOptions(options));
    // Set before StartGame, so that France's first turn is already played at this level.
    Game().SetComputerLevel(nFrance, level);
    Game().StartGame(true, false);
    // Nobody is there to press Close, and the sequence cannot move on to Italy while the window is
    // open.
    Frm->frmComputer->cbAutoClose->setChecked(true);
    Frm->pbEndTurnClick();
    // Gives up after 400 passes of at least 5 ms, about 2 seconds of waiting, without reporting a
    // failure. The callers therefore check CurrentNation themselves.
    for (int i = 0; i < 400 && Game().State.CurrentNation != nItaly; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(5);
    }
  }
};

TEST_F(TfrmComputerMainTest, AComputerTurnRunsInTheWindowAndTheSequenceMovesOn) {
  PlayFranceAt(TComputerLevel::Standard);
  EXPECT_EQ(Game().State.CurrentNation, nItaly);
  EXPECT_EQ(Frm->frmComputer->lblComputer->text(), "French Computer Player has Completed its Turn");
  EXPECT_FALSE(Frm->frmComputer->isVisible());
}

TEST_F(TfrmComputerMainTest, AHardNationPlaysWithTheHardComputerInTheSameWindow) {
  TPlayer* hardPlayer = Game().Players.Computer(TComputerLevel::Hard);
  ASSERT_NE(hardPlayer, nullptr);
  EXPECT_NE(hardPlayer, Game().Players.Computer(TComputerLevel::Standard));
  auto* hard = dynamic_cast<THardComputer*>(hardPlayer);
  ASSERT_NE(hard, nullptr);
  PlayFranceAt(TComputerLevel::Hard);
  EXPECT_EQ(Game().State.CurrentNation, nItaly);
  EXPECT_EQ(Frm->frmComputer->lblComputer->text(), "French Computer Player has Completed its Turn");
  QStringList lines;
  // Compares with the computer's own record instead of fixed text, so the test holds whatever
  // moves the computer chooses, as long as the window received the same lines in the same order.
  for (const std::string& line : hard->LogLines) lines << QString::fromStdString(line);
  EXPECT_EQ(Frm->frmComputer->memoComputer->toPlainText(), lines.join("\n"));
  EXPECT_EQ(hard->Log, nullptr);
}

TEST_F(TfrmComputerMainTest, AnExpertNationThinksWithABarThenPlaysInTheSameWindow) {
  auto* expert = dynamic_cast<TExpertComputer*>(Game().Players.Computer(TComputerLevel::Expert));
  ASSERT_NE(expert, nullptr);
  PlayFranceAt(TComputerLevel::Expert);
  EXPECT_EQ(Game().State.CurrentNation, nItaly);
  EXPECT_EQ(Frm->frmComputer->lblComputer->text(), "French Computer Player has Completed its Turn");
  // Every future it weighed was counted off on the bar, which is gone once it moves.
  const QProgressBar& bar = *Frm->frmComputer->barThinking;
  // One step for each rollout of each style: 3 styles with 10 rollouts, for example, would need a
  // maximum of 30. Reading the default settings keeps the test in step with them.
  EXPECT_EQ(bar.maximum(), static_cast<int>(ExpertStyles().size()) * TExpertSettings{}.Rollouts);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_FALSE(bar.isVisible());
  EXPECT_EQ(expert->LastScores.size(), ExpertStyles().size());
  EXPECT_EQ(expert->Log, nullptr);
}

}  // namespace
}  // namespace vexor::test
