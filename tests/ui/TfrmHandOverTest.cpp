// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/controls/TMapBoard.h"
#include "ui/windows/TfrmHandOver.h"

namespace vexor::test {
namespace {

// Checks when the screen must be covered between two people's turns, and how that cover behaves. A
// table first tries the rule HandOverDue on game states built by hand. The window tests then end
// Germany's turn in a real main window, where handlers queued in Answers deal with the dialogs in
// the order they open, and finally check that France has the turn.
TEST(HandOver, IsDueOnlyWhenTheScreenPassesFromOnePersonsNationToAnothers) {
  const struct {
    const char* Case;
    std::vector<TNation> People;
    TNation Current;
    // The nation of the person who moved last, or -1 when nobody has moved yet.
    int LastPerson;
    bool Network;
    bool Due;
  } cases[] = {
      {"two people, the other moved last", {nNaziGermany, nFrance}, nFrance, nNaziGermany, false, true},
      {"computers between them", {nNaziGermany, nUSA}, nUSA, nNaziGermany, false, true},
      {"the first turn of the game", {nNaziGermany, nFrance}, nNaziGermany, -1, false, false},
      {"one person plays alone", {nFrance}, nFrance, nFrance, false, false},
      {"the same nation again (a loaded turn)", {nNaziGermany, nFrance}, nFrance, nFrance, false, false},
      {"a computer nation moves", {nNaziGermany, nFrance}, nItaly, nFrance, false, false},
      {"a network game", {nNaziGermany, nFrance}, nFrance, nNaziGermany, true, false},
  };
  for (const auto& c : cases) {
    TGameState gs;
    // All nations start as computers, so exactly those in People are persons; the case of one
    // person alone depends on that.
    for (TNationState& nation : gs.Nations) nation.Computer = true;
    for (TNation person : c.People) gs.Nations[person].Computer = false;
    gs.CurrentNation = c.Current;
    gs.NetworkGame = c.Network;
    EXPECT_EQ(HandOverDue(gs, c.LastPerson), c.Due) << c.Case;
  }
}

class TfrmHandOverTest : public MainWindowTest {};

TEST_F(TfrmHandOverTest, TheNextPersonsTurnWaitsBehindTheScreenForTheirKey) {
  Frm->show();
  StartNewGame();  // every nation a person's; Germany's turn began without a screen
  for (const QString& title : Answers.Texts) EXPECT_NE(title, "Next Player");
  bool covered = false;
  // Both handlers are queued before the End Turn click, in the order the dialogs come: first the
  // question, then the cover.
  Answers.Then([](QWidget* w) {
    EXPECT_TRUE(qobject_cast<QMessageBox*>(w)) << "End Your Turn Now?";
    TModalAnswers::DefaultAnswer(w);
  });
  Answers.Then([this, &covered](QWidget* w) {
    auto* cover = qobject_cast<TfrmHandOver*>(w);
    // A failure here leaves just the lambda; covered then stays false and is caught after Pump.
    ASSERT_NE(cover, nullptr);
    covered = true;
    EXPECT_EQ(cover->lblNation->text(), "France");
    EXPECT_EQ(cover->lblHandOver->text(), "France moves next. Please hand the game to its player.");
    EXPECT_FALSE(Frm->Panel2->isVisible());
    // The cover is a window of its own, so its geometry is in screen coordinates and the main
    // form's corner has to be mapped to match.
    EXPECT_EQ(cover->geometry(), QRect(Frm->mapToGlobal(QPoint(0, 0)), Frm->size()));
    // The key typed as the last turn ended does not pass the screen.
    QTest::keyClick(cover, Qt::Key_Return);
    EXPECT_TRUE(cover->isVisible());
    // Waits 50 ms past the guard time, after which keys count. Shift alone still does not lift the
    // cover; Space does.
    QTest::qWait(TfrmHandOver::GuardMs + 50);
    QTest::keyClick(cover, Qt::Key_Shift);
    EXPECT_TRUE(cover->isVisible());
    QTest::keyClick(cover, Qt::Key_Space);
    EXPECT_FALSE(cover->isVisible());
  });
  Frm->pbEndTurnClick();
  Pump();
  EXPECT_TRUE(covered);
  EXPECT_EQ(Game().State.CurrentNation, nFrance);
  EXPECT_EQ(Answers.Texts.back(), "Production");  // France's figures come after the screen
  EXPECT_TRUE(Frm->Panel2->isVisible());
}

TEST_F(TfrmHandOverTest, TheProfileSwitchesTheScreenOff) {
  // Stored before the turn ends, so the same step from Germany to France now passes without a
  // cover.
  SetHandOverWanted(Frm->ProfileSettings(), false);
  Frm->show();
  StartNewGame();
  Frm->pbEndTurnClick();
  Pump();
  EXPECT_EQ(Game().State.CurrentNation, nFrance);
  for (const QString& title : Answers.Texts) EXPECT_NE(title, "Next Player");
  EXPECT_FALSE(HandOverWanted(Frm->ProfileSettings()));
}

}  // namespace
}  // namespace vexor::test
