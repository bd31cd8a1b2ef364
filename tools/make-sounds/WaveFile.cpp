// SPDX-License-Identifier: GPL-3.0-or-later
// RIFF/WAVE encoding: a "fmt " chunk for plain PCM and one "data" chunk.
#include "WaveFile.h"

namespace vexor {

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::string EncodeWaveFile(const std::vector<int16_t>& samples, int sampleRate) {
  constexpr uint32_t Channels = 1;
  constexpr uint32_t BitsPerSample = 16;
  constexpr uint32_t BlockAlign = Channels * BitsPerSample / 8;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * BlockAlign);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  Put32(out, 36 + dataBytes);  // everything after this field
  out += "WAVE";
  out += "fmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, Channels);
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * BlockAlign);
  Put16(out, BlockAlign);
  Put16(out, BitsPerSample);
  out += "data";
  Put32(out, dataBytes);
  // Little-endian on every machine, whatever the host's byte order.
  for (const int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace vexor
