// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

// False for anything but a regular file of at most 16 MiB, or when reading fails.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Writes a temporary file beside the target and renames it over the target once complete:
// a reader, or a program that crashes while saving, sees the old file or the new one,
// never a part. It does not wait for the disk (no fsync): saves stay fast, and the
// kernel keeps the rename atomic for every process.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace vexor
