// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian byte buffers for the game's binary files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "model/Real48.h"

namespace vexor {

class TByteWriter {
 public:
  void U8(uint8_t v) { *Grow(1) = v; }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void I16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    uint8_t* p = Grow(2);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
  }
  void U32(uint32_t v) {
    uint8_t* p = Grow(4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void Real(double v) {
    const TReal48Bytes b = EncodeReal48(v);
    std::memcpy(Grow(b.size()), b.data(), b.size());
  }
  void Reserve(size_t n) { Bytes.reserve(n); }
  // The bytes written so far; the writer is spent afterwards.
  std::vector<uint8_t> Take() {
    Bytes.resize(Used);
    return std::move(Bytes);
  }
  const uint8_t* Data() const { return Bytes.data(); }
  size_t Size() const { return Used; }

 private:
  // Saves write tens of thousands of small fields: grow in large steps and write through
  // a pointer instead of one vector insertion per byte.
  uint8_t* Grow(size_t n) {
    if (Used + n > Bytes.size()) Bytes.resize(std::max<size_t>(2 * Bytes.size(), Used + n + 4096));
    uint8_t* p = Bytes.data() + Used;
    Used += n;
    return p;
  }
  std::vector<uint8_t> Bytes;
  size_t Used = 0;
};

// Reading past the end throws EShortRead; files are checked for length before any reading
// that changes state, so this only guards against a fault in that check.
class EShortRead : public std::runtime_error {
 public:
  EShortRead() : std::runtime_error("short read") {}
};

class TByteReader {
 public:
  TByteReader(const uint8_t* data, size_t size) : Data(data), Size(size) {}
  explicit TByteReader(const std::vector<uint8_t>& v) : TByteReader(v.data(), v.size()) {}
  uint8_t U8() {
    if (Pos >= Size) throw EShortRead();
    return Data[Pos++];
  }
  bool Bool() { return U8() != 0; }
  int16_t I16() {
    const uint16_t lo = U8();
    const uint16_t hi = U8();
    return static_cast<int16_t>(lo | (hi << 8));
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{U8()} << (8 * i);
    return v;
  }
  double Real() {
    TReal48Bytes b;
    for (auto& x : b) x = U8();
    return DecodeReal48(b);
  }
  void Skip(size_t n) {
    if (Size - Pos < n) throw EShortRead();
    Pos += n;
  }
  size_t Position() const { return Pos; }
  size_t Remaining() const { return Size - Pos; }

 private:
  const uint8_t* Data;
  size_t Size;
  size_t Pos = 0;
};

}  // namespace vexor
