// SPDX-License-Identifier: GPL-3.0-or-later
// The march's score and its arrangement: an introduction, the main strain twice (F major),
// the trio twice (B flat, first soft, then full), the main strain again and a short coda.
#include "March.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "NoteText.h"

namespace vexor {

namespace {

constexpr uint32_t Quarter = MarchTicksPerQuarter;
constexpr uint32_t Bar = 2 * Quarter;  // 2/4, as a march is counted
constexpr double QuartersPerMinute = 116.0;

// General MIDI programs, channels and percussion keys.
enum TChannel { Trumpet, Piccolo, Clarinet, Trombone, Horns, Tuba, Drums = 9 };
constexpr int BassDrum = 36;
constexpr int Snare = 38;
constexpr int Crash = 49;

constexpr const char* MainTune =
    "F4e A4e C5e F5e | E5q. D5e | C5e A4e Bb4e G4e | F4q C4q | "
    "F4e A4e C5e A5e | G5q. F5e | E5e D5e C5e Bb4e | C5h | "
    "D5e. C5s Bb4e D5e | C5e A4e F4q | G4e. A4s Bb4e G4e | A4e F4e C5q | "
    "F5e. E5s D5e C5e | Bb4e A4e G4q | G4e C5e Bb4e E4e | F4q Rq |";
constexpr const char* MainChords =
    "F F | C7 C7 | F C7 | F F | F F | C7 C7 | C7 C7 | C C | "
    "Bb Bb | F F | C7 C7 | F F | Bb Bb | C7 C7 | C7 C7 | F F |";

constexpr const char* TrioTune =
    "D5q. Eb5e | F5q D5q | C5q. D5e | Eb5h | "
    "C5q. D5e | Eb5q A4q | Bb4q. C5e | D5h | "
    "D5q. Eb5e | F5q Ab5q | G5q. F5e | Eb5h | "
    "D5q. F5e | Eb5q C5q | C5e D5e Eb5e A4e | Bb4h |";
constexpr const char* TrioChords =
    "Bb Bb | Bb Bb | F7 F7 | F7 F7 | F7 F7 | F7 F7 | Bb Bb | Bb Bb | "
    "Bb Bb | Bb7 Bb7 | Eb Eb | Eb Eb | Bb Bb | F7 F7 | F7 F7 | Bb Bb |";

// Drums for the bar, then a bugle-like rising call on the dominant.
constexpr const char* IntroTune = "Rh | Rh | G4e Bb4e C5e E5e | >G5q Rq |";
constexpr const char* IntroChords = "- - | - - | C7 C7 | C7 - |";

constexpr const char* CodaTune = "C5e. C5s C5e C5e | >F5q Rq |";
constexpr const char* CodaChords = "C7 C7 | F - |";

enum class TDrumStyle { Intro, Soft, Full, Coda };

// Which voices carry the tune; each octave-doubles or plays it as written.
enum TVoices : unsigned { WithTrumpet = 1, WithPiccolo = 2, WithClarinet = 4, WithTrombone = 8 };

struct TSection {
  const char* Tune;
  const char* Chords;
  int Loudness;  // velocity of the tune's plain notes
  unsigned Voices;
  TDrumStyle Drums;
  int Key;  // sharps (> 0) or flats (< 0)
};

const TSection Arrangement[] = {
    {IntroTune, IntroChords, 100, WithTrumpet | WithTrombone, TDrumStyle::Intro, -1},
    {MainTune, MainChords, 92, WithTrumpet, TDrumStyle::Full, -1},
    {MainTune, MainChords, 100, WithTrumpet | WithPiccolo, TDrumStyle::Full, -1},
    {TrioTune, TrioChords, 76, WithClarinet, TDrumStyle::Soft, -2},
    {TrioTune, TrioChords, 108, WithTrumpet | WithClarinet | WithTrombone, TDrumStyle::Full, -2},
    {MainTune, MainChords, 110, WithTrumpet | WithPiccolo | WithTrombone, TDrumStyle::Full, -1},
    {CodaTune, CodaChords, 116, WithTrumpet | WithPiccolo | WithTrombone, TDrumStyle::Coda, -1},
};

int Velocity(int v) { return std::clamp(v, 1, 127); }

// The key of a pitch class in an octave band starting at low.
int InBand(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

class TArranger {
 public:
  TArranger() : Tracks(8) {
    Tracks[0].Name("Dodivo");
    Tracks[0].TimeSignature(0, 2, 2);
    Tracks[0].Tempo(0, QuartersPerMinute);
    // Volumes: the tune on top, the drums under it, the horns' off-beats further back; all
    // low enough for background music under the sound effects, and never clipping at the
    // gain SDL_mixer gives FluidSynth (six times the fluidsynth command's default).
    const struct {
      const char* Name;
      int Channel, Program, Volume, Pan;
    } parts[] = {{"Trumpet", Trumpet, 56, 72, 72},   {"Piccolo", Piccolo, 72, 58, 84},
                 {"Clarinet", Clarinet, 71, 72, 48}, {"Trombone", Trombone, 57, 60, 40},
                 {"Horns", Horns, 60, 42, 56},       {"Tuba", Tuba, 58, 62, 64},
                 {"Drums", Drums, 0, 52, 64}};
    for (size_t i = 0; i < std::size(parts); ++i) {
      TMidiTrack& t = Tracks[i + 1];
      t.Name(parts[i].Name);
      if (parts[i].Channel != Drums) t.Program(0, parts[i].Channel, parts[i].Program);
      t.Control(0, parts[i].Channel, 7, parts[i].Volume);
      t.Control(0, parts[i].Channel, 10, parts[i].Pan);
      t.Control(0, parts[i].Channel, 91, 40);  // reverb: a band in a hall, not a dry box
    }
  }

  void Play(const TSection& s) {
    Tracks[0].KeySignature(Now, s.Key);
    const std::vector<TNote> tune = ParseNotes(s.Tune, Quarter, Bar);
    const std::vector<TChord> chords = ParseChords(s.Chords, 2);
    uint32_t length = 0;
    for (const TNote& n : tune) length += n.Ticks;
    PlayTune(s, tune);
    PlayBand(s, chords);
    PlayDrums(s, length / Bar);
    Now += length;
  }

  std::vector<TMidiTrack> Finish() { return std::move(Tracks); }

 private:
  TMidiTrack& Track(int channel) { return Tracks[channel == Drums ? 7 : channel + 1]; }

  void PlayTune(const TSection& s, const std::vector<TNote>& tune) {
    uint32_t at = Now;
    for (const TNote& n : tune) {
      if (n.Key >= 0) {
        // Marching articulation: short notes detached, long ones held almost full.
        const uint32_t sounding = n.Ticks >= Quarter ? n.Ticks * 9 / 10 : n.Ticks * 3 / 4;
        const int v = s.Loudness + (n.Accent ? 14 : 0) + ((at - Now) % Bar == 0 ? 6 : 0);
        if (s.Voices & WithTrumpet) Track(Trumpet).Note(at, sounding, Trumpet, n.Key, Velocity(v));
        if (s.Voices & WithPiccolo) Track(Piccolo).Note(at, sounding, Piccolo, n.Key + 12, Velocity(v - 14));
        if (s.Voices & WithClarinet) Track(Clarinet).Note(at, sounding, Clarinet, n.Key, Velocity(v + 4));
        if (s.Voices & WithTrombone) Track(Trombone).Note(at, sounding, Trombone, n.Key - 12, Velocity(v - 8));
      }
      at += n.Ticks;
    }
  }

  // Tuba on the beat (root, then the fifth), horns on the off-beats: oom-pah.
  void PlayBand(const TSection& s, const std::vector<TChord>& chords) {
    const int loud = s.Loudness;
    for (size_t beat = 0; beat < chords.size(); ++beat) {
      const TChord& c = chords[beat];
      if (c.Root < 0) continue;
      const uint32_t at = Now + static_cast<uint32_t>(beat) * Quarter;
      const bool changed = beat == 0 || chords[beat - 1].Root != c.Root;
      const int root = InBand(c.Root, 34);
      int bass = root;
      if (beat % 2 == 1 && !changed) bass = root - 5 >= 31 ? root - 5 : root + 7;
      Track(Tuba).Note(at, Quarter * 4 / 5, Tuba, bass, Velocity(loud - 2));
      // Three tones a chord; a seventh chord leaves out its root, which the tuba has.
      std::vector<int> tones = c.Tones;
      if (tones.size() > 3) tones.erase(tones.begin());
      for (const int pc : tones)
        Track(Horns).Note(at + Quarter / 2, Quarter / 3, Horns, InBand(pc, 53), Velocity(loud - 24));
    }
  }

  void Hit(uint32_t at, int key, int velocity) { Track(Drums).Note(at, Quarter / 4, Drums, key, Velocity(velocity)); }

  // One bar of drums in sixteenths: the march beat, a fill before each fourth bar, a roll
  // before each eighth.
  void DrumBar(uint32_t bar, uint32_t at, int loud, bool soft) {
    constexpr uint32_t Sixteenth = Quarter / 4;
    if (soft) {
      for (uint32_t i = 0; i < 8; i += 2) Hit(at + i * Sixteenth, Snare, loud - 30 + (i == 0 ? 10 : 0));
      Hit(at, BassDrum, loud - 10);
      return;
    }
    Hit(at, BassDrum, loud);
    Hit(at + 4 * Sixteenth, BassDrum, loud - 8);
    if (bar % 8 == 7) {
      for (uint32_t i = 0; i < 8; ++i) Hit(at + i * Sixteenth, Snare, loud - 30 + static_cast<int>(i) * 5);
    } else if (bar % 4 == 3) {
      for (const uint32_t i : {0u, 2u, 3u, 4u, 5u, 6u, 7u})
        Hit(at + i * Sixteenth, Snare, loud - 16 + (i == 4 ? 8 : 0));
    } else {
      for (const uint32_t i : {0u, 2u, 3u, 4u, 6u})
        Hit(at + i * Sixteenth, Snare, loud - 18 + (i == 0 || i == 4 ? 14 : 0));
    }
  }

  void PlayDrums(const TSection& s, uint32_t bars) {
    const int loud = s.Loudness + 4;
    for (uint32_t bar = 0; bar < bars; ++bar) {
      const uint32_t at = Now + bar * Bar;
      switch (s.Drums) {
        case TDrumStyle::Intro:
          // A bar of the beat, a roll, and the beat again under the call.
          DrumBar(bar == 1 ? 7 : 0, at, loud, false);
          if (bar == 2) Hit(at, Crash, loud);
          break;
        case TDrumStyle::Soft:
          DrumBar(bar, at, loud, bar % 8 != 7);
          break;
        case TDrumStyle::Full:
          DrumBar(bar, at, loud, false);
          if (bar % 8 == 0) Hit(at, Crash, loud - (bar == 0 ? 0 : 12));
          break;
        case TDrumStyle::Coda:
          if (bar + 1 < bars) {
            DrumBar(7, at, loud, false);
          } else {
            Hit(at, Crash, 127);
            Hit(at, BassDrum, 127);
            Hit(at, Snare, loud);
          }
          break;
      }
    }
  }

  std::vector<TMidiTrack> Tracks;
  uint32_t Now = 0;
};

}  // namespace

std::vector<TMidiTrack> ComposeDodivo() {
  TArranger band;
  for (const TSection& s : Arrangement) band.Play(s);
  return band.Finish();
}

}  // namespace vexor
