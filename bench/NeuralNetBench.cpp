// SPDX-License-Identifier: GPL-3.0-or-later
// One forward pass of each of the computer player's networks, as Odds makes it.
#include <benchmark/benchmark.h>

#include <array>

#include "computer/BattleNets.h"
#include "drivers/HeadlessView.h"

namespace {

template <size_t N>
void ForwardPass(benchmark::State& state, vexor::TNeuralNet& net, std::array<float, N> inputs) {
  float output = 0;
  for (auto _ : state) {
    inputs[0] += 1e-7f;  // a new rating each time
    benchmark::DoNotOptimize(net.Output(inputs, output));
    benchmark::DoNotOptimize(output);
  }
}

// The same pass step by step on the net's own activations, as a trainer makes it.
void BM_LandNetStepwisePass(benchmark::State& state) {
  vexor::THeadlessView view;
  vexor::TBattleNets nets(view);
  nets.Open();
  std::array<float, 8> inputs = {0.2f, 0.05f, 0.03f, 0.0f, 0.15f, 0.03f, 0.0f, 0.0f};
  float output[1] = {0};
  for (auto _ : state) {
    inputs[0] += 1e-7f;
    nets.netLand.PutSlab(0, inputs);
    nets.netLand.Propagate(1);
    nets.netLand.Propagate(2);
    nets.netLand.GetSlab(2, output);
    benchmark::DoNotOptimize(output[0]);
  }
}
BENCHMARK(BM_LandNetStepwisePass);

void BM_LandNetForwardPass(benchmark::State& state) {
  vexor::THeadlessView view;
  vexor::TBattleNets nets(view);
  nets.Open();
  // The size is spelled out because N cannot be deduced from a braced list.
  ForwardPass<8>(state, nets.netLand, {0.2f, 0.05f, 0.03f, 0.0f, 0.15f, 0.03f, 0.0f, 0.0f});
}
BENCHMARK(BM_LandNetForwardPass);

void BM_SeaNetForwardPass(benchmark::State& state) {
  vexor::THeadlessView view;
  vexor::TBattleNets nets(view);
  nets.Open();
  ForwardPass<14>(state, nets.netSea,
                  {0.03f, 0.0f, 0.06f, 0.03f, 0.14f, 0.09f, 0.03f, 0.0f, 0.0f, 0.03f, 0.03f, 0.09f, 0.06f, 0.03f});
}
BENCHMARK(BM_SeaNetForwardPass);

}  // namespace
