// SPDX-License-Identifier: GPL-3.0-or-later
// Cookbook biquad coefficients, direct form I.
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexor {

TBiquad::TBiquad(TFilterKind kind, double frequency, double q, int sampleRate) : Kind(kind), Q(q), Rate(sampleRate) {
  Tune(frequency);
}

void TBiquad::Tune(double frequency) {
  // Keep clear of 0 and of the Nyquist frequency, where the formulas break down.
  const double f = std::clamp(frequency, 10.0, 0.45 * Rate);
  const double w = 2.0 * std::numbers::pi * f / Rate;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * Q);
  const double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (Kind) {
    case TFilterKind::LowPass:
      b0 = (1.0 - cosw) / 2.0;
      b1 = 1.0 - cosw;
      b2 = b0;
      break;
    case TFilterKind::HighPass:
      b0 = (1.0 + cosw) / 2.0;
      b1 = -(1.0 + cosw);
      b2 = b0;
      break;
    case TFilterKind::BandPass:  // 0 dB at the centre
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
  }
  B0 = b0 / a0;
  B1 = b1 / a0;
  B2 = b2 / a0;
  A1 = -2.0 * cosw / a0;
  A2 = (1.0 - alpha) / a0;
}

double TBiquad::Process(double x) {
  const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
  X2 = X1;
  X1 = x;
  Y2 = Y1;
  Y1 = y;
  return y;
}

}  // namespace vexor
