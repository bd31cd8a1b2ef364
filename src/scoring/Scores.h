// SPDX-License-Identifier: GPL-3.0-or-later
// What the Current Score window shows, as data: the score histories, the latest ranking
// and how close each alliance is to victory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"

namespace vexor {

// The Axis total at which each alliance has won; the victory test uses the same marks.
constexpr int AlliedVictoryAxisTotal = 40;  // this or less: the Allies have won
constexpr int AxisVictoryAxisTotal = 120;   // this or more: the Axis has won

// The alliances are the fixed ones, also in Free-For-All mode.
int AlliedScore(const THistoryRecord& record);  // USA + UK + France + USSR
int AxisScore(const THistoryRecord& record);    // Germany + Japan + Italy

// 100.0 while the Axis total is at the Allied mark or below, else the share of the way.
double AlliedVictoryPercentage(int axisTotal);
// Passes 100 once the Axis has gone beyond its mark.
double AxisVictoryPercentage(int axisTotal);
// "Allied Victory:" or "Axis Victory:" and the percentage with one decimal, right-aligned
// in ten characters, then "%".
std::string VictoryCaption(const std::string& alliance, double percentage);

struct TScoreSeries {
  std::string Legend;
  std::vector<int> Points;  // point t - 1 belongs to game turn t; history values are signed
};

struct TScoreChart {
  std::vector<TScoreSeries> Series;
  // The largest value plotted when it is above 0; without it the chart scales itself.
  std::optional<int> UpperBound;
};

struct TCurrentScores {
  std::string RankingCaption;   // "Ranking on Turn 7"
  TScoreChart NationHistory;    // one series per nation, legend = the nation's name
  TScoreChart AllianceHistory;  // "Allies" and "Axis"
  // The latest game turn's value of each nation, labelled with its name.
  std::vector<int> Current;
  std::vector<std::string> CurrentLabels;
  double AlliedPercentage = 100.0;
  double AxisPercentage = 0.0;
  std::string AlliedCaption;  // "Allied Victory:       66.7%"
  std::string AxisCaption;
};

// Everything from the value history. Before the first game turn there are no points and
// the Axis total counts as 0.
TCurrentScores CurrentScores(const TGameState& gs);

}  // namespace vexor
