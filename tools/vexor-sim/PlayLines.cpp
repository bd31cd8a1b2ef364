// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON lines of play: what the game holds at a game turn, how a game ended, its timing.
#include "PlayLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "flow/Calendar.h"
#include "flow/Victory.h"

namespace vexor {

namespace {

double Rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

}  // namespace

std::string Line(const nlohmann::ordered_json& j) { return j.dump(); }

nlohmann::ordered_json TurnLine(int game, const TGameState& gs) {
  THistoryRecord held{};
  if (!gs.ValueHistory.empty()) held = gs.ValueHistory.back();
  nlohmann::ordered_json resources = nlohmann::ordered_json::array();
  for (const TNationState& n : gs.Nations) resources.push_back(n.Resources.Value());
  return {{"game", game},
          {"turn", gs.Turn},
          {"season", SeasonName(gs.Turn)},
          {"year", EventYear(gs.Turn)},
          {"event", gs.CurrentEvent},
          {"held", held},
          {"axis", held[nNaziGermany] + held[nJapanOld] + held[nItaly]},
          // With the victory test off (Free-For-All, play after a victory) nothing is decided.
          {"status", gs.VictoryCheckOff ? VictoryUndecided : VictoryStatus(gs)},
          {"resources", resources}};
}

nlohmann::ordered_json EndLine(int game, const std::string& end, int turns) {
  return {{"game", game}, {"end", end}, {"turns", turns}};
}

nlohmann::ordered_json TimingLine(int game, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto rank = [&](double p) {
    if (ms.empty()) return 0.0;
    const size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
    return Rounded(ms[std::clamp<size_t>(k, 1, ms.size()) - 1]);
  };
  return {{"game", game},
          {"nationTurnMs", {{"p50", rank(0.50)}, {"p99", rank(0.99)}, {"max", ms.empty() ? 0.0 : Rounded(ms.back())}}}};
}

}  // namespace vexor
