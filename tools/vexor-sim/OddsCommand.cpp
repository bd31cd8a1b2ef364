// SPDX-License-Identifier: GPL-3.0-or-later
// odds: the battle calculator: the computer player's network estimate for an attack and
// the share of simulated attacks that succeed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "Commands.h"
#include "computer/BattleSimulator.h"
#include "computer/ExactOdds.h"
#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "model/TextRoutines.h"
#include "model/UnitTable.h"

namespace vexor {

namespace {

constexpr int DefaultTrials = 10000;  // at most: the battles stop once the rate is this precise
constexpr double TargetError = 0.01;
constexpr uint64_t DefaultSeed = 1;
constexpr int MaxTrials = 10000000;
constexpr int MaxCount = 1000;  // of one type in a stack

int OddsUsage() {
  std::fputs("usage: vexor-sim odds --land|--sea ATTACKERS DEFENDERS [--trials N] [--seed N]\n", stderr);
  return ExitUsage;
}

// The types a side may hold: land and air units in a land battle, air and sea units in a
// sea battle, as the networks take them.
bool Allowed(TUnitType type, bool land) { return land ? UnitClass(type) != ucSea : UnitClass(type) != ucLand; }

// "INF=3,ARM=1": type codes with counts, each type once; "" is no units at all.
bool ParseStack(const std::string& text, bool land, TUnitArray& stack, std::string& error) {
  stack = {};
  std::array<bool, UnitTypeCount> seen{};
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    start = comma + 1;
    const auto eq = item.find('=');
    TUnitType type;
    int count = 0;
    if (eq == std::string::npos || !UnitTypeFromCode(item.substr(0, eq), type) ||
        !TryStrToInt(item.substr(eq + 1), count) || count < 0 || count > MaxCount) {
      error = "bad unit count '" + item + "' (TYPE=N, N from 0 to " + std::to_string(MaxCount) + ")";
      return false;
    }
    if (!Allowed(type, land)) {
      error = item.substr(0, eq) + (land ? " cannot fight in a land zone" : " cannot fight at sea");
      return false;
    }
    if (seen[type]) {
      error = item.substr(0, eq) + " is given twice";
      return false;
    }
    seen[type] = true;
    stack[type] = static_cast<int16_t>(count);
  }
  return true;
}

}  // namespace

int CmdOdds(int argc, char* argv[]) {
  int mode = 0;  // 1 land, 2 sea
  int trials = DefaultTrials;
  uint64_t seed = DefaultSeed;
  std::vector<std::string> stacks;
  for (int k = 0; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--land" || arg == "--sea") {
      if (mode != 0) return OddsUsage();
      mode = arg == "--land" ? 1 : 2;
    } else if (arg == "--trials" || arg == "--seed") {
      if (k + 1 >= argc) return OddsUsage();
      const std::string value = argv[++k];
      if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18)
        return OddsUsage();
      const uint64_t n = std::stoull(value);
      if (arg == "--seed") {
        seed = n;
      } else {
        if (n < 1 || n > MaxTrials) return OddsUsage();
        trials = static_cast<int>(n);
      }
    } else if (arg.rfind("--", 0) == 0) {
      return OddsUsage();
    } else {
      stacks.push_back(arg);
    }
  }
  if (mode == 0 || stacks.size() != 2) return OddsUsage();

  TBattleSides sides;
  sides.Land = mode == 1;
  std::string error;
  if (!ParseStack(stacks[0], sides.Land, sides.Attackers, error) ||
      !ParseStack(stacks[1], sides.Land, sides.Defenders, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return ExitFailed;
  }

  // A weights file that cannot be read is reported; the built-in weights then serve.
  THeadlessView view;
  view.OnMessage = [](const TShownMessage& m) { std::fprintf(stderr, "%s\n", m.Text.c_str()); };
  TBattleNets nets(view);
  nets.Open();

  TBattleSimulator sim(seed);
  sim.Place(sides);
  const double net = Odds(sim.Game(), nets, sim.Source(), sim.Target());
  const TSimulatedOdds simulated = sim.Simulate(sides, TSimulationBudget{trials, TargetError});

  nlohmann::ordered_json out;
  out["net"] = std::round(net * 1e6) / 1e6;  // a single's worth of digits
  out["simulated"] = simulated.Rate();
  out["trials"] = simulated.Trials;
  // Battles small enough to work out have a figure that no number of trials can improve on.
  if (const auto exact = ExactOdds(sides, TBattleConditions::Standard())) out["exact"] = exact->Won;
  std::cout << out.dump() << '\n';
  return ExitOk;
}

}  // namespace vexor
