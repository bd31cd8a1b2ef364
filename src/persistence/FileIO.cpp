// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vexor {

uint64_t MaxFileSize(TFileKind kind) {
  constexpr uint64_t KiB = 1024;
  constexpr uint64_t MiB = 1024 * KiB;
  switch (kind) {
    case TFileKind::SavedGame:
      return 1 * MiB;  // 32 767 game turns of history make 943 KB
    case TFileKind::SetupFile:
    case TFileKind::HighScores:
      return 64 * KiB;  // 16.7 KB with the standard world; 27 lines of scores
    case TFileKind::Rules:
    case TFileKind::Weights:
      return 256 * KiB;  // a few dozen short lines; a few hundred singles
    case TFileKind::Profile:
      return 64 * KiB;  // a dozen keys
    case TFileKind::Music:
      return 4 * MiB;  // a MIDI piece
    case TFileKind::Sound:
    case TFileKind::Picture:
      return 16 * MiB;  // a few seconds of wave; a picture
    case TFileKind::Manual:
      return 4 * MiB;
    case TFileKind::Script:
    case TFileKind::Json:
      return 16 * MiB;
    case TFileKind::Any:
      break;
  }
  return 16 * MiB;
}

namespace {

int OpenRegular(const std::string& path, TFileKind kind, bool noFollow, TFileIdentity* identity) {
  // Non-blocking: opening a pipe for reading would otherwise wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0));
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > MaxFileSize(kind)) {
    ::close(fd);
    return -1;
  }
  if (identity) *identity = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
  return fd;
}

}  // namespace

int OpenRegularFile(const std::string& path, TFileKind kind) { return OpenRegular(path, kind, false, nullptr); }

bool IsReadableFile(const std::string& path, TFileKind kind) {
  const int fd = OpenRegularFile(path, kind);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

template <typename Buffer>
bool ReadBounded(const std::string& path, Buffer& out, TFileKind kind, bool noFollow = false,
                 TFileIdentity* identity = nullptr) {
  TFileIdentity opened;
  const int fd = OpenRegular(path, kind, noFollow, &opened);
  if (fd < 0) return false;
  const uint64_t bound = MaxFileSize(kind);
  Buffer data;
  char chunk[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data.insert(data.end(), chunk, chunk + n);
    // The file may grow while it is read.
    if (data.size() > bound) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  if (!ok) return false;
  out = std::move(data);
  if (identity) *identity = opened;
  return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symlinks ends at, which may not exist yet; "" for a loop.
std::string ResolveLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) return "";
    link.resize(static_cast<size_t>(n));
    if (link.front() != '/') link.insert(0, FolderOf(path) + "/");
    path = std::move(link);
  }
  return "";
}

// Whether the user may write the existing file. root may write anything, but a file
// without any write permission is protected on purpose, and is not replaced either.
bool MayWrite(const std::string& path, const struct stat& info) {
  if (::access(path.c_str(), W_OK) != 0) return false;
  return ::geteuid() != 0 || (info.st_mode & 0222) != 0;
}

bool IsTempNameFor(const std::string& entry, const std::string& prefix) {
  const size_t suffix = std::strlen(TempFileSuffix);
  return entry.size() == prefix.size() + 6 + suffix && entry.compare(0, prefix.size(), prefix) == 0 &&
         entry.compare(entry.size() - suffix, suffix, TempFileSuffix) == 0;
}

// Removes the temporary files of earlier saves of this target that were killed before
// their rename: only this user's, only those of the target's own temporary name, and only
// when clearly old, since another instance may be saving into a shared folder right now.
void RemoveStaleTempFiles(const std::string& folder, const std::string& fileName) {
  std::string prefix = TempFileTemplate(fileName);
  prefix.resize(prefix.size() - 6 - std::strlen(TempFileSuffix));  // ".NAME."
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTempNameFor(name, prefix)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || now - info.st_mtime < StaleTempFileSeconds) continue;
    ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, TFileKind kind) {
  return ReadBounded(path, bytes, kind);
}

bool ReadWholeFile(const std::string& path, std::string& text, TFileKind kind) { return ReadBounded(path, text, kind); }

