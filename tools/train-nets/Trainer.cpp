// SPDX-License-Identifier: GPL-3.0-or-later
// Back-propagation with momentum over shuffled mini-batches, several starts in parallel.
#include "Trainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "model/Random.h"

namespace vexor::train {

namespace {

// Trains a network with one hidden layer of logistic neurons. Train standardises the samples,
// calls TrainOnce for each restart with a seed of its own, and returns the net with the lowest
// mean absolute error on the validation set. TWork holds weights and momentum for standardised
// inputs; Fold rewrites them as a TMlp for raw inputs, so Forward and FileWeights need no scaling.
// In W1 the weights of hidden neuron j start at j * inputs.
double Sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

struct TScaling {
  std::vector<double> Mean, Scale;
};

TScaling Standardise(const std::vector<TSample>& samples, int inputs) {
  TScaling s{std::vector<double>(inputs, 0.0), std::vector<double>(inputs, 1.0)};
  if (samples.empty()) return s;
  for (int i = 0; i < inputs; ++i) {
    double sum = 0, squares = 0;
    for (const auto& x : samples) {
      sum += x.Inputs[i];
      squares += x.Inputs[i] * x.Inputs[i];
    }
    const double mean = sum / static_cast<double>(samples.size());
    const double var = squares / static_cast<double>(samples.size()) - mean * mean;
    s.Mean[i] = mean;
    // An input that hardly varies keeps scale 1, which avoids a division by zero in Train and
    // Fold. Rounding can even leave var slightly negative, which sqrt could not take.
    s.Scale[i] = var > 1e-12 ? std::sqrt(var) : 1.0;
  }
  return s;
}

// The net on standardised inputs; Fold turns it into one on raw inputs.
struct TWork {
  int In, Hid;
  std::vector<double> W1, B1, W2;
  double B2 = 0;
  std::vector<double> VW1, VB1, VW2;  // momentum
  double VB2 = 0;

  TWork(int in, int hid, TRandom& rng) : In(in), Hid(hid) {
    // The link lines' weight settings, 0.3 and 0.2, are the ranges of the first weights.
    auto draw = [&](double range) { return range * (2.0 * rng.RandomReal() - 1.0); };
    for (int k = 0; k < in * hid; ++k) W1.push_back(draw(0.3));
    for (int j = 0; j < hid; ++j) B1.push_back(draw(0.3));
    for (int j = 0; j < hid; ++j) W2.push_back(draw(0.2));
    B2 = draw(0.2);
    VW1.assign(W1.size(), 0.0);
    VB1.assign(B1.size(), 0.0);
    VW2.assign(W2.size(), 0.0);
  }

