// SPDX-License-Identifier: GPL-3.0-or-later
// Why a zone click moved nothing, as the view is told it, and the zones an armed stack may
// move into.
#include <gtest/gtest.h>

#include <vector>

#include "flow/CommandChecks.h"
#include "military/MoveFixture.h"
#include "military/Movement.h"
#include "model/TileQueries.h"
#include "model/VexorTile.h"

namespace vexor::test {
namespace {

// Clicks zones and reads back the refusals the view has recorded, each with its source, target and
// reason. A move refused at the second click also beeps; a stack that cannot even be armed is
// refused at the first click, without a beep and with no target. Moves, selections, bombardments
// and the computer's clicks record no refusal. The last test asks MoveTargets for the zones an
// armed stack may enter.
class MoveRefusal : public TMoveFixture {};

TEST_F(MoveRefusal, TheViewIsToldWhyAClickMovedNothing) {
  struct TPut {
    const char* Code;
    TUnitType Type;
    int Count;
    // Handed to Put as its last argument. It matters for the troops left at sea, and for filling a
    // stack with units that are not the ones moving.
    bool Reserve;
  };
  struct TCase {
    const char* Name;
    std::vector<TPut> Units;
    const char* From;
    const char* To;
    TRefusal Expected;
  };
  // The numbers are chosen to go just over a limit: two infantry already fill the one transport
  // before the armor is added, and WUSA holds MaxUnitCount infantry before one more arrives.
  const TCase cases[] = {
      {"a one-way link", {{"sENG", utBomber, 1, false}}, "sENG", "GER", TRefusal::NoRoute},
      {"far away", {{"EUSA", utArmor, 2, false}}, "EUSA", "GER", TRefusal::NoRoute},
      {"ships ashore", {{"sENG", utDestroyer, 1, false}}, "sENG", "ENG", TRefusal::ShipsAshore},
      {"no transport", {{"ENG", utInfantry, 1, false}}, "ENG", "sENG", TRefusal::NoTransportRoom},
      // Troops aboard in reserve, with no transport of the reserve to carry them.
      {"troops left at sea",
       {{"sENG", utTransport, 1, false}, {"sENG", utInfantry, 2, true}},
       "sENG",
       "sA",
       TRefusal::TroopsLeftAtSea},
      {"transports full",
       {{"sENG", utTransport, 1, false}, {"sENG", utInfantry, 2, false}, {"sENG", utArmor, 1, false}},
       "sENG",
       "sA",
       TRefusal::TransportsFull},
      {"a full stack",
       {{"EUSA", utInfantry, 1, false}, {"WUSA", utInfantry, MaxUnitCount, true}},
       "EUSA",
       "WUSA",
       TRefusal::StackFull},
      {"a neutral power", {{"FRA", utInfantry, 2, false}}, "FRA", "SPA", TRefusal::NeutralPower},
  };
  for (const TCase& c : cases) {
    StartTurn(nUSA);
    // No selection, refusal or beep may carry over from the row before, since exactly one refusal
    // and one beep are expected per row.
    Game.State.SelectedZone = NoZone;
    View.Refused.clear();
    View.Beeps = 0;
    for (const TPut& put : c.Units) Put(put.Code, nUSA, put.Type, put.Count, put.Reserve);
    ClickMove(c.From, c.To);
    // Stops the test if nothing was recorded, because the next lines read the first entry.
    ASSERT_EQ(View.Refused.size(), 1u) << c.Name;
    EXPECT_EQ(View.Refused[0].Source, I(c.From)) << c.Name;
    EXPECT_EQ(View.Refused[0].Target, I(c.To)) << c.Name;
    EXPECT_EQ(View.Refused[0].Refusal, c.Expected) << c.Name;
    EXPECT_EQ(View.Beeps, 1) << c.Name << ": the beep stays";
  }
}

TEST_F(MoveRefusal, AStackThatCannotBeArmedIsExplainedWithoutABeep) {
  Put("EUSA", nUSA, utInfantry, 1);
  // The only infantry has used its move, so the first click is refused for want of moves.
  Z("EUSA").ActiveMovesUsed[utInfantry] = 1;
  Game.Execute(cmd::ClickZone{I("EUSA")});
  // The move is given back before the money is taken away, which leaves payment as the only reason
  // for the second refusal.
  Z("EUSA").ActiveMovesUsed[utInfantry] = 0;
  Game.Current().Resources = 0;
  Game.Execute(cmd::ClickZone{I("EUSA")});
  ASSERT_EQ(View.Refused.size(), 2u);
  EXPECT_EQ(View.Refused[0].Refusal, TRefusal::NoMovesLeft);
  EXPECT_EQ(View.Refused[1].Refusal, TRefusal::CannotPay);
  for (const auto& refused : View.Refused) {
    EXPECT_EQ(refused.Source, I("EUSA"));
    // The refusal came at the first click, before any target was named.
    EXPECT_EQ(refused.Target, NoZone);
  }
  EXPECT_EQ(View.Beeps, 0);
}

TEST_F(MoveRefusal, NothingIsToldForWhatMovesSelectsOrBombards) {
  Put("EUSA", nUSA, utArmor, 1);
  ClickMove("EUSA", "WUSA");               // a move
  Game.Execute(cmd::ClickZone{I("GER")});  // a zone without own units: only selected
  // The first armor has moved to WUSA, so EUSA needs a new one to be armed again.
  Put("EUSA", nUSA, utArmor, 1);
  ClickMove("EUSA", "EUSA");  // clicking the armed zone again disarms it
  StartTurn(nUK);
  Put("sENG", nUK, utBattleship, 1);
  L("FRA").Nation = nNaziGermany;
  ClickMove("sENG", "FRA");  // a bombardment
  EXPECT_TRUE(Z("sENG").BombardedThisTurn);
  EXPECT_TRUE(View.Refused.empty());
  // The computer's turn is quiet.
  StartTurn(nUSA);
  Game.Current().Computer = true;
  Put("EUSA", nUSA, utArmor, 1);
  // The same far move is refused with NoRoute for a person in the table above; here the view must
  // not be told.
  ClickMove("EUSA", "GER");
  EXPECT_TRUE(View.Refused.empty());
}

TEST_F(MoveRefusal, TheArmedStacksTargetsFollowTheOneWayLinks) {
  Put("sENG", nUSA, utBomber, 1);
  EXPECT_TRUE(MoveTargets(Game).empty()) << "nothing armed";
  Game.Execute(cmd::ClickZone{I("sENG")});
  ASSERT_TRUE(Game.State.MovePending);
  std::vector<int> expected;
  // The order counts, as whole vectors are compared: these are sENG's neighbours in the order of
  // its own list.
  for (const char* code : {"ENG", "sC", "sA", "sSPA", "sSCA", "FRA"}) expected.push_back(I(code));
  EXPECT_EQ(MoveTargets(Game), expected) << "sENG's list, where Germany is missing";

  // Ships never go ashore; a refused neighbour is no target.
  StartTurn(nUSA);
  // The bomber's stack is still armed at this point; without the reset the next click on sENG
  // would disarm instead of arm.
  Game.State.SelectedZone = NoZone;
  Game.State.MovePending = false;
  Put("sENG", nUSA, utDestroyer, 1);
  Game.Execute(cmd::ClickZone{I("sENG")});
  expected.clear();
  // The bomber's list without ENG and FRA, the two land zones a destroyer cannot enter.
  for (const char* code : {"sC", "sA", "sSPA", "sSCA"}) expected.push_back(I(code));
  EXPECT_EQ(MoveTargets(Game), expected);
  // A second click on the armed zone disarms it, after which there are no targets.
  Game.Execute(cmd::ClickZone{I("sENG")});
  EXPECT_TRUE(MoveTargets(Game).empty()) << "disarmed";
}

}  // namespace
}  // namespace vexor::test
