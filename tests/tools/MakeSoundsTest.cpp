// SPDX-License-Identifier: GPL-3.0-or-later
// The sound-effect generator: it still writes the shipped wave files byte for byte, and
// each is a valid, short, clean mono wave that suits its moment.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "tools/WaveReading.h"

namespace vexor {
namespace {

struct TEffectFacts {
  const char* Name;
  double MinSeconds, MaxSeconds;
};

// Short enough never to drag behind the game; the atomic blast may take its time.
const TEffectFacts Effects[] = {
    {"GOODMOV.WAV", 0.2, 0.8}, {"CONQUER.WAV", 1.0, 3.0}, {"BLAST.WAV", 0.3, 1.2},    {"AAFIRE.WAV", 0.8, 2.5},
    {"BOMB.WAV", 1.2, 3.0},    {"BOMBARD.WAV", 0.8, 2.5}, {"EXPLOSIO.WAV", 2.0, 6.0}, {"DRUM.WAV", 0.5, 2.0},
};

int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// The strength of one frequency in a stretch of samples (Goertzel).
double Strength(const test::TWave& w, double hz, double from, double to) {
  const auto a = size_t(from * w.Rate), b = std::min(w.Samples.size(), size_t(to * w.Rate));
  const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / w.Rate);
  double s1 = 0.0, s2 = 0.0;
  for (size_t i = a; i < b; ++i) {
    const double s0 = w.Samples[i] + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / double(b - a);
}

TEST(MakeSounds, WritesTheShippedFilesByteForByte) {
  const test::TOwnTempDir temp;
  const std::string& dir = temp.Path;
  ASSERT_NE(dir, "");
  ASSERT_EQ(Shell(std::string(VEXOR_MAKE_SOUNDS_PATH) + " " + dir), 0);
  for (const TEffectFacts& e : Effects) {
    const std::string made = test::ReadBytes(dir + e.Name);
    ASSERT_FALSE(made.empty()) << e.Name;
    EXPECT_TRUE(made == test::ReadBytes(std::string(VEXOR_TEST_DATA_DIR) + e.Name))
        << e.Name << " differs from data/: run make-sounds data after changing a sound";
  }
}

TEST(MakeSounds, EveryEffectIsAValidShortCleanMonoWave) {
  for (const TEffectFacts& e : Effects) {
    const std::string bytes = test::ReadBytes(std::string(VEXOR_TEST_DATA_DIR) + e.Name);
    const test::TWave w = test::ReadWave(bytes);
    ASSERT_EQ(w.Error, "") << e.Name;
    EXPECT_EQ(w.RiffSize, bytes.size() - 8) << e.Name;
    EXPECT_EQ(w.DataBytes, bytes.size() - 44) << e.Name;
    EXPECT_EQ(w.Channels, 1) << e.Name;
    EXPECT_EQ(w.Rate, 22050) << e.Name;
    EXPECT_EQ(w.ByteRate, 44100) << e.Name;
    EXPECT_EQ(w.BlockAlign, 2) << e.Name;
    EXPECT_GE(w.Seconds(), e.MinSeconds) << e.Name;
    EXPECT_LE(w.Seconds(), e.MaxSeconds) << e.Name;
    // Loud and clear but never clipped.
    EXPECT_GT(w.Peak(), 0.5) << e.Name;
    EXPECT_LT(w.Peak(), 0.95) << e.Name;
    EXPECT_GT(w.Rms(), 0.03) << e.Name;
    // Starts and ends at rest: no click as it begins or stops.
    EXPECT_LT(std::abs(w.Samples.front()), 0.01) << e.Name;
    EXPECT_LT(std::abs(w.Samples.back()), 0.01) << e.Name;
  }
}

TEST(MakeSounds, TheConquestFanfareEndsOnAHeldCMajorChord) {
  const test::TWave w = test::ReadWave(test::ReadBytes(std::string(VEXOR_TEST_DATA_DIR) + "CONQUER.WAV"));
  ASSERT_EQ(w.Error, "");
  // G5, E5 and C5 ring out over the last second; the notes between them stay quiet.
  const double from = 1.1, to = 1.7;
  for (const double hz : {783.99, 659.26, 523.25})
    for (const double off : {587.33, 698.46, 880.0, 466.16})
      EXPECT_GT(Strength(w, hz, from, to), 8.0 * Strength(w, off, from, to)) << hz << " against " << off;
}

TEST(MakeSounds, TheAtomicBlastIsTheLongestAndTheStepTheShortest) {
  double longest = 0.0, shortest = 1e9;
  std::string longName, shortName;
  for (const TEffectFacts& e : Effects) {
    const test::TWave w = test::ReadWave(test::ReadBytes(std::string(VEXOR_TEST_DATA_DIR) + e.Name));
    if (w.Seconds() > longest) longest = w.Seconds(), longName = e.Name;
    if (w.Seconds() < shortest) shortest = w.Seconds(), shortName = e.Name;
  }
  EXPECT_EQ(longName, "EXPLOSIO.WAV");
  EXPECT_EQ(shortName, "GOODMOV.WAV");
}

TEST(MakeSounds, RefusesAMissingArgumentAndAnUnwritableFolder) {
  EXPECT_EQ(WEXITSTATUS(Shell(VEXOR_MAKE_SOUNDS_PATH)), 2);
  EXPECT_EQ(WEXITSTATUS(Shell(std::string(VEXOR_MAKE_SOUNDS_PATH) + " /nonexistent/folder")), 1);
}

}  // namespace
}  // namespace vexor
