// SPDX-License-Identifier: GPL-3.0-or-later
// Which autosave file a running game writes: two games started by the same user share the
// user's folders, and each must keep its own autosave.
#pragma once

#include <string>

namespace vexor {

class TAutosaveClaim {
 public:
  // Claims the first autosave file no other running game holds: base ("AUTOSAVE.VXG"),
  // then "AUTOSAVE2.VXG" … "AUTOSAVE9.VXG" beside it. Each is held by a lock on a file
  // named after it with ".lock" added, which the system releases when the program ends,
  // however it ends. Where no lock can be made at all (a read-only folder), base is taken
  // as it is: its save will fail and say so.
  explicit TAutosaveClaim(const std::string& base);
  ~TAutosaveClaim();
  TAutosaveClaim(const TAutosaveClaim&) = delete;
  TAutosaveClaim& operator=(const TAutosaveClaim&) = delete;

  // The autosave file of this game; "" when every one is held by other games.
  const std::string& Path() const { return File; }

  static constexpr int MaxInstances = 9;
  // The file of the n-th instance (1 for base itself).
  static std::string FileOf(const std::string& base, int n);

 private:
  int LockFd = -1;
  std::string File;
};

}  // namespace vexor
