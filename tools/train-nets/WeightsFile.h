// SPDX-License-Identifier: GPL-3.0-or-later
// The weights files of the game and the source file that compiles the same numbers in.
#pragma once

#include <string>
#include <vector>

namespace vexor::train {

// 4-byte little-endian IEEE singles, no header.
bool WriteWeightsFile(const std::string& path, const std::vector<float>& weights);
bool ReadWeightsFile(const std::string& path, std::vector<float>& weights);

// The C++ source of BuiltinWeights: the land and sea numbers exactly as in the files.
std::string BuiltinWeightsSource(const std::vector<float>& land, const std::vector<float>& sea);

}  // namespace vexor::train
