// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Real48.h"

#include <cmath>
#include <limits>

namespace vexor {

// Converts doubles to and from six bytes: the exponent in byte 0, a 39-bit fraction from byte 1
// upwards, low byte first, and the sign in the top bit of byte 5.
TReal48Bytes EncodeReal48(double value) {
  TReal48Bytes b{};
  if (value == 0.0 || std::isnan(value)) return b;
  const bool negative = std::signbit(value);
  double mag = std::fabs(value);
  int e = 0;
  uint64_t fraction = 0;
  if (std::isinf(mag)) {
    e = 255 - 128;
    fraction = (uint64_t{1} << 39) - 1;
  } else {
    const double m = std::frexp(mag, &e);  // mag = m * 2^e, m in [0.5, 1)
    // (2m - 1) * 2^39 is exact in a double; nearbyint rounds ties to even.
    fraction = static_cast<uint64_t>(std::nearbyint(std::ldexp(2.0 * m - 1.0, 39)));
    // Rounding can carry the fraction up to a full 1.0, which is stored as fraction 0 under the
    // next exponent.
    if (fraction == (uint64_t{1} << 39)) {
      fraction = 0;
      ++e;
    }
  }
  int exponent = e + 128;  // value = (1 + f/2^39) * 2^(E - 129), and mag = 1.x * 2^(e - 1)
  // The bytes are still all zero here, so a tiny negative value loses its sign.
  if (exponent <= 0) return b;
  if (exponent > 255) {
    exponent = 255;
    fraction = (uint64_t{1} << 39) - 1;
  }
  b[0] = static_cast<uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  // For -2.5, e is 2 and the fraction 2^37, so byte 0 is 130 and byte 5 goes from 0x20 to 0xA0.
  b[5] = static_cast<uint8_t>((b[5] & 0x7F) | (negative ? 0x80 : 0));
  return b;
}

double DecodeReal48(const TReal48Bytes& b) {
  if (b[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= uint64_t{b[1 + i]} << (8 * i);
  fraction &= (uint64_t{1} << 39) - 1;
  const double mag = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39), b[0] - 129);
  return (b[5] & 0x80) ? -mag : mag;
}

double RoundToReal48(double value) { return DecodeReal48(EncodeReal48(value)); }

}  // namespace vexor
