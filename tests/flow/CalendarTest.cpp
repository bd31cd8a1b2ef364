// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "flow/Calendar.h"

namespace vexor {
namespace {

// Checks how a game turn number becomes a season, a year and the heading built from both, with the
// seasons repeating every four turns.
struct TCalendarCase {
  int Turn;
  const char* Season;
  int Year;
};

// The years in the table equal 1940 plus the turn divided by four, rounded down: turn 3 gives
// 1940, turn 4 gives 1941.
TEST(Calendar, SeasonAndYearOfGameTurns) {
  // The year changes with the Winter game turn, not with Spring.
  const TCalendarCase cases[] = {{1, "Spring", 1940}, {2, "Summer", 1940}, {3, "Fall", 1940},   {4, "Winter", 1941},
                                 {5, "Spring", 1941}, {8, "Winter", 1942}, {9, "Spring", 1942}, {16, "Winter", 1944}};
  for (const auto& c : cases) {
    EXPECT_EQ(SeasonName(c.Turn), c.Season) << "turn " << c.Turn;
    EXPECT_EQ(EventYear(c.Turn), c.Year) << "turn " << c.Turn;
  }
}

TEST(Calendar, HeadingNamesTurnSeasonAndYear) {
  EXPECT_EQ(TurnHeading(1), "Turn 1, Spring 1940");
  EXPECT_EQ(TurnHeading(5), "Turn 5, Spring 1941");
  EXPECT_EQ(TurnHeading(12), "Turn 12, Winter 1943");
}

}  // namespace
}  // namespace vexor
