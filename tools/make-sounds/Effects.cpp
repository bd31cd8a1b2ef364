// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes of the eight sound effects: what each is mixed from, where and how loud.
#include "Effects.h"

#include <cmath>

#include "Voices.h"

namespace vexor {

namespace {

constexpr int R = EffectRate;

// A boot coming down on gravel: a low heel thump, the crunch and a crisp click on top.
TSoundBuffer Step(TNoise& noise, double loudness) {
  TSoundBuffer step(R, 0.2);
  step.Mix(Thump(R, 150.0, 62.0, 0.012, 0.035, 0.2), 0.0, 0.7);
  TNoiseShape crunch{TFilterKind::BandPass, 2400.0, 1500.0, 0.03, 0.9, 2, 0.002, 0.022};
  step.Mix(FilteredNoise(R, noise, crunch, 0.2), 0.0, 1.6);
  TNoiseShape click{TFilterKind::HighPass, 4200.0, 4200.0, 1.0, 0.707, 1, 0.0005, 0.006};
  step.Mix(FilteredNoise(R, noise, click, 0.05), 0.0, 0.6);
  step.Mix(Crackle(R, noise, 260.0, 0.02, 0.09), 0.004, 0.35);
  step.Normalize(loudness);
  return step;
}

// Left, right: two crisp steps of a march, the second a little lighter.
TSoundBuffer GoodMove() {
  TNoise noise(0x600D0001);
  TSoundBuffer out(R, 0.5);
  out.Mix(Step(noise, 1.0), 0.005);
  out.Mix(Step(noise, 0.8), 0.275);
  return out;
}

// A bugle call on C: three quick G's, then C, E and a held G over a C major chord, with a
// timpani stroke under the last note.
TSoundBuffer Conquer() {
  struct TNote {
    double Start, Length;
    int Pitch;
  };
  const TNote lead[] = {{0.00, 0.095, 67}, {0.11, 0.095, 67}, {0.22, 0.095, 67},
                        {0.33, 0.34, 72},  {0.69, 0.15, 76},  {0.86, 1.00, 79}};
  TSoundBuffer out(R, 2.1);
  for (const TNote& n : lead) {
    // Two trumpets a few cents apart: the width of a real section.
    out.Mix(BrassNote(R, NoteFrequency(n.Pitch), n.Length, -4.0), n.Start + 0.02, 0.5);
    out.Mix(BrassNote(R, NoteFrequency(n.Pitch), n.Length, +4.0), n.Start + 0.024, 0.42);
  }
  out.Mix(BrassNote(R, NoteFrequency(76), 0.98, 2.0), 0.88, 0.38);
  out.Mix(BrassNote(R, NoteFrequency(72), 0.96, -2.0), 0.90, 0.34);
  out.Mix(BrassNote(R, NoteFrequency(60), 0.94, 0.0), 0.90, 0.3);
  TNoise noise(0xFA4FA4E1);
  out.Mix(Thump(R, 110.0, 87.0, 0.05, 0.3, 1.15), 0.86, 0.55);
  TNoiseShape skin{TFilterKind::LowPass, 900.0, 300.0, 0.1, 0.707, 1, 0.002, 0.12};
  out.Mix(FilteredNoise(R, noise, skin, 0.6), 0.86, 0.35);
  return out;
}

// A hit: the crack of a shot, a boom whose brightness falls fast, the thump of the impact
// and a short rumble.
TSoundBuffer Blast() {
  TNoise noise(0xB1A57001);
  TSoundBuffer out(R, 0.8);
  TNoiseShape crack{TFilterKind::HighPass, 900.0, 900.0, 1.0, 0.707, 1, 0.0004, 0.012};
  out.Mix(FilteredNoise(R, noise, crack, 0.1), 0.0, 0.9);
  TNoiseShape boom{TFilterKind::LowPass, 3200.0, 260.0, 0.07, 0.8, 2, 0.001, 0.13};
  out.Mix(FilteredNoise(R, noise, boom, 0.8), 0.0, 1.4);
  out.Mix(Thump(R, 95.0, 42.0, 0.04, 0.14, 0.8), 0.002, 0.8);
  TNoiseShape rumble{TFilterKind::LowPass, 220.0, 140.0, 0.3, 0.707, 2, 0.03, 0.22};
  out.Mix(FilteredNoise(R, noise, rumble, 0.78), 0.02, 1.8);
  out.Saturate(1.8);
  return out;
}

// One round of an automatic anti-aircraft gun: a sharp pop with a short boom.
TSoundBuffer FlakShot(TNoise& noise) {
  TSoundBuffer shot(R, 0.3);
  TNoiseShape crack{TFilterKind::HighPass, 1600.0, 1600.0, 1.0, 0.707, 1, 0.0003, 0.006};
  shot.Mix(FilteredNoise(R, noise, crack, 0.05), 0.0, 0.9);
  TNoiseShape boom{TFilterKind::BandPass, 900.0, 380.0, 0.03, 1.0, 1, 0.001, 0.05};
  shot.Mix(FilteredNoise(R, noise, boom, 0.3), 0.0, 2.2);
  shot.Mix(Thump(R, 140.0, 65.0, 0.015, 0.04, 0.3), 0.0, 0.55);
  return shot;
}

// A burst of flak: eight rounds at an uneven rhythm and three soft airbursts up high.
TSoundBuffer AaFire() {
  TNoise noise(0xAAF12E01);
  TSoundBuffer out(R, 1.55);
  double at = 0.0;
  for (int i = 0; i < 8; ++i) {
    out.Mix(FlakShot(noise), at, 0.8 + 0.2 * noise.Unit());
    at += 0.095 + 0.03 * noise.Unit();
  }
  for (const double burst : {0.48, 0.83, 1.12}) {
    TNoiseShape puff{TFilterKind::LowPass, 1400.0, 350.0, 0.08, 0.707, 2, 0.004, 0.14};
    out.Mix(FilteredNoise(R, noise, puff, 0.42), burst, 1.0);
  }
  out.Saturate(1.4);
  return out;
}

// The whistle of a falling bomb, then the impact: crack, heavy boom, ground thump and
// debris.
TSoundBuffer Bomb() {
  TNoise noise(0xB0B0B001);
  TSoundBuffer out(R, 2.5);
  constexpr double Fall = 1.15;
  TSoundBuffer whistle(R, Fall);
  double phase = 0.0;
  for (size_t i = 0; i < whistle.Size(); ++i) {
    const double t = whistle.Time(i);
    const double f = 1350.0 - 800.0 * std::pow(t / Fall, 1.4);
    phase += 2.0 * std::acos(-1.0) * f / R;
    const double loud = 0.08 + 0.3 * (t / Fall);
    whistle[i] = loud * (std::sin(phase) + 0.15 * std::sin(2.0 * phase));
  }
  whistle.FadeIn(0.15);
  whistle.FadeOut(0.02);
  out.Mix(whistle, 0.0);
  TNoiseShape air{TFilterKind::BandPass, 2000.0, 900.0, 0.6, 2.0, 1, 0.5, 3.0};
  out.Mix(FilteredNoise(R, noise, air, Fall), 0.0, 0.12);
  TNoiseShape crack{TFilterKind::HighPass, 700.0, 700.0, 1.0, 0.707, 1, 0.0004, 0.02};
  out.Mix(FilteredNoise(R, noise, crack, 0.12), Fall, 0.9);
  TNoiseShape boom{TFilterKind::LowPass, 4000.0, 150.0, 0.16, 0.8, 2, 0.002, 0.3};
  out.Mix(FilteredNoise(R, noise, boom, 1.3), Fall, 1.8);
  out.Mix(Thump(R, 75.0, 32.0, 0.08, 0.3, 1.3), Fall, 0.9);
  out.Mix(Crackle(R, noise, 90.0, 0.35, 1.2), Fall + 0.08, 0.5);
  out.Saturate(1.6);
  out.FadeOut(0.2);
  return out;
}

// One heavy naval gun: a deep boom with its muzzle crack.
TSoundBuffer NavalGun(TNoise& noise) {
  TSoundBuffer gun(R, 1.0);
  TNoiseShape crack{TFilterKind::HighPass, 600.0, 600.0, 1.0, 0.707, 1, 0.0004, 0.01};
  gun.Mix(FilteredNoise(R, noise, crack, 0.08), 0.0, 0.5);
  TNoiseShape boom{TFilterKind::LowPass, 1300.0, 140.0, 0.1, 0.8, 2, 0.002, 0.22};
  gun.Mix(FilteredNoise(R, noise, boom, 1.0), 0.0, 1.8);
  gun.Mix(Thump(R, 62.0, 30.0, 0.1, 0.26, 1.0), 0.0, 1.0);
  return gun;
}

// A salvo of three heavy guns with a dull echo off the water, then the shells landing far
// off.
TSoundBuffer Bombard() {
  TNoise noise(0xB0BA4D01);
  TSoundBuffer out(R, 1.9);
  out.Mix(NavalGun(noise), 0.0, 1.0);
  out.Mix(NavalGun(noise), 0.17, 0.85);
  out.Mix(NavalGun(noise), 0.41, 0.95);
  for (const double landing : {0.95, 1.08, 1.22}) {
    TNoiseShape thud{TFilterKind::LowPass, 700.0, 180.0, 0.05, 0.707, 2, 0.003, 0.12};
    out.Mix(FilteredNoise(R, noise, thud, 0.5), landing, 0.45);
  }
  // The echo: the sound again, later, duller and softer.
  TSoundBuffer echo(R, 1.9);
  TBiquad dull(TFilterKind::LowPass, 500.0, 0.707, R);
  for (size_t i = 0; i < out.Size(); ++i) echo[i] = dull.Process(out[i]);
  out.Mix(echo, 0.14, 0.35);
  out.Saturate(1.5);
  out.FadeOut(0.25);
  return out;
}

// The atomic bomb: a blinding crack, a roar that darkens for seconds, a rolling rumble
// under it and falling debris.
TSoundBuffer Explosion() {
  TNoise noise(0xA703B001);
  constexpr double Length = 4.2;
  TSoundBuffer out(R, Length);
  TNoiseShape crack{TFilterKind::HighPass, 500.0, 500.0, 1.0, 0.707, 1, 0.0005, 0.035};
  out.Mix(FilteredNoise(R, noise, crack, 0.25), 0.0, 0.8);
  TNoiseShape roar{TFilterKind::LowPass, 5000.0, 90.0, 0.55, 0.707, 2, 0.02, 1.1};
  out.Mix(FilteredNoise(R, noise, roar, Length), 0.0, 1.8);
  TNoiseShape rumble{TFilterKind::LowPass, 160.0, 70.0, 1.5, 0.9, 2, 0.15, 1.5};
  TSoundBuffer roll = FilteredNoise(R, noise, rumble, Length);
  for (size_t i = 0; i < roll.Size(); ++i) {
    // Rolls of thunder: slow swells of the rumble.
    const double t = roll.Time(i);
    roll[i] *= 0.75 + 0.25 * std::sin(2.0 * std::acos(-1.0) * 1.3 * t + 0.6 * std::sin(4.1 * t));
  }
  out.Mix(roll, 0.05, 4.5);
  out.Mix(Thump(R, 55.0, 24.0, 0.3, 0.9, Length), 0.0, 0.9);
  out.Mix(Crackle(R, noise, 70.0, 0.7, 3.2), 0.25, 0.4);
  out.Saturate(1.7);
  out.FadeOut(0.8);
  return out;
}

// A snare roll that swells for almost a second and ends on an accented stroke with a bass
// drum under it.
TSoundBuffer Drum() {
  TNoise noise(0xD2D2D201);
  TSoundBuffer out(R, 1.35);
  constexpr double RollLength = 0.86;
  constexpr double Stroke = 1.0 / 26.0;  // a closed roll
  for (double at = 0.0; at < RollLength; at += Stroke) {
    const double swell = 0.22 + 0.55 * (at / RollLength);
    const double jitter = 0.003 * noise.Next();
    out.Mix(SnareStroke(R, noise, swell * (0.9 + 0.2 * noise.Unit()), 0.045), std::max(0.0, at + jitter));
  }
  out.Mix(SnareStroke(R, noise, 1.0, 0.11), RollLength + 0.02, 1.2);
  out.Mix(Thump(R, 110.0, 52.0, 0.02, 0.16, 0.45), RollLength + 0.02, 0.9);
  out.FadeOut(0.15);
  return out;
}

// Finishing: no click at either end, and a common loudness with headroom for the peaks
// that resampling to the device's rate adds; the step is softer, as it plays after almost
// every move.
TSoundBuffer Finished(TSoundBuffer sound, double peak) {
  sound.FadeIn(0.002);
  sound.FadeOut(0.01);
  sound.Normalize(peak);
  return sound;
}

}  // namespace

const std::vector<TEffect>& Effects() {
  static const std::vector<TEffect> effects = {
      {"GOODMOV.WAV", [] { return Finished(GoodMove(), 0.7); }},
      {"CONQUER.WAV", [] { return Finished(Conquer(), 0.85); }},
      {"BLAST.WAV", [] { return Finished(Blast(), 0.82); }},
      {"AAFIRE.WAV", [] { return Finished(AaFire(), 0.85); }},
      {"BOMB.WAV", [] { return Finished(Bomb(), 0.82); }},
      {"BOMBARD.WAV", [] { return Finished(Bombard(), 0.85); }},
      {"EXPLOSIO.WAV", [] { return Finished(Explosion(), 0.82); }},
      {"DRUM.WAV", [] { return Finished(Drum(), 0.85); }},
  };
  return effects;
}

}  // namespace vexor