std::string TempFileTemplate(const std::string& fileName) {
  const std::string tail = std::string(".XXXXXX") + TempFileSuffix;
  const size_t room = NAME_MAX - 1 - tail.size();
  std::string name = fileName;
  if (name.size() > room) {
    size_t cut = room;
    // Never in the middle of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return "." + name + tail;
}

namespace {

TFileIdentity IdentityOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

// What a save may replace: nothing (the target is missing), or a regular file the user may
// write that is, where one is expected, still the file that was read.
struct TTarget {
  std::string Path;
  bool Exists = false;
  struct stat Info {};
  const TFileIdentity* Expected = nullptr;
  bool NoFollow = false;
};

// The target as it is now; false when it may not be replaced.
bool StillTheTarget(const TTarget& target) {
  struct stat now {};
  if (::lstat(target.Path.c_str(), &now) != 0) return errno == ENOENT;  // made anew, harming nothing
  if (!S_ISREG(now.st_mode)) return false;
  return !target.Expected || !target.Expected->Known() || IdentityOf(now) == *target.Expected;
}

bool WriteInPlace(const TTarget& target, const std::vector<uint8_t>& bytes) {
  const int fd =
      ::open(target.Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (target.NoFollow ? O_NOFOLLOW : 0));
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // Checked on the file opened: it is the one that was read, not one put in its place.
  ok = ok && (!target.Expected || !target.Expected->Known() || IdentityOf(info) == *target.Expected);
  // The old game is overwritten only once the disk has promised room for the whole new
  // one: a full disk, a quota or a file size limit then fails the save before a byte of
  // the old game is lost.
  ok = ok && (bytes.empty() || ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size())) == 0);
  ok = ok && WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  // No rename protects this write: it is on the disk before the save counts as done.
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

// Gives the new file the old one's extended attributes, its access control list among them
// (system.posix_acl_access): a save must not hand the group write access or take a reader's
// away. False when one cannot be carried over; a file system without them has none to carry.
bool CopyExtendedAttributes(const std::string& from, int to) {
  const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;
  if (size == 0) return true;
  std::vector<char> names(static_cast<size_t>(size));
  const ssize_t got = ::llistxattr(from.c_str(), names.data(), names.size());
  if (got < 0) return false;
  for (size_t at = 0; at < static_cast<size_t>(got);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    const ssize_t length = ::lgetxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) return false;
    std::vector<char> value(static_cast<size_t>(length));
    const ssize_t read = ::lgetxattr(from.c_str(), name, value.data(), value.size());
    if (read < 0 || ::fsetxattr(to, name, value.data(), static_cast<size_t>(read), 0) != 0) return false;
  }
  return true;
}

bool Save(const TTarget& target, const std::vector<uint8_t>& bytes, TFileIdentity* written) {
  const struct stat& info = target.Info;
  // A device, a pipe or a folder is never replaced; a protected file neither.
  if (target.Exists && (!S_ISREG(info.st_mode) || !MayWrite(target.Path, info))) return false;
  const auto inPlace = [&] {
    if (!target.Exists || !WriteInPlace(target, bytes)) return false;
    if (written) *written = IdentityOf(info);
    return true;
  };

  const std::string folder = FolderOf(target.Path);
  const std::string name = NameOf(target.Path);
  std::string temp = folder + "/" + TempFileTemplate(name);
  const int fd = ::mkostemps(temp.data(), static_cast<int>(std::strlen(TempFileSuffix)), O_CLOEXEC);
  if (fd < 0) {
    // A folder that takes no new file may still hold a target the user may write.
    const bool folderClosed = errno == EACCES || errno == EPERM;
    return folderClosed && inPlace();
  }
  mode_t mode = 0;
  if (target.Exists) {
    mode = info.st_mode & 0777;
    // Kept where the user may: a file of a shared folder stays its owner's.
    [[maybe_unused]] const bool kept =
        ::fchown(fd, info.st_uid, info.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0;
  } else {
    // mkstemp makes the file private; a new saved game gets the usual permissions, since
    // players of a network game share it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  struct stat made {};
  bool ok = ::fchmod(fd, mode) == 0;
  // What cannot be carried over to a new file stays with the old one: it is written in place.
  if (ok && target.Exists && !CopyExtendedAttributes(target.Path, fd)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return inPlace();
  }
  ok = ok && WriteAll(fd, bytes) && ::fstat(fd, &made) == 0;
  ok = (::close(fd) == 0) && ok;
  // The file read may have been replaced meanwhile, by a link for one: then nothing is.
  ok = ok && StillTheTarget(target);
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.Path.c_str()) != 0) {
    const bool refused = errno == EACCES || errno == EPERM;  // a sticky folder, for one
    ::unlink(temp.c_str());
    return refused && inPlace();
  }
  if (written) *written = IdentityOf(made);
  RemoveStaleTempFiles(folder, name);
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  TTarget target;
  target.Path = ResolveLinks(path);
  if (target.Path.empty()) return false;
  target.Exists = ::stat(target.Path.c_str(), &target.Info) == 0;
  if (!target.Exists && errno != ENOENT) return false;
  return Save(target, bytes, nullptr);
}

bool ReadSharedFile(const std::string& path, std::vector<uint8_t>& bytes, TFileIdentity& identity, TFileKind kind) {
  return ReadBounded(path, bytes, kind, true, &identity);
}

bool WriteSharedFile(const std::string& path, const std::vector<uint8_t>& bytes, TFileIdentity& read) {
  TTarget target;
  target.Path = path;
  target.NoFollow = true;
  target.Expected = &read;
  target.Exists = ::lstat(path.c_str(), &target.Info) == 0;
  if (!target.Exists && errno != ENOENT) return false;
  // A link is never followed: whoever may write the folder could point it anywhere.
  if (target.Exists && (!S_ISREG(target.Info.st_mode) || !StillTheTarget(target))) return false;
  TFileIdentity written;
  if (!Save(target, bytes, &written)) return false;
  read = written;
  return true;
}

}  // namespace vexor
