// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "model/Random.h"
#include "model/Real48.h"

namespace vexor {
namespace {

// Checks the six-byte real format and the random and rounding helpers. EncodeReal48 and
// DecodeReal48 must undo each other, and RoundToReal48 gives the double that survives that trip.
// In the bytes, the first is the exponent, with 0x81 for 1.0, and the top bit of the last is the
// sign. So 3.0, which is 1.5 x 2, has exponent 0x82 and the highest fraction bit, 0x40.
TEST(Real48, PublishedBytes) {
  const struct {
    double Value;
    TReal48Bytes Bytes;
  } cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}}, {2.0, {0x82, 0, 0, 0, 0, 0}},     {3.0, {0x82, 0, 0, 0, 0, 0x40}},
      {0.0, {0, 0, 0, 0, 0, 0}},    {-1.0, {0x81, 0, 0, 0, 0, 0x80}}, {0.5, {0x80, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeReal48(c.Value), c.Bytes) << c.Value;
    EXPECT_EQ(DecodeReal48(c.Bytes), c.Value) << c.Value;
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheFraction) { EXPECT_EQ(DecodeReal48({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0); }

TEST(Real48, RoundsToNearestWithTiesToEven) {
  // A double has 52 fraction bits, so halves and quarters of this step are exact and the ties
  // below are real ties.
  const double ulp = std::ldexp(1.0, -39);                     // one step of the fraction at 1.0
  EXPECT_EQ(RoundToReal48(1.0 + ulp / 2), 1.0);                // tie, even neighbour is 1.0
  EXPECT_EQ(RoundToReal48(1.0 + 3 * ulp / 2), 1.0 + 2 * ulp);  // tie, even neighbour above
  EXPECT_EQ(RoundToReal48(1.0 + ulp * 0.51), 1.0 + ulp);
  // Just below 2.0 the step is still one ulp, so a quarter of it away 2.0 is the nearest value.
  EXPECT_EQ(RoundToReal48(2.0 - ulp / 4), 2.0);  // carries into the exponent
}

TEST(Real48, DecimalFractionsKeepTheirFilePrecision) {
  const TReal48 f = 0.01;
  EXPECT_NE(f.Value(), 0.01);
  // Near 0.01 the step is 2^-46, about 1.4e-14, so the rounding error of at most half that fits
  // well inside the tolerance.
  EXPECT_NEAR(f.Value(), 0.01, 1e-13);
  EXPECT_EQ(DecodeReal48(EncodeReal48(f)), f.Value());
}

TEST(Real48, RandomValuesRoundTripExactly) {
  TRandom rng(12345);
  for (int i = 0; i < 2000; ++i) {
    // The power of two runs from -60 to 59, far inside the format's range, so neither underflow
    // nor the upper limit disturbs the round trip.
    const double v = (rng.RandomReal() - 0.5) * std::ldexp(1.0, rng.Random(120) - 60);
    const double r = RoundToReal48(v);
    EXPECT_EQ(DecodeReal48(EncodeReal48(r)), r);
    if (v != 0) {
      // Rounding to nearest errs by at most 2^-40 of the value; the bound allows twice that.
      EXPECT_LE(std::fabs(r - v), std::fabs(v) * std::ldexp(1.0, -39));
    }
  }
}

TEST(Real48, OutOfRangeValues) {
  EXPECT_EQ(RoundToReal48(1e-60), 0.0);
  // Too large a value stays at the top of the range instead of becoming infinite. Exponent byte
  // 255 alone stands for 2^126, about 8.5e37, so passing 1e38 needs a filled fraction too.
  EXPECT_GT(RoundToReal48(1e60), 1e38);
  EXPECT_EQ(EncodeReal48(1e60)[0], 255);
}

TEST(Random, SameSeedSameSequenceAndRange) {
  TRandom a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Random(6);
    EXPECT_EQ(x, b.Random(6));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
  }
  // A limit of zero or less gives 0 rather than an error, so callers may pass an empty range.
  EXPECT_EQ(a.Random(0), 0);
  EXPECT_EQ(a.Random(-3), 0);
  EXPECT_EQ(a.Random(1), 0);
}

TEST(Random, GoldenSequence) {
  // Pins the draw so that a change of engine or method, which would change every game
  // played from a seed, is seen.
  TRandom rng(1);
  const int expected[] = {45, 39, 24, 68, 63, 13, 91, 41};
  for (int e : expected) EXPECT_EQ(rng.Random(100), e);
}

TEST(Random, RoundsHalvesToEven) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  // Trunc cuts towards zero; rounding down would give -3.
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
}

}  // namespace
}  // namespace vexor
