// SPDX-License-Identifier: GPL-3.0-or-later
// The 6-byte floating-point format of treasuries, factors and research, in files and memory.
#pragma once

#include <array>
#include <cstdint>

namespace vexor {

using TReal48Bytes = std::array<uint8_t, 6>;

// Nearest Real48 (ties to even on the 39-bit fraction). Values too small become 0; values
// too large for the 8-bit exponent become the largest Real48 of that sign.
TReal48Bytes EncodeReal48(double value);
double DecodeReal48(const TReal48Bytes& bytes);
double RoundToReal48(double value);

// A double that always holds a value a Real48 field can hold, so that in-memory arithmetic
// gives what a saved game would store and reload.
class TReal48 {
 public:
  TReal48() = default;
  TReal48(double v) : V(RoundToReal48(v)) {}  // NOLINT: implicit on purpose, like the field it models
  TReal48& operator=(double v) {
    V = RoundToReal48(v);
    return *this;
  }
  operator double() const { return V; }  // NOLINT
  double Value() const { return V; }
  TReal48& operator+=(double d) { return *this = V + d; }
  TReal48& operator-=(double d) { return *this = V - d; }
  TReal48& operator*=(double d) { return *this = V * d; }
  TReal48& operator/=(double d) { return *this = V / d; }
  bool operator==(const TReal48& o) const { return V == o.V; }
  bool operator==(double d) const { return V == d; }

 private:
  double V = 0.0;
};

}  // namespace vexor
