// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QMessageBox>

#include "MainWindowFixture.h"
#include "flow/Game.h"
#include "model/GameView.h"
#include "ui/CombatResults.h"
#include "ui/Preferences.h"
#include "ui/controls/TResultsStrip.h"

namespace vexor::test {
namespace {

using CombatResultsTest = MainWindowTest;

// The position in each array is the unit type: 0 is Infantry, 1 Armor, 2 Fighter, 3 Bomber and 8
// Battleship. Positions left out of a braced list are zero, so {2, 1} means two Infantry and one
// Armor, and {} means no losses.
TCombatResult Result(TCombatKind kind, int zone, std::array<int, 9> lost, std::array<int, 9> destroyed,
                     std::string report = {}) {
  return {kind, zone, lost, destroyed, std::move(report)};
}

// The kind decides which sides are named: a battle round and an air strike give both, with
// "nothing" for a side without losses, while a bombardment gives only theirs and AA fire only
// yours.
TEST_F(CombatResultsTest, EachFightIsOneSentenceWithBothSidesLosses) {
  const int poland = Game().World.IndexOf("POL");
  const int channel = Game().World.IndexOf("sENG");
  const struct {
    TCombatResult Result;
    const char* Text;
  } cases[] = {
      {Result(TCombatKind::BattleRound, poland, {1}, {2, 1}),
       "Attack on Poland: you lost 1 Infantry, they lost 2 Infantry, 1 Armor"},
      {Result(TCombatKind::BattleRound, poland, {}, {0, 0, 0, 0, 0, 0, 0, 0, 3}),
       "Attack on Poland: you lost nothing, they lost 3 Battleships"},
      {Result(TCombatKind::AirStrike, channel, {0, 0, 2}, {}),
       "Air strike on Sea off England and France: you lost 2 Fighters, they lost nothing"},
      {Result(TCombatKind::Bombardment, poland, {}, {4}), "Bombardment of Poland: they lost 4 Infantry"},
      {Result(TCombatKind::AntiAircraft, poland, {0, 0, 1, 1}, {}),
       "AA fire over Poland: you lost 1 Fighter, 1 Bomber"},
  };
  for (const auto& c : cases) EXPECT_EQ(CombatResultText(Game(), c.Result).toStdString(), c.Text);
}

TEST_F(CombatResultsTest, ResultsJoinTheStripUnlessTheProfileAsksForBoxes) {
  Frm->show();
  StartNewGame();
  const int poland = Game().World.IndexOf("POL");
  // The report differs from the sentence built out of the losses, so the text that appears tells
  // which of the two ways was taken.
  const TCombatResult aa = Result(TCombatKind::AntiAircraft, poland, {0, 0, 1}, {}, "1 Fighter destroyed by AA fire.");
  // Counted after the new game has begun, so that dialogs answered up to here do not matter.
  const int boxesBefore = Answers.Seen();
  Game().View.CombatOver(Game(), aa);
  EXPECT_EQ(Answers.Seen(), boxesBefore) << "no box";
  EXPECT_EQ(Frm->lblMessage->text(), "AA fire over Poland: you lost 1 Fighter");
  ASSERT_EQ(Frm->stripResults->Shown().size(), 1);
  EXPECT_TRUE(Frm->stripResults->isVisible());
  // The strip keeps the last few; a new turn clears it.
  for (int i = 0; i < TResultsStrip::Lines + 2; ++i)
    Game().View.CombatOver(Game(), Result(TCombatKind::BattleRound, poland, {i}, {}));
  // With the AA result before the loop, Lines + 3 results have come in, so the three oldest must
  // have gone.
  EXPECT_EQ(Frm->stripResults->Shown().size(), TResultsStrip::Lines);
  // Each pass loses a different number of Infantry, so no other line from the loop can match the
  // message.
  EXPECT_EQ(Frm->stripResults->Shown().back(), Frm->lblMessage->text()) << "the newest last";
  Game().View.TurnStarted(Game());
  EXPECT_TRUE(Frm->stripResults->Shown().isEmpty());
  EXPECT_FALSE(Frm->stripResults->isVisible());
  EXPECT_EQ(Frm->lblMessage->text(), "");

  // Read first and written back whole, so that only ResultBoxes changes.
  TPreferences boxes = ReadPreferences(Frm->ProfileSettings());
  boxes.ResultBoxes = true;
  WritePreferences(Frm->ProfileSettings(), boxes);
  QString shown;
  // Set before CombatOver is called, as the box has to be answered while it is open.
  Answers.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    shown = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  Game().View.CombatOver(Game(), aa);
  EXPECT_EQ(shown, "1 Fighter destroyed by AA fire.");
  EXPECT_TRUE(Frm->stripResults->Shown().isEmpty()) << "the box instead of the strip";
  // A battle round never had a box.
  Game().View.CombatOver(Game(), Result(TCombatKind::BattleRound, poland, {1}, {}));
  // Exactly one: the battle round joined the strip although boxes are on, and the AA result did
  // not.
  EXPECT_EQ(Frm->stripResults->Shown().size(), 1);
}

}  // namespace
}  // namespace vexor::test
