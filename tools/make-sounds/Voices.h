// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks the game's sounds are mixed from: falling-pitch thumps, filtered
// noise bursts, crackle, a brass note and a snare stroke.
#pragma once

#include "Biquad.h"
#include "Noise.h"
#include "SoundBuffer.h"

namespace vexor {

// A sine whose pitch falls from fromHz towards toHz (time constant pitchTau seconds) while
// it dies away (ampTau): the body of a boot on the ground, a gun or a drum.
TSoundBuffer Thump(int rate, double fromHz, double toHz, double pitchTau, double ampTau, double seconds);

// Noise through Stages cascaded filters whose frequency moves from FromHz towards ToHz
// (time constant SweepTau), rising in Attack seconds and dying away with time constant Decay.
struct TNoiseShape {
  TFilterKind Kind = TFilterKind::LowPass;
  double FromHz = 1000.0;
  double ToHz = 1000.0;
  double SweepTau = 1.0;
  double Q = 0.707;
  int Stages = 1;
  double Attack = 0.001;
  double Decay = 0.1;
};
TSoundBuffer FilteredNoise(int rate, TNoise& noise, const TNoiseShape& shape, double seconds);

// Sparse random clicks, clicksPerSecond on average, fading with time constant decay: debris
// and the crackle of fire after a blast.
TSoundBuffer Crackle(int rate, TNoise& noise, double clicksPerSecond, double decay, double seconds);

// One note of a trumpet-like voice: harmonics that brighten after the lip's attack, a small
// scoop up to pitch, vibrato on long notes and a short release at the end.
TSoundBuffer BrassNote(int rate, double frequency, double seconds, double detuneCents);

// One stroke of a snare drum at velocity 0..1: wires (band-passed noise) over the shell's
// two tones; decay is the wires' time constant.
TSoundBuffer SnareStroke(int rate, TNoise& noise, double velocity, double decay);

// The equal-tempered frequency of a MIDI note number (69 = A 440 Hz).
double NoteFrequency(int midiNote);

}  // namespace vexor
