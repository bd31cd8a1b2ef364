// SPDX-License-Identifier: GPL-3.0-or-later
// Mixing, shaping and 16-bit conversion of a sound being built.
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace vexor {

TSoundBuffer::TSoundBuffer(int sampleRate, double seconds)
    : SampleRate(sampleRate), Samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

void TSoundBuffer::Mix(const TSoundBuffer& other, double atSeconds, double gain) {
  const auto start = static_cast<size_t>(std::lround(atSeconds * SampleRate));
  // The two rates are not compared, so other must have this buffer's rate or its pitch and length
  // change. At 22050 Hz, atSeconds 0.1 starts at sample 2205.
  for (size_t i = 0; i < other.Size() && start + i < Size(); ++i) Samples[start + i] += gain * other[i];
}

void TSoundBuffer::Saturate(double drive) {
  // Dividing by tanh(drive) keeps 1.0 at 1.0 while quieter samples rise: with drive 2, 0.5 becomes
  // about 0.79. A drive of 0 would divide zero by zero.
  const double norm = std::tanh(drive);
  for (double& s : Samples) s = std::tanh(drive * s) / norm;
}

void TSoundBuffer::Normalize(double peak) {
  double loudest = 0.0;
  for (const double s : Samples) loudest = std::max(loudest, std::abs(s));
  // A silent buffer stays silent instead of being divided by zero.
  if (loudest <= 0.0) return;
  for (double& s : Samples) s *= peak / loudest;
}

void TSoundBuffer::FadeIn(double seconds) {
  const auto n = std::min(Size(), static_cast<size_t>(seconds * SampleRate));
  for (size_t i = 0; i < n; ++i) Samples[i] *= static_cast<double>(i) / static_cast<double>(n);
}

void TSoundBuffer::FadeOut(double seconds) {
  const auto n = std::min(Size(), static_cast<size_t>(seconds * SampleRate));
  // Counts back from the end, so the last sample is multiplied by 0.
  for (size_t i = 0; i < n; ++i) Samples[Size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
}

std::vector<int16_t> TSoundBuffer::ToPcm16() const {
  std::vector<int16_t> out(Size());
  // Clamping first makes overshoot clip at 32767 or -32767 instead of wrapping round.
  for (size_t i = 0; i < Size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(Samples[i], -1.0, 1.0) * 32767.0));
  return out;
}

}  // namespace vexor
