// SPDX-License-Identifier: GPL-3.0-or-later
// A three-slab network trained by back-propagation with momentum, in double precision,
// written out in the weights-file layout of the game's network library.
#pragma once

#include <cstdint>
#include <vector>

#include "Labels.h"

namespace vexor::train {

class TMlp {
 public:
  TMlp(int inputs, int hidden);

  int Inputs() const { return InputCount; }
  int Hidden() const { return HiddenCount; }
  // The output for inputs as Odds gives them: logistic hidden and output neurons.
  double Forward(const std::vector<float>& x) const;
  // The numbers of a weights file: link 0's block, then link 1's (layout of NeuroLib.h).
  std::vector<float> FileWeights() const;

  // Weights as in the file; W1[j][i] = W1[j * Inputs + i].
  std::vector<double> W1, B1, W2;
  double B2 = 0;

 private:
  int InputCount, HiddenCount;
};

struct TTrainOptions {
  int Hidden = 6;
  int Epochs = 200;
  int Batch = 32;
  double Rate = 0.1;  // at the start; falls to a twentieth along a cosine
  double Momentum = 0.9;
  int Restarts = 4;  // independent starts; the best on the validation set is kept
  uint64_t Seed = 1;
  int Threads = 1;
};

// Mean absolute difference between the net's outputs and the samples' rates.
double MeanAbsoluteError(const TMlp& net, const std::vector<TSample>& samples);

// Minimises the cross-entropy between output and rate. Inputs are standardised for the
// training and the scaling folded back into the first layer's weights at the end, so the
// net takes the inputs exactly as Odds makes them. Deterministic for a seed.
TMlp Train(const std::vector<TSample>& fit, const std::vector<TSample>& validation, const TTrainOptions& options);

}  // namespace vexor::train
