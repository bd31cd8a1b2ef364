// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a shared file continues the game in memory: the position, the history both have
// and the settings no game changes.
#include <gtest/gtest.h>

#include <functional>

#include "flow/NetworkContinuity.h"

namespace vexor {
namespace {

// Game turn 2, the USSR to move: Germany, France and Italy have had their production.
TGameState Memory() {
  TGameState gs;
  for (int n = 0; n < NationCount; ++n) gs.Nations[n].Computer = n != nNaziGermany && n != nUSA;
  gs.Turn = 2;
  gs.TurnStep = 4;
  gs.CurrentNation = nUSSR;
  gs.ValueHistory = {THistoryRecord{20, 20, 10, 20, 30, 20, 10}, THistoryRecord{21, 19, 9, 20, 32, 20, 10}};
  // Columns are nations by number. In the second row only France (2), Germany (4) and Italy (6)
  // have a figure; the zeros belong to nations that have not had their production this game turn.
  gs.ProductionHistory = {THistoryRecord{40, 20, 12, 30, 35, 18, 9}, THistoryRecord{0, 0, 12, 0, 36, 0, 8}};
  return gs;
}

// The table pairs one edit of the file with one verdict. Position alone separates Continues from
// Older, while a clash in the shared history or the settings gives Different wherever the file
// stands.
TEST(NetworkContinuity, AFileContinuesTheSameGameAtTheSameOrALaterPositionOnly) {
  using TEdit = std::function<void(TGameState&)>;
  const auto at = [](int16_t turn, uint8_t step) {
    // Captured by value, because the returned edit runs after turn and step of the outer call are
    // gone.
    return [=](TGameState& gs) {
      gs.Turn = turn;
      gs.TurnStep = step;
    };
  };
  const struct {
    const char* What;
    TEdit Edit;
    TContinuity Expected;
  } cases[] = {
      {"the same file", [](TGameState&) {}, TContinuity::Continues},
      {"later in the game turn, more production recorded",
       [](TGameState& gs) {
         // USSR and Japan had 0 in memory, so 25 and 17 fill gaps and contradict nothing.
         gs.TurnStep = 6;
         gs.ProductionHistory[1][nUSSR] = 25;
         gs.ProductionHistory[1][nJapanOld] = 17;
       },
       TContinuity::Continues},
      {"a later game turn",
       [](TGameState& gs) {
         gs.Turn = 3;
         gs.TurnStep = 2;
         // The figures memory already has (12, 36 and 8) are kept and only the zeros are filled
         // in. The third records belong to game turn 3, in which Germany alone has produced so
         // far.
         gs.ProductionHistory[1] = THistoryRecord{41, 21, 12, 25, 36, 17, 8};
         gs.ProductionHistory.push_back(THistoryRecord{0, 0, 0, 0, 37, 0, 0});
         gs.ValueHistory.push_back(THistoryRecord{22, 19, 9, 20, 31, 20, 10});
         // Resources change in play, so a new amount is no sign of another game.
         gs.Nations[nUSA].Resources = TReal48(777);
       },
       TContinuity::Continues},
      {"earlier in the game turn", at(2, 3), TContinuity::Older},
      {"an earlier game turn",
       [](TGameState& gs) {
         // Step 6 is beyond memory's step 4, yet the file is older: the game turn is compared
         // before the step.
         gs.Turn = 1;
         gs.TurnStep = 6;
         gs.ValueHistory.pop_back();
         gs.ProductionHistory.pop_back();
       },
       TContinuity::Older},
      {"the game's start",
       [](TGameState& gs) {
         gs.Turn = 0;
         gs.TurnStep = 1;
         gs.ValueHistory.clear();
         gs.ProductionHistory.clear();
       },
       TContinuity::Older},
      {"another value record", [](TGameState& gs) { gs.ValueHistory[0][nUK] = 21; }, TContinuity::Different},
      {"another production of a finished game turn",
       [](TGameState& gs) {
         // A later game turn does not excuse a changed past: France has 13 where memory has 12.
         gs.Turn = 3;
         gs.ProductionHistory[0][nFrance] = 13;
       },
       TContinuity::Different},
      {"another production in the current game turn",
       [](TGameState& gs) {
         // Italy's 8 is already recorded in memory, so 11 is a clash and not a gap being filled as
         // with the USSR above.
         gs.TurnStep = 5;
         gs.ProductionHistory[1][nItaly] = 11;
       },
       TContinuity::Different},
      {"older, and another history",
       [](TGameState& gs) {
         // By step 2 alone the file would be Older; the changed value record outweighs that.
         gs.TurnStep = 2;
         gs.ValueHistory[1][nUSA] = 1;
       },
       TContinuity::Different},
      {"other people", [](TGameState& gs) { gs.Nations[nUK].Computer = false; }, TContinuity::Different},
      {"another randomness", [](TGameState& gs) { gs.Nations[nItaly].Randomness = TReal48(7.0); },
       TContinuity::Different},
      {"another production factor", [](TGameState& gs) { gs.Nations[nUSA].ProductionFactor = TReal48(2.0); },
       TContinuity::Different},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that edits do not add up.
    TGameState file = Memory();
    c.Edit(file);
    EXPECT_EQ(Continuity(Memory(), file), c.Expected) << c.What;
  }
}

TEST(NetworkContinuity, AGameThatHasNotBegunIsContinuedByAnyFileOfItsSettings) {
  TGameState start = Memory();
  start.Turn = 0;
  start.TurnStep = 1;
  start.ValueHistory.clear();
  start.ProductionHistory.clear();
  // The reverse of "the game's start" above, where memory is at game turn 2 and the file at 0.
  // With no history in memory there is nothing to clash with, so only the settings can differ.
  EXPECT_EQ(Continuity(start, Memory()), TContinuity::Continues);
  TGameState other = Memory();
  other.Nations[nFrance].Computer = false;
  EXPECT_EQ(Continuity(start, other), TContinuity::Different);
}

}  // namespace
}  // namespace vexor
