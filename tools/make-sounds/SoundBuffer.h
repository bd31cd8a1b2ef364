// SPDX-License-Identifier: GPL-3.0-or-later
// A sound being built: samples as reals at one rate, mixed, shaped and finally turned into
// 16-bit samples for a wave file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexor {

class TSoundBuffer {
 public:
  TSoundBuffer(int sampleRate, double seconds);

  int Rate() const { return SampleRate; }
  size_t Size() const { return Samples.size(); }
  double Time(size_t i) const { return static_cast<double>(i) / SampleRate; }
  double& operator[](size_t i) { return Samples[i]; }
  double operator[](size_t i) const { return Samples[i]; }

  // Adds other, scaled by gain, starting atSeconds in; what would run past the end is cut.
  void Mix(const TSoundBuffer& other, double atSeconds, double gain = 1.0);
  // Soft clipping (tanh): louder without hard edges, the punch of a gun report.
  void Saturate(double drive);
  // Scales so the loudest sample has the given magnitude.
  void Normalize(double peak);
  void FadeIn(double seconds);
  void FadeOut(double seconds);
  std::vector<int16_t> ToPcm16() const;

 private:
  int SampleRate;
  std::vector<double> Samples;
};

}  // namespace vexor
