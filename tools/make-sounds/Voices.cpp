// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesis of the building blocks: plain oscillators, envelopes and filters.
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vexor {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Rises over attack seconds (so no sound starts with a click), then decays exponentially.
double Envelope(double t, double attack, double decay) {
  // An attack of 0 means full level at once; the test also avoids 0/0 at t = 0.
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / decay);
}

// Whatever is still sounding when a block ends fades out instead of stopping dead, which
// would click.
TSoundBuffer Tailed(TSoundBuffer sound, double seconds) {
  // Sounds under 0.15 s fade over their last fifth, so a 0.1 s sound loses only 0.02 s to the
  // fade.
  sound.FadeOut(std::min(0.03, 0.2 * seconds));
  return sound;
}

}  // namespace

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

TSoundBuffer Thump(int rate, double fromHz, double toHz, double pitchTau, double ampTau, double seconds) {
  TSoundBuffer out(rate, seconds);
  double phase = 0.0;
  for (size_t i = 0; i < out.Size(); ++i) {
    const double t = out.Time(i);
    const double f = toHz + (fromHz - toHz) * std::exp(-t / pitchTau);
    // The phase is summed step by step because f changes with each sample; sin(TwoPi * f * t)
    // would give a wrong pitch during the sweep.
    phase += TwoPi * f / rate;
    out[i] = std::sin(phase) * Envelope(t, 0.001, ampTau);
  }
  return Tailed(out, seconds);
}

TSoundBuffer FilteredNoise(int rate, TNoise& noise, const TNoiseShape& shape, double seconds) {
  TSoundBuffer out(rate, seconds);
  // A Stages value below 1 still gives one filter.
  std::vector<TBiquad> filters(static_cast<size_t>(std::max(1, shape.Stages)),
                               TBiquad(shape.Kind, shape.FromHz, shape.Q, rate));
  constexpr size_t RetuneEvery = 16;  // samples: smooth enough for any sweep, and cheap
  for (size_t i = 0; i < out.Size(); ++i) {
    const double t = out.Time(i);
    if (i % RetuneEvery == 0) {
      const double f = shape.ToHz + (shape.FromHz - shape.ToHz) * std::exp(-t / shape.SweepTau);
      for (TBiquad& filter : filters) filter.Tune(f);
    }
    // Each sample advances the caller's generator, so the order in which sounds draw on a shared
    // TNoise decides what they all sound like.
    double x = noise.Next();
    for (TBiquad& filter : filters) x = filter.Process(x);
    out[i] = x * Envelope(t, shape.Attack, shape.Decay);
  }
  return Tailed(out, seconds);
}

TSoundBuffer Crackle(int rate, TNoise& noise, double clicksPerSecond, double decay, double seconds) {
  TSoundBuffer out(rate, seconds);
  TBiquad highPass(TFilterKind::HighPass, 900.0, 0.707, rate);
  // The chance per sample: 100 clicks a second at 22050 Hz is about 0.0045.
  const double chance = clicksPerSecond / rate;
  const double clickFade = std::exp(-1.0 / (0.0008 * rate));  // each click lasts about a millisecond
  double level = 0.0;
  for (size_t i = 0; i < out.Size(); ++i) {
    // A new click replaces what is left of the last one rather than adding to it, so level stays
    // at or below 1.
    if (noise.Unit() < chance) level = 0.2 + 0.8 * noise.Unit();
    out[i] = highPass.Process(level * noise.Next()) * std::exp(-out.Time(i) / decay);
    level *= clickFade;
  }
  return Tailed(out, seconds);
}

TSoundBuffer BrassNote(int rate, double frequency, double seconds, double detuneCents) {
  TSoundBuffer out(rate, seconds);
  const double base = frequency * std::pow(2.0, detuneCents / 1200.0);
  // Harmonics stop at 0.45 of the rate, below the half where they would fold back as false tones:
  // 440 Hz at 22050 gives 22.
  const int harmonics = std::max(1, static_cast<int>(0.45 * rate / base));
  constexpr double Release = 0.05;
  double phase = 0.0;
  for (size_t i = 0; i < out.Size(); ++i) {
    const double t = out.Time(i);
    // The lips start a little flat and dull, then the tone opens up.
    const double scoop = 1.0 - 0.025 * std::exp(-t / 0.018);
    // Vibrato is absent for the first 0.2 s and reaches its full 0.3 percent at 0.5 s.
    const double vibrato = 1.0 + 0.003 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3)) * std::sin(TwoPi * 5.2 * t);
    phase += TwoPi * base * scoop * vibrato / rate;
    const double dullness = 0.26 + 0.9 * std::exp(-t / 0.03);
    double s = 0.0;
    // Higher harmonics weaken faster the larger dullness is: the second has weight 0.16 at t = 0
    // and about 0.39 once the tone has opened.
    for (int n = 1; n <= harmonics; ++n) s += std::sin(n * phase) * std::exp(-(n - 1) * dullness) / n;
    const double attack = 1.0 - std::exp(-t / 0.009);
    const double body = 0.82 + 0.18 * std::exp(-t / 0.08);
    // Falls to zero over the last 0.05 s, which is why this voice does not go through Tailed.
    const double release = std::clamp((seconds - t) / Release, 0.0, 1.0);
    out[i] = s * attack * body * release;
  }
  return out;
}

TSoundBuffer SnareStroke(int rate, TNoise& noise, double velocity, double decay) {
  // After five time constants the wires are below 1 percent; the 0.12 s minimum leaves the shell
  // tones room when decay is short.
  const double seconds = std::max(0.12, 5.0 * decay);
  TNoiseShape wires;
  wires.Kind = TFilterKind::BandPass;
  wires.FromHz = 5200.0 + 1800.0 * velocity;  // a harder stroke is brighter
  wires.ToHz = 3400.0;
  wires.SweepTau = 0.02;
  wires.Q = 0.55;
  wires.Attack = 0.0008;
  wires.Decay = decay;
  TSoundBuffer out = FilteredNoise(rate, noise, wires, seconds);
  out.Mix(Thump(rate, 240.0, 185.0, 0.01, 0.022, seconds), 0.0, 0.45);
  out.Mix(Thump(rate, 360.0, 330.0, 0.01, 0.012, seconds), 0.0, 0.25);
  // Scaling after the mix keeps the balance of wires and shell the same at every velocity.
  for (size_t i = 0; i < out.Size(); ++i) out[i] *= velocity;
  return out;
}

}  // namespace vexor
