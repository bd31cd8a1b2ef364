// SPDX-License-Identifier: GPL-3.0-or-later
// Conflict copies beside the shared file.
#include "flow/SyncConflicts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vexor {

namespace {
const std::string ConflictMark = ".sync-conflict-";
}  // namespace

bool IsConflictCopyName(const std::string& name, const std::string& sharedName) {
  // The mark goes between the stem and the extension; a name without one just ends in it.
  const size_t dot = sharedName.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? sharedName.substr(0, dot) : sharedName;
  const std::string extension = hasExtension ? sharedName.substr(dot) : "";
  const std::string head = stem + ConflictMark;
  if (name.size() <= head.size() + extension.size() || name.compare(0, head.size(), head) != 0) return false;
  if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) return false;
  // What lies between is the date, time and device: no further dots (that would be
  // another file's name, say a temporary file of the copy).
  const std::string between = name.substr(head.size(), name.size() - head.size() - extension.size());
  return between.find('.') == std::string::npos && between.find('/') == std::string::npos;
}

std::vector<std::string> ConflictCopies(const std::string& sharedPath) {
  const std::filesystem::path shared(sharedPath);
  const std::string sharedName = shared.filename().string();
  std::filesystem::path folder = shared.parent_path();
  if (folder.empty()) folder = ".";
  std::vector<std::string> copies;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsConflictCopyName(name, sharedName) && it->is_regular_file(ec)) copies.push_back(it->path().string());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

}  // namespace vexor