  // Puts (x - mean) / scale into each hidden sum: the weight becomes w / scale and the bias drops
  // by w * mean / scale. With w = 2, mean 3 and scale 4 the weight is 0.5 and the bias falls by
  // 1.5; x = 5 then gives 2.5 - 1.5 = 1, the same as 2 * (5 - 3) / 4.
  TMlp Fold(const TScaling& s) const {
    TMlp net(In, Hid);
    for (int j = 0; j < Hid; ++j) {
      double bias = B1[j];
      for (int i = 0; i < In; ++i) {
        net.W1[j * In + i] = W1[j * In + i] / s.Scale[i];
        bias -= W1[j * In + i] * s.Mean[i] / s.Scale[i];
      }
      net.B1[j] = bias;
      net.W2[j] = W2[j];
    }
    net.B2 = B2;
    return net;
  }
};

struct TStandardSample {
  std::vector<double> X;
  double Rate;
};

TMlp TrainOnce(const std::vector<TStandardSample>& data, const TScaling& scaling, int inputs, const TTrainOptions& o,
               uint64_t seed) {
  TRandom rng(seed);
  TWork w(inputs, o.Hidden, rng);
  const int hid = o.Hidden;
  std::vector<size_t> order(data.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::vector<double> h(hid), gW1(w.W1.size()), gB1(hid), gW2(hid);
  for (int epoch = 0; epoch < o.Epochs; ++epoch) {
    const double progress = static_cast<double>(epoch) / std::max(1, o.Epochs - 1);
    // With Rate 0.1 this gives 0.1 at progress 0, 0.0525 halfway and 0.005 in the last epoch. A
    // single epoch stays at progress 0 and uses the full rate.
    const double rate = o.Rate * (0.05 + 0.95 * 0.5 * (1 + std::cos(std::numbers::pi * progress)));
    for (size_t k = order.size(); k > 1; --k)  // Fisher-Yates with the game's generator
      std::swap(order[k - 1], order[rng.Random(static_cast<int>(k))]);
    for (size_t start = 0; start < order.size(); start += o.Batch) {
      const size_t end = std::min(order.size(), start + o.Batch);
      std::fill(gW1.begin(), gW1.end(), 0.0);
      std::fill(gB1.begin(), gB1.end(), 0.0);
      std::fill(gW2.begin(), gW2.end(), 0.0);
      double gB2 = 0;
      for (size_t k = start; k < end; ++k) {
        const TStandardSample& s = data[order[k]];
        double out = w.B2;
        for (int j = 0; j < hid; ++j) {
          double a = w.B1[j];
          for (int i = 0; i < inputs; ++i) a += w.W1[j * inputs + i] * s.X[i];
          h[j] = Sigmoid(a);
          out += w.W2[j] * h[j];
        }
        // Cross-entropy against the rate: the output neuron's error is output - rate.
        const double d = Sigmoid(out) - s.Rate;
        gB2 += d;
        for (int j = 0; j < hid; ++j) {
          gW2[j] += d * h[j];
          // h * (1 - h) is the slope of the sigmoid, so little error passes back through a hidden
          // neuron close to 0 or 1.
          const double dh = d * w.W2[j] * h[j] * (1 - h[j]);
          gB1[j] += dh;
          for (int i = 0; i < inputs; ++i) gW1[j * inputs + i] += dh * s.X[i];
        }
      }
      // The gradients are sums over the batch. Dividing by its real length, not by Batch, keeps
      // the step a mean when the last batch is shorter.
      const double scale = rate / static_cast<double>(end - start);
      auto step = [&](double& weight, double& velocity, double gradient) {
        velocity = o.Momentum * velocity - scale * gradient;
        weight += velocity;
      };
      for (size_t k = 0; k < w.W1.size(); ++k) step(w.W1[k], w.VW1[k], gW1[k]);
      for (int j = 0; j < hid; ++j) step(w.B1[j], w.VB1[j], gB1[j]);
      for (int j = 0; j < hid; ++j) step(w.W2[j], w.VW2[j], gW2[j]);
      step(w.B2, w.VB2, gB2);
    }
  }
  return w.Fold(scaling);
}

}  // namespace

TMlp::TMlp(int inputs, int hidden)
    : W1(inputs * hidden, 0.0), B1(hidden, 0.0), W2(hidden, 0.0), InputCount(inputs), HiddenCount(hidden) {}

double TMlp::Forward(const std::vector<float>& x) const {
  double out = B2;
  for (int j = 0; j < HiddenCount; ++j) {
    double a = B1[j];
    for (int i = 0; i < InputCount; ++i) a += W1[j * InputCount + i] * x[i];
    out += W2[j] * Sigmoid(a);
  }
  return Sigmoid(out);
}

// Each hidden neuron writes its input weights and then its bias; the output weights and the output
// bias follow. Two inputs and three hidden neurons make 3 * (2 + 1) + 3 + 1 = 13 numbers.
std::vector<float> TMlp::FileWeights() const {
  std::vector<float> f;
  for (int j = 0; j < HiddenCount; ++j) {
    for (int i = 0; i < InputCount; ++i) f.push_back(static_cast<float>(W1[j * InputCount + i]));
    f.push_back(static_cast<float>(B1[j]));
  }
  for (int j = 0; j < HiddenCount; ++j) f.push_back(static_cast<float>(W2[j]));
  f.push_back(static_cast<float>(B2));
  return f;
}

double MeanAbsoluteError(const TMlp& net, const std::vector<TSample>& samples) {
  double sum = 0;
  for (const auto& s : samples) sum += std::abs(net.Forward(s.Inputs) - s.Rate);
  return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

TMlp Train(const std::vector<TSample>& fit, const std::vector<TSample>& validation, const TTrainOptions& options) {
  const int inputs = fit.empty() ? 0 : static_cast<int>(fit[0].Inputs.size());
  const TScaling scaling = Standardise(fit, inputs);
  std::vector<TStandardSample> data;
  for (const auto& s : fit) {
    TStandardSample z{std::vector<double>(inputs), s.Rate};
    for (int i = 0; i < inputs; ++i) z.X[i] = (s.Inputs[i] - scaling.Mean[i]) / scaling.Scale[i];
    data.push_back(std::move(z));
  }
  // Sized before the first thread starts, so each run can assign its own element without a lock
  // and no element moves.
  std::vector<TMlp> nets(options.Restarts, TMlp(inputs, options.Hidden));
  std::vector<std::thread> pool;
  for (int r = 0; r < options.Restarts; ++r) {
    // r is captured by value because the loop changes it while the threads run.
    auto run = [&, r] { nets[r] = TrainOnce(data, scaling, inputs, options, MixSeed(options.Seed, r)); };
    // With 4 threads and 6 restarts, three runs get a thread and the other three follow one
    // another on the calling thread.
    if (static_cast<int>(pool.size()) + 1 < options.Threads)
      pool.emplace_back(run);
    else
      run();
  }
  for (auto& t : pool) t.join();
  size_t best = 0;
  // Outputs and rates lie between 0 and 1, so a mean error is at most 1 and beats this start
  // value. Ties keep the earlier restart. Restarts must be at least 1 for nets[best] to exist.
  double bestError = 2;
  for (size_t r = 0; r < nets.size(); ++r) {
    const double e = MeanAbsoluteError(nets[r], validation);
    if (e < bestError) {
      bestError = e;
      best = r;
    }
  }
  return nets[best];
}

}  // namespace vexor::train
