// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/Treasury.h"

#include <gtest/gtest.h>

#include "EconomyFixture.h"

namespace vexor::test {
namespace {

// Checks that a treasury, kept as a double, is cut down correctly to the 16-bit turn-start field
// and to the resource gauge. TreasuryInt16 drops the fraction toward zero, so -3.7 becomes -3, and
// stops at 32767 and -32768. BeginNationTurn leaves such a value in StartResources, and
// ResourceDisplay measures the current treasury against it.
TEST(Treasury, SixteenBitFieldsClampInsteadOfWrapping) {
  const struct {
    double Resources;
    int16_t Stored;
  } cases[] = {{123.9, 123}, {32767.5, 32767}, {32768.0, 32767}, {100000.0, 32767}, {-3.7, -3}, {-40000.0, -32768}};
  for (const auto& c : cases) EXPECT_EQ(TreasuryInt16(c.Resources), c.Stored) << c.Resources;
  EXPECT_EQ(ClampInt16(40000), 32767);
  EXPECT_EQ(ClampInt16(-1), -1);
}

class TreasuryDisplay : public TEconomyFixture {};

// The percentage loses its fraction and stays within 0 to 100: 1 of 8 is 12.5 and shows 12, 40000
// of 32767 shows 100, and a start of 0 gives 0 whatever is held.
TEST_F(TreasuryDisplay, GaugeShowsWhatIsLeftOfTheTurnsStart) {
  const struct {
    double Resources;
    int Start;
    int64_t Value;
    int Percent;
  } cases[] = {{50.6, 100, 50, 50},          {12.0, 0, 12, 0},  {0.0, 40, 0, 0},
               {40000.0, 32767, 40000, 100}, {-5.0, 10, -5, 0}, {1.0, 8, 1, 12}};
  for (const auto& c : cases) {
    Game.Current().Resources = c.Resources;
    Game.State.StartResources = static_cast<int16_t>(c.Start);
    const TResourceDisplay d = ResourceDisplay(Game);
    EXPECT_EQ(d.Value, c.Value) << c.Resources;
    EXPECT_EQ(d.GaugePercent, c.Percent) << c.Resources;
    EXPECT_EQ(d.Hint, std::to_string(c.Value) + " Resources");
  }
}

// 40000 is stored as 32767, yet the gauge still reads full.
TEST_F(TreasuryDisplay, TurnStartKeepsALargeTreasuryAsTheFullMark) {
  const struct {
    double Resources;
    int16_t Start;
  } cases[] = {{40000.0, 32767}, {120.9, 120}};
  for (const auto& c : cases) {
    Clear();
    Game.State.VictoryCheckOff = true;
    Game.State.CurrentNation = nUK;
    Game.Current().Resources = c.Resources;
    Game.BeginNationTurn(true);
    EXPECT_EQ(Game.State.StartResources, c.Start) << c.Resources;
    EXPECT_EQ(ResourceDisplay(Game).GaugePercent, 100);
  }
}

}  // namespace
}  // namespace vexor::test
