// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim odds through the binary: the output line, its agreement with the library, and
// the exit codes of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "computer/BattleSimulator.h"
#include "computer/ExactOdds.h"
#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "support/RunCommand.h"

namespace vexor {
namespace {

using TSimRun = test::TCommandRun;

TSimRun Sim(const std::string& args) {
  return test::RunCommand(std::string(VEXOR_SIM_PATH) + " odds " + args + " 2>/dev/null");
}

TUnitArray Units(std::initializer_list<std::pair<TUnitType, int>> counts) {
  TUnitArray a{};
  for (auto [t, n] : counts) a[t] = static_cast<int16_t>(n);
  return a;
}

struct TCase {
  std::string Args;
  TBattleSides Sides;
  uint64_t Seed;
  int Trials;
};

// The command is the calculator of the library: the same estimate as Odds on the shipped
// nets and the same share as the simulator with the same seed, the battles stopping at a
// standard error of 0.01 and never beyond the count asked for; and, for a battle small
// enough to work out, the exact figure.
TEST(OddsCommand, PrintsTheNetsEstimateAndTheSimulatedShare) {
  const TCase cases[] = {
      {"--land INF=3,ARM=1,FTR=1 INF=2,ARM=1",
       {true, Units({{utInfantry, 3}, {utArmor, 1}, {utFighter, 1}}), Units({{utInfantry, 2}, {utArmor, 1}})},
       1,
       10000},
      {"--sea DES=4,SUB=2,CAR=1,FTR=3 DES=3,TRA=2,BAT=1 --trials 2000 --seed 7",
       {false, Units({{utDestroyer, 4}, {utSubmarine, 2}, {utCarrier, 1}, {utFighter, 3}}),
        Units({{utDestroyer, 3}, {utTransport, 2}, {utBattleship, 1}})},
       7,
       2000},
      {"--trials 500 INF=1 --land BOM=0,INF=1", {true, Units({{utInfantry, 1}}), Units({{utInfantry, 1}})}, 1, 500},
  };
  THeadlessView view;
  TBattleNets nets(view);
  nets.Open();
  for (const auto& c : cases) {
    const TSimRun run = Sim(c.Args);
    ASSERT_EQ(run.Exit, 0) << c.Args;
    ASSERT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << run.Out;
    const auto j = nlohmann::ordered_json::parse(run.Out);
    const auto exact = ExactOdds(c.Sides, TBattleConditions::Standard());
    ASSERT_EQ(j.size(), exact ? 4u : 3u) << run.Out;
    auto key = j.begin();
    EXPECT_EQ(key.key(), "net");
    EXPECT_EQ((++key).key(), "simulated");
    EXPECT_EQ((++key).key(), "trials");
    if (exact) {
      EXPECT_EQ((++key).key(), "exact");
      EXPECT_DOUBLE_EQ(j["exact"].get<double>(), exact->Won) << c.Args;
    }

    TBattleSimulator sim(c.Seed);
    sim.Place(c.Sides);
    const double net = Odds(sim.Game(), nets, sim.Source(), sim.Target());
    EXPECT_NEAR(j["net"].get<double>(), net, 1e-6) << c.Args;
    const TSimulatedOdds simulated = sim.Simulate(c.Sides, TSimulationBudget{c.Trials, 0.01});
    EXPECT_DOUBLE_EQ(j["simulated"].get<double>(), simulated.Rate()) << c.Args;
    EXPECT_EQ(j["trials"].get<int>(), simulated.Trials);
    EXPECT_LE(simulated.Trials, c.Trials);
  }
}

TEST(OddsCommand, NoDefendersIsNoBattleForTheNetAndATakenZone) {
  const TSimRun run = Sim("--land INF=2 '' --trials 100");
  ASSERT_EQ(run.Exit, 0);
  const auto j = nlohmann::json::parse(run.Out);
  EXPECT_EQ(j["net"].get<double>(), 0.0);
  EXPECT_EQ(j["simulated"].get<double>(), 1.0);
  EXPECT_EQ(j["exact"].get<double>(), 1.0);
}

// The battle that a hundred won battles once showed as certain: 31 of 32.
TEST(OddsCommand, AnExactFigureWhereTheBattleIsSmallEnough) {
  const TSimRun run = Sim("--land INF=5,ARM=2,FTR=2 INF=4,ARM=1 --seed 3");
  ASSERT_EQ(run.Exit, 0);
  const auto j = nlohmann::json::parse(run.Out);
  ASSERT_TRUE(j.contains("exact")) << run.Out;
  EXPECT_NEAR(j["exact"].get<double>(), 0.96875, 5e-6);
}

TEST(OddsCommand, TheSameSeedGivesTheSameOutput) {
  const std::string args = "--sea FTR=2,DES=2 DES=2,SUB=1 --trials 300 --seed 11";
  EXPECT_EQ(Sim(args).Out, Sim(args).Out);
  EXPECT_NE(Sim(args).Out, Sim("--sea FTR=2,DES=2 DES=2,SUB=1 --trials 300 --seed 12").Out);
}

TEST(OddsCommand, BadArgumentsAreRefused) {
  const std::pair<std::string, int> cases[] = {
      {"--land INF=1", 2},              // one stack
      {"--land INF=1 INF=1 INF=1", 2},  // three
      {"INF=1 INF=1", 2},               // neither --land nor --sea
      {"--land --sea INF=1 INF=1", 2},
      {"--land INF=1 INF=1 --trials 0", 2},
      {"--land INF=1 INF=1 --trials x", 2},
      {"--land INF=1 INF=1 --seed", 2},
      {"--land INF=1 INF=1 --fast", 2},
      {"--land TRA=1 INF=1", 1},  // ships cannot fight ashore
      {"--sea INF=1 DES=1", 1},   // nor troops at sea
      {"--land INF=x INF=1", 1},
      {"--land INF=-1 INF=1", 1},
      {"--land INF=1001 INF=1", 1},
      {"--land TANK=1 INF=1", 1},
      {"--land INF=1,INF=2 INF=1", 1},  // a type twice
      {"--land INF=1, INF=1", 1},
  };
  for (const auto& [args, exit] : cases) {
    const TSimRun run = Sim(args);
    EXPECT_EQ(run.Exit, exit) << args;
    EXPECT_TRUE(run.Out.empty()) << args;
  }
}

}  // namespace
}  // namespace vexor
