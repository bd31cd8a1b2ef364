// SPDX-License-Identifier: GPL-3.0-or-later
// The Current Score window's figures from the value history.
#include "scoring/Scores.h"

#include <algorithm>
#include <cstdio>

#include "model/Messages.h"

namespace vexor {

namespace {
// The largest value starting from 0; the chart takes it as its bound only when above 0.
void SetUpperBound(TScoreChart& chart) {
  int largest = 0;
  for (const auto& series : chart.Series)
    for (const int value : series.Points) largest = std::max(largest, value);
  // Points of -3 and 0 leave largest at 0 and the bound unset; -3 and 12 set it to 12.
  if (largest > 0) chart.UpperBound = largest;
}
}  // namespace

int AlliedScore(const THistoryRecord& record) { return record[nUSA] + record[nUK] + record[nFrance] + record[nUSSR]; }

int AxisScore(const THistoryRecord& record) { return record[nNaziGermany] + record[nJapanOld] + record[nItaly]; }

double AlliedVictoryPercentage(int axisTotal) {
  // This test also keeps zero and negative totals out of the division below. A total of 40 gives
  // 100, a total of 60 gives 40 / 60, about 66.7.
  if (axisTotal <= AlliedVictoryAxisTotal) return 100.0;
  return static_cast<double>(AlliedVictoryAxisTotal) / axisTotal * 100.0;
}

// Not clamped at either end: 60 gives 50, 150 gives 125, and a negative total gives a negative
// percentage.
double AxisVictoryPercentage(int axisTotal) { return static_cast<double>(axisTotal) / AxisVictoryAxisTotal * 100.0; }

std::string VictoryCaption(const std::string& alliance, double percentage) {
  char number[32];
  // 66.7 is padded with six spaces to fill the ten characters.
  std::snprintf(number, sizeof number, "%10.1f", percentage);
  return alliance + " Victory: " + number + "%";
}

TCurrentScores CurrentScores(const TGameState& gs) {
  TCurrentScores scores;
  const auto& history = gs.ValueHistory;
  scores.RankingCaption = Message(TMsg::RankingOnTurn) + " " + std::to_string(gs.Turn);

  // With an empty history each nation still gets its series and legend, just without points.
  for (int n = 0; n < NationCount; ++n) {
    TScoreSeries series{NationName(static_cast<TNation>(n)), {}};
    for (const auto& record : history) series.Points.push_back(record[n]);
    scores.NationHistory.Series.push_back(std::move(series));
  }
  SetUpperBound(scores.NationHistory);

  TScoreSeries allies{"Allies", {}}, axis{"Axis", {}};
  for (const auto& record : history) {
    allies.Points.push_back(AlliedScore(record));
    axis.Points.push_back(AxisScore(record));
  }
  scores.AllianceHistory.Series = {std::move(allies), std::move(axis)};
  // Has to follow the assignment, because it reads the series from the chart. The alliance sums
  // get a bound of their own, separate from the nations' chart.
  SetUpperBound(scores.AllianceHistory);

  int axisTotal = 0;
  // back() needs a non-empty history. Without one the Axis total stays 0, which gives the Allies
  // 100 percent and the Axis 0, and the ranking lists stay empty.
  if (!history.empty()) {
    const auto& latest = history.back();
    for (int n = 0; n < NationCount; ++n) {
      scores.Current.push_back(latest[n]);
      scores.CurrentLabels.push_back(NationName(static_cast<TNation>(n)));
    }
    axisTotal = AxisScore(latest);
  }
  scores.AlliedPercentage = AlliedVictoryPercentage(axisTotal);
  scores.AxisPercentage = AxisVictoryPercentage(axisTotal);
  scores.AlliedCaption = VictoryCaption("Allied", scores.AlliedPercentage);
  scores.AxisCaption = VictoryCaption("Axis", scores.AxisPercentage);
  return scores;
}

}  // namespace vexor
