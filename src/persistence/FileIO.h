// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target: a reader sees the old file or the new one, never a part.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace vexor
