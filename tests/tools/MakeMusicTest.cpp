// SPDX-License-Identifier: GPL-3.0-or-later
// The music generator: it still writes the shipped march byte for byte, the file is a
// well-formed standard MIDI file of a march with tune, bass and snare, and the fluidsynth
// command renders it to minutes of audible sound.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tools/WaveReading.h"

namespace vexor {
namespace {

int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

std::string Shipped() { return std::string(VEXOR_TEST_DATA_DIR) + "DODIVO.MID"; }

uint32_t Be(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// What a MIDI player would find in the file, read event by event.
struct TMidi {
  std::string Error;
  int Format = -1, Tracks = -1, Division = 0, ChunksFound = 0;
  uint32_t MicrosPerQuarter = 0, LastTick = 0;
  int Numerator = 0, DenominatorPower = 0;
  std::map<int, int> NotesOnChannel, Programs;  // channel -> notes; channel -> program
  std::map<int, int> DrumHits;                  // key -> hits on channel 10
  int Unmatched = 0;                            // note ons never turned off, offs never on

  double Seconds() const { return MicrosPerQuarter * 1e-6 * LastTick / Division; }
};

TMidi ReadMidi(const std::string& b) {
  TMidi m;
  if (b.size() < 14 || b.compare(0, 4, "MThd") != 0 || Be(b, 4, 4) != 6) {
    m.Error = "no MThd header";
    return m;
  }
  m.Format = int(Be(b, 8, 2));
  m.Tracks = int(Be(b, 10, 2));
  m.Division = int(Be(b, 12, 2));
  size_t at = 14;
  while (at + 8 <= b.size()) {
    if (b.compare(at, 4, "MTrk") != 0) return m.Error = "chunk is not MTrk", m;
    const uint32_t length = Be(b, at + 4, 4);
    const size_t end = at + 8 + length;
    if (end > b.size()) return m.Error = "track runs past the end", m;
    ++m.ChunksFound;
    size_t p = at + 8;
    uint32_t tick = 0;
    uint8_t status = 0;
    bool ended = false;
    std::map<std::pair<int, int>, int> sounding;
    auto varLen = [&] {
      uint32_t v = 0;
      for (int i = 0; i < 4 && p < end; ++i) {
        const uint8_t c = uint8_t(b[p++]);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return v;
      }
      m.Error = "bad variable-length number";
      return v;
    };
    while (p < end && !ended && m.Error.empty()) {
      tick += varLen();
      if (uint8_t(b[p]) & 0x80) status = uint8_t(b[p++]);  // else running status
      if (status == 0xFF) {
        const uint8_t type = uint8_t(b[p++]);
        const uint32_t n = varLen();
        if (type == 0x51) m.MicrosPerQuarter = Be(b, p, 3);
        if (type == 0x58) m.Numerator = uint8_t(b[p]), m.DenominatorPower = uint8_t(b[p + 1]);
        if (type == 0x2F) ended = true;
        p += n;
      } else if (status == 0xF0 || status == 0xF7) {
        p += varLen();
      } else {
        const int kind = status & 0xF0, channel = status & 0x0F;
        const int d1 = uint8_t(b[p++]);
        const int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : uint8_t(b[p++]);
        if (d1 > 127 || d2 > 127) m.Error = "data byte above 127";
        if (kind == 0xC0) m.Programs[channel] = d1;
        if (kind == 0x90 && d2 > 0) {
          ++sounding[{channel, d1}];
          ++m.NotesOnChannel[channel];
          if (channel == 9) ++m.DrumHits[d1];
        } else if (kind == 0x80 || (kind == 0x90 && d2 == 0)) {
          if (--sounding[{channel, d1}] < 0) ++m.Unmatched;
        }
      }
    }
    if (!ended || p != end) m.Error = "track does not end with its end-of-track event";
    for (const auto& [note, count] : sounding) m.Unmatched += count > 0 ? count : 0;
    m.LastTick = std::max(m.LastTick, tick);
    at = end;
  }
  if (at != b.size()) m.Error = "bytes after the last track";
  return m;
}

TEST(MakeMusic, WritesTheShippedMarchByteForByte) {
  const test::TOwnTempDir temp;
  ASSERT_NE(temp.Path, "");
  const std::string out = temp.Path + "DODIVO.MID";
  ASSERT_EQ(Shell(std::string(VEXOR_MAKE_MUSIC_PATH) + " " + out), 0);
  const std::string made = test::ReadBytes(out);
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made == test::ReadBytes(Shipped())) << "run make-music data/DODIVO.MID after changing the march";
}

TEST(MakeMusic, TheMarchIsAStandardMidiFileWithTuneBassAndSnare) {
  const TMidi m = ReadMidi(test::ReadBytes(Shipped()));
  ASSERT_EQ(m.Error, "");
  EXPECT_EQ(m.Format, 1);
  EXPECT_EQ(m.Tracks, m.ChunksFound);
  EXPECT_GE(m.Tracks, 4);
  EXPECT_EQ(m.Division, 480);
  EXPECT_EQ(m.Unmatched, 0);
  // A march: two beats to the bar, a marching pace, a minute or two long.
  EXPECT_EQ(m.Numerator, 2);
  EXPECT_EQ(m.DenominatorPower, 2);
  const double bpm = 60e6 / m.MicrosPerQuarter;
  EXPECT_GE(bpm, 100.0);
  EXPECT_LE(bpm, 130.0);
  EXPECT_GE(m.Seconds(), 60.0);
  EXPECT_LE(m.Seconds(), 120.0);
  // The tune on a trumpet, the bass on a tuba, snare and bass drum on the drum channel.
  EXPECT_EQ(m.Programs.at(0), 56);
  EXPECT_GE(m.NotesOnChannel.at(0), 150);
  std::set<int> programs;
  for (const auto& [channel, program] : m.Programs) programs.insert(program);
  EXPECT_TRUE(programs.count(58));
  EXPECT_GE(m.DrumHits.count(38) ? m.DrumHits.at(38) : 0, 200);
  EXPECT_GE(m.DrumHits.count(36) ? m.DrumHits.at(36) : 0, 80);
}

TEST(MakeMusic, FluidsynthRendersTheMarchToAudibleSound) {
  const char* soundFont = "/usr/share/sounds/sf3/default-GM.sf3";
  ASSERT_EQ(Shell("command -v fluidsynth"), 0) << "fluidsynth is missing: scripts/install-deps.sh installs it";
  ASSERT_TRUE(std::filesystem::exists(soundFont)) << "timgm6mb-soundfont is missing";
  const test::TOwnTempDir temp;
  ASSERT_NE(temp.Path, "");
  const std::string wav = temp.Path + "dodivo.wav";
  // At the gain SDL_mixer plays FluidSynth with, so the file is heard as in the game.
  ASSERT_EQ(Shell(std::string("fluidsynth -ni -q -g 1.2 -r 22050 -F ") + wav + " " + soundFont + " " + Shipped()), 0);
  const test::TWave w = test::ReadWave(test::ReadBytes(wav));
  ASSERT_EQ(w.Error, "");
  const double piece = ReadMidi(test::ReadBytes(Shipped())).Seconds();
  EXPECT_GE(w.Seconds(), piece);
  EXPECT_GT(w.Rms(), 0.03);
  EXPECT_LT(w.Peak(), 0.95);  // never clipped
  // Music all the way through: no stretch of ten seconds falls silent.
  for (double from = 0.0; from + 10.0 <= piece; from += 10.0) EXPECT_GT(w.Rms(from, from + 10.0), 0.01) << from;
}

}  // namespace
}  // namespace vexor
