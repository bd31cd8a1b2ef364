// SPDX-License-Identifier: GPL-3.0-or-later
// A second-order filter (the audio cookbook's low-pass, high-pass and band-pass) whose
// frequency may change while it runs, for sweeps.
#pragma once

namespace vexor {

enum class TFilterKind { LowPass, HighPass, BandPass };

class TBiquad {
 public:
  TBiquad(TFilterKind kind, double frequency, double q, int sampleRate);
  // New coefficients; the state carries over so a sweep has no clicks.
  void Tune(double frequency);
  double Process(double x);

 private:
  TFilterKind Kind;
  double Q;
  int Rate;
  double B0 = 0, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

}  // namespace vexor
