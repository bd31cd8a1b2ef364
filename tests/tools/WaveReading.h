// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of the sound tools: reads a RIFF/WAVE file the way a player would, chunk by
// chunk (its format, its length and how loud it is), and gives each run a folder of its own.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vexor::test {

// A folder of this run's own for a tool's output, removed afterwards: two runs of one test
// at once (two builds' test runs on one machine) never share it.
class TOwnTempDir {
 public:
  TOwnTempDir() {
    std::string pattern = "/tmp/vexor-sound-tools-XXXXXX";
    if (mkdtemp(pattern.data())) Path = pattern + "/";
  }
  ~TOwnTempDir() {
    std::error_code ec;
    if (!Path.empty()) std::filesystem::remove_all(Path, ec);
  }
  TOwnTempDir(const TOwnTempDir&) = delete;
  TOwnTempDir& operator=(const TOwnTempDir&) = delete;
  std::string Path;  // ending in "/"; "" when no folder could be made
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct TWave {
  std::string Error;  // "" when the file is a well-formed 16-bit PCM wave
  uint32_t RiffSize = 0;
  int Format = 0, Channels = 0, Rate = 0, ByteRate = 0, BlockAlign = 0, Bits = 0;
  uint32_t DataBytes = 0;
  std::vector<double> Samples;  // -1..1, channels interleaved

  double Seconds() const { return Channels && Rate ? double(Samples.size()) / Channels / Rate : 0.0; }
  // Loudness of the samples in [from, to) seconds (the whole file by default).
  double Rms(double from = 0.0, double to = 1e9) const {
    const size_t a = std::min(Samples.size(), size_t(std::max(0.0, from) * Rate) * Channels);
    const size_t b = std::min(Samples.size(), size_t(std::min(to, 1e6) * Rate) * Channels);
    double sum = 0.0;
    for (size_t i = a; i < b; ++i) sum += Samples[i] * Samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
  }
  double Peak() const {
    double p = 0.0;
    for (const double s : Samples) p = std::max(p, std::abs(s));
    return p;
  }
};

inline uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

inline TWave ReadWave(const std::string& b) {
  TWave w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    w.Error = "not RIFF/WAVE";
    return w;
  }
  w.RiffSize = Le(b, 4, 4);
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) {
      w.Error = "chunk " + id + " runs past the end";
      return w;
    }
    if (id == "fmt ") {
      w.Format = int(Le(b, at + 8, 2));
      w.Channels = int(Le(b, at + 10, 2));
      w.Rate = int(Le(b, at + 12, 4));
      w.ByteRate = int(Le(b, at + 16, 4));
      w.BlockAlign = int(Le(b, at + 20, 2));
      w.Bits = int(Le(b, at + 22, 2));
      haveFormat = true;
    } else if (id == "data") {
      w.DataBytes = size;
      for (size_t i = 0; i + 1 < size; i += 2) w.Samples.push_back(int16_t(Le(b, at + 8 + i, 2)) / 32768.0);
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData)
    w.Error = "no fmt or no data chunk";
  else if (w.Format != 1 || w.Bits != 16)
    w.Error = "not 16-bit PCM";
  return w;
}

}  // namespace vexor::test
