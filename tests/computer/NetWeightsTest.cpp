// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped weights files: their layout, their built-in copy, and how well the trained
// networks match battles fought out with the game's own rounds.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>

#include "computer/BattleSimulator.h"
#include "computer/BuiltinWeights.h"
#include "computer/Odds.h"
#include "drivers/HeadlessView.h"
#include "persistence/FileIO.h"

namespace vexor {
namespace {

const std::string DataDir = VEXOR_TEST_DATA_DIR;

std::vector<float> FileNumbers(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
  std::vector<float> values;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
    values.push_back(std::bit_cast<float>(
        static_cast<uint32_t>(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | uint32_t{bytes[i + 3]} << 24)));
  return values;
}

TEST(NetWeights, ShippedFilesHoldOneBlockPerLinkAndEqualTheBuiltInCopy) {
  struct TCase {
    std::string File;
    uintmax_t Bytes;
  } cases[] = {{"LANDUNIT.NET", 244}, {"SEAUNIT.NET", 516}};
  for (const auto& c : cases) {
    EXPECT_EQ(std::filesystem::file_size(DataDir + c.File), c.Bytes) << c.File;
    const auto numbers = FileNumbers(DataDir + c.File);
    const auto builtin = BuiltinWeights(c.File);
    ASSERT_EQ(numbers.size(), builtin.size()) << c.File;
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_EQ(std::bit_cast<uint32_t>(numbers[i]), std::bit_cast<uint32_t>(builtin[i])) << c.File << " number " << i;
      EXPECT_TRUE(std::isfinite(numbers[i]));
    }
  }
  EXPECT_EQ(BuiltinWeights("landunit.net").size(), 61u);
  EXPECT_TRUE(BuiltinWeights("OTHER.NET").empty());
}

TEST(NetWeights, TheShippedFilesLoadWithoutAWarning) {
  THeadlessView view;
  TBattleNets nets(view);
  nets.netLand.SetActive(true);
  nets.netLand.LoadWeights(DataDir + "LANDUNIT.NET");
  nets.netSea.SetActive(true);
  nets.netSea.LoadWeights(DataDir + "SEAUNIT.NET");
  EXPECT_TRUE(view.Messages.empty());
  nets.Open();  // as the main window does: by name, beside the program
  EXPECT_TRUE(view.Messages.empty());
}

TUnitArray Units(std::initializer_list<std::pair<TUnitType, int>> counts) {
  TUnitArray a{};
  for (auto [t, n] : counts) a[t] = static_cast<int16_t>(n);
  return a;
}

struct TRatingCase {
  const char* Name;
  TBattleSides Sides;
  double Low, High;  // the net's output lies between
};

TEST(NetWeights, TheNetsRateClearCasesClearly) {
  const TRatingCase cases[] = {
      {"an army against a garrison",
       {true, Units({{utInfantry, 20}, {utArmor, 5}, {utFighter, 3}}), Units({{utInfantry, 2}})},
       0.95,
       1.0},
      {"one infantry against an army",
       {true, Units({{utInfantry, 1}}), Units({{utInfantry, 12}, {utArmor, 3}})},
       0.0,
       0.05},
      {"bombers alone cannot take a land zone", {true, Units({{utBomber, 6}}), Units({{utInfantry, 1}})}, 0.0, 0.05},
      {"a battle fleet against a lone transport",
       {false, Units({{utBattleship, 2}, {utDestroyer, 4}}), Units({{utTransport, 1}})},
       0.95,
       1.0},
      {"a destroyer against a battle fleet",
       {false, Units({{utDestroyer, 1}}), Units({{utBattleship, 3}, {utCarrier, 1}, {utFighter, 4}})},
       0.0,
       0.05},
  };
  THeadlessView view;
  TBattleNets nets(view);
  nets.Open();
  TBattleSimulator sim(1);
  for (const auto& c : cases) {
    sim.Place(c.Sides);
    const double odds = Odds(sim.Game(), nets, sim.Source(), sim.Target());
    EXPECT_GE(odds, c.Low) << c.Name;
    EXPECT_LE(odds, c.High) << c.Name;
  }
}

// A file of the right length holding a NaN or an infinity is refused like a short one: the
// built-in weights serve, and the warning names the file.
TEST(NetWeights, WeightsThatAreNoNumbersAreRefused) {
  const std::string dir = std::filesystem::path(::testing::TempDir()) / "vexor-nan-weights/";
  std::filesystem::create_directories(dir);
  const std::vector<float> shipped = FileNumbers(DataDir + "LANDUNIT.NET");
  struct TCase {
    const char* Name;
    size_t At;
    float Value;
  } cases[] = {
      {"a NaN first", 0, std::nanf("")}, {"an infinity last", 60, INFINITY}, {"minus infinity", 30, -INFINITY}};
  THeadlessView reference;
  TBattleNets builtin(reference);
  builtin.netLand.SetActive(true);
  builtin.netLand.LoadWeights(DataDir + "LANDUNIT.NET");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<float> numbers = shipped;
    numbers[c.At] = c.Value;
    std::vector<uint8_t> bytes;
    for (float v : numbers)
      for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(std::bit_cast<uint32_t>(v) >> (8 * b)));
    const std::string path = dir + "LANDUNIT.NET";
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    THeadlessView view;
    TBattleNets nets(view);
    nets.netLand.SetActive(true);
    nets.netLand.LoadWeights(path);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text,
              "Network weights file not a list of numbers: " + path + ". Using the built-in weights.");
    EXPECT_EQ(view.Messages[0].Kind, TMsgKind::Warning);
    TBattleSimulator sim(1);
    sim.Place({true, Units({{utInfantry, 3}, {utArmor, 1}}), Units({{utInfantry, 2}})});
    EXPECT_EQ(Odds(sim.Game(), nets, sim.Source(), sim.Target()),
              Odds(sim.Game(), builtin, sim.Source(), sim.Target()));
  }
}

