// SPDX-License-Identifier: GPL-3.0-or-later
// Writes mono 16-bit PCM wave files, the format every sound of the game ships in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

// The bytes of a RIFF/WAVE file holding the samples at the given rate, one channel.
std::string EncodeWaveFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace vexor
