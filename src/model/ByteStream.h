// Little-endian byte buffers for the game's binary files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/Real48.h"

namespace vexor {

class TByteWriter {
 public:
  void U8(uint8_t v) { Bytes.push_back(v); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void I16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    U8(static_cast<uint8_t>(u & 0xFF));
    U8(static_cast<uint8_t>(u >> 8));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Real(double v) {
    for (uint8_t b : EncodeReal48(v)) U8(b);
  }
  std::vector<uint8_t> Bytes;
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
