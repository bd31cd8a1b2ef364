// SPDX-License-Identifier: GPL-3.0-or-later
// Labelling in parallel: each thread has its own quiet scratch game.
#include "Labels.h"

#include <atomic>
#include <thread>

#include "computer/Odds.h"

namespace vexor::train {

// Turns battle situations into training samples: the inputs are read from the placed zones, the
// rate comes from repeated simulated battles. Label's threads claim indices from one shared atomic
// counter and write just the samples they claimed, so the results need no lock. MixSeed gives each
// situation its own generator seed.
uint64_t MixSeed(uint64_t seed, uint64_t a, uint64_t b) {
  // splitmix64 steps: nearby inputs give unrelated seeds.
  uint64_t z = seed;
  for (uint64_t v : {a, b}) {
    z += 0x9E3779B97F4A7C15ull + v;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
  }
  return z;
}

std::vector<float> OddsInputs(TBattleSimulator& sim, const TBattleSides& sides) {
  sim.Place(sides);
  const TGameState& gs = sim.Game().State;
  if (sides.Land) {
    const auto in = LandOddsInputs(gs, sim.Source(), sim.Target());
    return {in.begin(), in.end()};
  }
  const auto in = SeaOddsInputs(gs, sim.Source(), sim.Target());
  return {in.begin(), in.end()};
}

std::vector<TSample> Label(const std::vector<TBattleSides>& situations, int battles, uint64_t seed, int threads) {
  std::vector<TSample> samples(situations.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    TBattleSimulator sim(seed);
    for (size_t i = next++; i < situations.size(); i = next++) {
      samples[i].Inputs = OddsInputs(sim, situations[i]);
      // Reseeding between reading the inputs and fighting cuts the draws off from whatever this
      // thread's simulator did before; without it a label would depend on which situations the
      // thread had already taken.
      sim.Game().Rng.Seed(MixSeed(seed, i));
      samples[i].Rate = sim.Simulate(situations[i], battles).Rate();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return samples;
}

}  // namespace vexor::train
