// SPDX-License-Identifier: GPL-3.0-or-later
// Conflict copies that a sync service leaves beside the shared file when two machines
// changed it at once (Syncthing: "shared.sync-conflict-20261225-213000-ABCDEFG.VXG"). Its
// temporary files while a copy arrives (".syncthing.shared.VXG.tmp", "~syncthing~...") and
// the game's own ("*.vexor-tmp") are no conflict copies.
#pragma once

#include <string>
#include <vector>

namespace vexor {

// Whether name (a bare file name) is a conflict copy of the file named sharedName.
bool IsConflictCopyName(const std::string& name, const std::string& sharedName);

// The conflict copies beside the file at sharedPath, full paths in name order; none when
// its folder cannot be read.
std::vector<std::string> ConflictCopies(const std::string& sharedPath);

}  // namespace vexor