// Every unit added to an attack helps it. A net only follows that approximately, so a
// step may lose a little, never much (nets that fell from 0.5 to 0 as fighters were added
// to a few infantry have been trained before).
TEST(NetWeights, MoreAttackersDoNotLowerTheOdds) {
  THeadlessView view;
  TBattleNets nets(view);
  nets.Open();
  TBattleSimulator sim(1);
  for (TUnitType added : {utInfantry, utArmor, utFighter}) {
    double last = 0;
    for (int n = 1; n <= 20; ++n) {
      TBattleSides sides{true, Units({{utInfantry, 3}}), Units({{utInfantry, 6}, {utArmor, 2}})};
      sides.Attackers[added] = static_cast<int16_t>(sides.Attackers[added] + n);
      sim.Place(sides);
      const double odds = Odds(sim.Game(), nets, sim.Source(), sim.Target());
      EXPECT_GE(odds, last - 0.02) << UnitCode(added) << " " << n;
      last = odds;
    }
  }
}

// Held-out attacks drawn here, independently of the trainer's own draws: random stacks of
// every kind against defenders of about their size.
TBattleSides DrawAttack(TRandom& rng, bool land) {
  TBattleSides s;
  s.Land = land;
  const int size = 1 + rng.Random(24);
  auto fill = [&](TUnitArray& stack, int n, std::initializer_list<TUnitType> types,
                  std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    for (int u = 0; u < n; ++u) {
      int r = rng.Random(total);
      auto t = types.begin();
      for (int w : weights) {
        if (r < w) break;
        r -= w;
        ++t;
      }
      ++stack[*t];
    }
  };
  const int defenders = std::max(1, size * (30 + rng.Random(120)) / 100);
  if (land) {
    fill(s.Attackers, size, {utInfantry, utArmor, utFighter, utBomber}, {6, 2, 2, 1});
    fill(s.Defenders, defenders, {utInfantry, utArmor, utFighter, utBomber}, {7, 2, 2, 1});
  } else {
    const std::initializer_list<TUnitType> types = {utFighter,   utBomber,    utTransport, utCarrier,
                                                    utDestroyer, utSubmarine, utBattleship};
    fill(s.Attackers, size, types, {2, 1, 1, 1, 4, 2, 1});
    fill(s.Defenders, defenders, types, {2, 0, 2, 1, 4, 2, 1});
  }
  return s;
}

// Trained to a mean error of about 0.01 on the trainer's held-out situations (2 000
// situations of 1 000 battles each); here fewer situations and battles, a looser bound.
TEST(NetWeights, TheNetsMatchTheSimulatedSuccessRate) {
  constexpr int Situations = 150;
  constexpr int Battles = 400;
  THeadlessView view;
  TBattleNets nets(view);
  nets.Open();
  for (bool land : {true, false}) {
    TRandom rng(land ? 2024 : 2025);
    TBattleSimulator sim(99);
    double sum = 0;
    for (int i = 0; i < Situations; ++i) {
      const TBattleSides sides = DrawAttack(rng, land);
      sim.Place(sides);
      const double odds = Odds(sim.Game(), nets, sim.Source(), sim.Target());
      sum += std::abs(odds - sim.Simulate(sides, Battles).Rate());
    }
    EXPECT_LE(sum / Situations, 0.06) << (land ? "land" : "sea");
  }
}

}  // namespace
}  // namespace vexor
