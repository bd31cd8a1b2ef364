// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/Scores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexor {
namespace {

// Records in nation order: USA, UK, France, USSR, Germany, Japan, Italy.
TGameState StateWith(const std::vector<THistoryRecord>& history) {
  // Gives CurrentScores the least it needs: one value record per game turn, with Turn equal to the
  // number of records.
  TGameState gs;
  gs.ValueHistory = history;
  // Production is kept as long as the value history but all zero, so no expected score can come
  // from it.
  gs.ProductionHistory.assign(history.size(), THistoryRecord{});
  gs.Turn = static_cast<int16_t>(history.size());
  return gs;
}

// Same order as the record columns, so index n names the nation whose values stand in column n.
const std::vector<std::string> kNationNames = {"United States", "United Kingdom", "France", "USSR",
                                               "Germany",       "Japan",          "Italy"};

TEST(ScoresTest, SeriesFollowTheValueHistory) {
  const TGameState gs = StateWith({
      {20, 30, 15, 25, 40, 30, 10},
      {22, 30, 5, 24, 52, 31, 11},
      {25, 28, 0, 30, 45, 35, 12},
  });
  const TCurrentScores scores = CurrentScores(gs);

  EXPECT_EQ(scores.RankingCaption, "Ranking on Turn 3");

  ASSERT_EQ(scores.NationHistory.Series.size(), 7u);
  // Each series runs down one column of the history, oldest turn first: for USA that is 20, 22,
  // 25.
  for (int n = 0; n < NationCount; ++n) {
    SCOPED_TRACE(n);
    const auto& series = scores.NationHistory.Series[n];
    EXPECT_EQ(series.Legend, kNationNames[n]);
    EXPECT_EQ(series.Points, (std::vector<int>{gs.ValueHistory[0][n], gs.ValueHistory[1][n], gs.ValueHistory[2][n]}));
  }
  // The bound is the largest value of any nation in any turn, here Germany's 52 in turn 2, not the
  // largest of the last turn (45).
  EXPECT_EQ(scores.NationHistory.UpperBound, 52);

  const auto& alliance = scores.AllianceHistory.Series;
  ASSERT_EQ(alliance.size(), 2u);
  EXPECT_EQ(alliance[0].Legend, "Allies");
  // The first four columns make up the Allies, the last three the Axis. For turn 1 that is
  // 20+30+15+25 = 90 against 40+30+10 = 80.
  EXPECT_EQ(alliance[0].Points, (std::vector<int>{90, 81, 83}));
  EXPECT_EQ(alliance[1].Legend, "Axis");
  EXPECT_EQ(alliance[1].Points, (std::vector<int>{80, 94, 92}));
  EXPECT_EQ(scores.AllianceHistory.UpperBound, 94);

  // The current values are the last record alone, zero entries included: France keeps its place
  // with 0.
  EXPECT_EQ(scores.Current, (std::vector<int>{25, 28, 0, 30, 45, 35, 12}));
  EXPECT_EQ(scores.CurrentLabels, kNationNames);

  // Both percentages rest on the last Axis total, 45+35+12 = 92: 40/92 gives 43.478 and 92/120
  // gives 76.667. The captions round these to one decimal.
  EXPECT_NEAR(scores.AlliedPercentage, 40.0 / 92 * 100, 1e-9);
  EXPECT_NEAR(scores.AxisPercentage, 92.0 / 120 * 100, 1e-9);
  EXPECT_EQ(scores.AlliedCaption, "Allied Victory:       43.5%");
  EXPECT_EQ(scores.AxisCaption, "Axis Victory:       76.7%");
}

TEST(ScoresTest, FirstGameTurnHasOnePointPerSeries) {
  const TCurrentScores scores = CurrentScores(StateWith({{20, 30, 15, 25, 40, 30, 10}}));
  EXPECT_EQ(scores.RankingCaption, "Ranking on Turn 1");
  for (const auto& series : scores.NationHistory.Series) EXPECT_EQ(series.Points.size(), 1u);
  for (const auto& series : scores.AllianceHistory.Series) EXPECT_EQ(series.Points.size(), 1u);
  EXPECT_EQ(scores.Current.size(), 7u);
}

TEST(ScoresTest, NegativeHistoryValuesStaySigned) {
  const TCurrentScores scores = CurrentScores(StateWith({{-1, 0, 0, 0, -3, 0, 0}, {-2, 0, 0, 0, 0, -7, 0}}));
  EXPECT_EQ(scores.NationHistory.Series[nUSA].Points, (std::vector<int>{-1, -2}));
  // Index 1 is the Axis: Germany's -3 in turn 1, then Japan's -7 in turn 2.
  EXPECT_EQ(scores.AllianceHistory.Series[1].Points, (std::vector<int>{-3, -7}));
  // Nothing above 0 was plotted: the charts scale themselves.
  EXPECT_FALSE(scores.NationHistory.UpperBound.has_value());
  EXPECT_FALSE(scores.AllianceHistory.UpperBound.has_value());
  // An Axis total of -7 gives the full 100 for the Allies, not the negative quotient 40/-7.
  EXPECT_EQ(scores.AlliedPercentage, 100.0);
}

TEST(ScoresTest, AlliancesStayFixedInFreeForAll) {
  TGameState gs = StateWith({{1, 2, 3, 4, 50, 60, 70}});
  gs.FreeForAll = true;
  const TCurrentScores scores = CurrentScores(gs);
  // The flag changes no membership: 1+2+3+4 = 10 and 50+60+70 = 180, as in a game of alliances.
  EXPECT_EQ(scores.AllianceHistory.Series[0].Points, std::vector<int>{10});
  EXPECT_EQ(scores.AllianceHistory.Series[1].Points, std::vector<int>{180});
}

TEST(ScoresTest, BeforeTheFirstGameTurnThereIsNothingToPlot) {
  const TCurrentScores scores = CurrentScores(TGameState{});
  EXPECT_EQ(scores.RankingCaption, "Ranking on Turn 0");
  for (const auto& series : scores.NationHistory.Series) EXPECT_TRUE(series.Points.empty());
  EXPECT_TRUE(scores.Current.empty());
  // Without a record the Axis total counts as 0, which must not lead to a division by zero.
  EXPECT_EQ(scores.AlliedPercentage, 100.0);
  EXPECT_EQ(scores.AxisPercentage, 0.0);
}

struct PercentageCase {
  int Axis;
  std::string Allied, AxisText;
};

TEST(ScoresTest, VictoryPercentagesOfTheAxisTotal) {
  // The Allied figure is 40/total, held at 100 up to a total of 40; 41 is the first to fall below
  // it (97.6). The Axis figure is total/120 and has no cap, so 150 shows 125.0%.
  const PercentageCase cases[] = {
      {0, "Allied Victory:      100.0%", "Axis Victory:        0.0%"},
      {40, "Allied Victory:      100.0%", "Axis Victory:       33.3%"},
      {41, "Allied Victory:       97.6%", "Axis Victory:       34.2%"},
      {60, "Allied Victory:       66.7%", "Axis Victory:       50.0%"},
      {120, "Allied Victory:       33.3%", "Axis Victory:      100.0%"},
      {150, "Allied Victory:       26.7%", "Axis Victory:      125.0%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Axis);
    // Germany carries the whole Axis total and the Allied values stay the same, so only that total
    // can move the captions.
    const TCurrentScores scores = CurrentScores(StateWith({{10, 10, 10, 10, static_cast<int16_t>(c.Axis), 0, 0}}));
    EXPECT_EQ(scores.AlliedCaption, c.Allied);
    EXPECT_EQ(scores.AxisCaption, c.AxisText);
  }
  EXPECT_EQ(AlliedVictoryPercentage(0), 100.0);
  EXPECT_EQ(AlliedVictoryPercentage(40), 100.0);
  EXPECT_EQ(AxisVictoryPercentage(150), 125.0);
}

}  // namespace
}  // namespace vexor
