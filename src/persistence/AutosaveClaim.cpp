// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/AutosaveClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vexor {

// Walks the numbered names in order and keeps the first whose lock file it can lock; the open
// descriptor then carries that lock for as long as the object lives.
std::string TAutosaveClaim::FileOf(const std::string& base, int n) {
  if (n <= 1) return base;
  const auto slash = base.find_last_of('/');
  const auto dot = base.find_last_of('.');
  // A dot in a folder name starts no extension: for n = 2, "a.b/SAVE" gives "a.b/SAVE2".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const size_t at = hasExtension ? dot : base.size();
  return base.substr(0, at) + std::to_string(n) + base.substr(at);
}

TAutosaveClaim::TAutosaveClaim(const std::string& base) {
  if (base.empty()) return;
  bool anyLock = false;
  for (int n = 1; n <= MaxInstances; ++n) {
    const std::string file = FileOf(base, n);
    const int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) continue;
    anyLock = true;
    // LOCK_NB makes a lock held elsewhere fail at once, so the loop moves on to the next name.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      LockFd = fd;
      File = file;
      return;
    }
    ::close(fd);
  }
  if (!anyLock) File = base;
}

TAutosaveClaim::~TAutosaveClaim() {
  if (LockFd >= 0) ::close(LockFd);
}

}  // namespace vexor
