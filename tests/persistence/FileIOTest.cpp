// SPDX-License-Identifier: GPL-3.0-or-later
// Reading never blocks or swallows the machine; saving writes where the user means, and only
// where the user may.
#include "persistence/FileIO.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace vexor {
namespace {

namespace fs = std::filesystem;

// Checks reading, saving and the replacing of a shared file on real files in fresh temporary
// folders. The helpers prepare and read back files, look at modes without following links, and
// list a folder, so that a forgotten temporary file shows up as an extra entry. Permission and
// disk-space cases can run in a forked child, whose verdict comes back through its exit status.
// The shared-file tests carry a TFileIdentity from a read to the writes after it, since that
// decides whether a write may go ahead.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// test goes on to use the file.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Read(const std::string& path) {
  std::string text;
  // A failed read is recorded but does not stop the test; the caller then compares whatever text
  // holds.
  EXPECT_TRUE(ReadWholeFile(path, text, TFileKind::Any)) << path;
  return text;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  // lstat describes a link itself, not its target; the S_ISLNK checks below depend on that.
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// Runs check as an ordinary user: as root, in a child that becomes "nobody", since root may
// write any file and create files in any folder; otherwise as it is. True when it passed.
bool AsOrdinaryUser(const std::function<bool()>& check) {
  // Here check runs in the test's own process, so what it changes in captured variables stays; in
  // the forked child such changes are lost.
  if (::geteuid() != 0) return check();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group has to change first, because after setuid the process no longer has the right to
    // change it. The result travels as a bool since a gtest failure recorded in the child would
    // not reach the parent.
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has not passed, whatever check had found until then.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted to be comparable with a
  // literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// --- reading --------------------------------------------------------------------------------

TEST(FileReading, APipeOrAFolderIsRefusedAtOnce) {
  const std::string dir = test::FreshTempDir();
  const std::string fifo = dir + "PIPE";
  // Nobody ever opens the pipe for writing, so an ordinary blocking open for reading would hang
  // the test here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& path : {fifo, dir, dir + "missing"}) {
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(ReadWholeFile(path, bytes, TFileKind::SavedGame));
    EXPECT_FALSE(IsReadableFile(path, TFileKind::Profile));
    EXPECT_EQ(OpenRegularFile(path, TFileKind::Music), -1);
  }
}

TEST(FileReading, EachKindReadsUpToItsBoundAndNotAByteMore) {
  const std::string dir = test::FreshTempDir();
  // A new kind of file has to be added to this list by hand, or its bound goes untested.
  const TFileKind kinds[] = {TFileKind::SavedGame, TFileKind::SetupFile, TFileKind::HighScores, TFileKind::Rules,
                             TFileKind::Weights,   TFileKind::Profile,   TFileKind::Music,      TFileKind::Sound,
                             TFileKind::Picture,   TFileKind::Manual,    TFileKind::Script,     TFileKind::Json};
  // Sparse files: the size is what counts, and nothing is read of one over the bound.
  const std::string path = dir + "FILE";
  for (const TFileKind kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const uint64_t bound = MaxFileSize(kind);
    EXPECT_GE(bound, 64u * 1024);
    { std::ofstream(path, std::ios::binary | std::ios::trunc); }
    fs::resize_file(path, bound);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes, kind));
    EXPECT_EQ(bytes.size(), bound);
    // One byte over the bound is enough for both the read and the readability check to refuse the
    // file.
    fs::resize_file(path, bound + 1);
    EXPECT_FALSE(ReadWholeFile(path, bytes, kind));
    EXPECT_FALSE(IsReadableFile(path, kind));
    // bytes still holds the result of the good read before, so its size shows that the refusal
    // left it alone.
    EXPECT_EQ(bytes.size(), bound) << "a refused read changes nothing";
  }
  // A saved game of the longest history a file can announce fits its bound.
  EXPECT_GE(MaxFileSize(TFileKind::SavedGame), 25731u + 28u * 32767u);
}

// --- saving ---------------------------------------------------------------------------------

TEST(FileSaving, ASymlinkIsFollowedToTheFileItNames) {
  const std::string dir = test::FreshTempDir();
  fs::create_directories(dir + "shared");
  Write(dir + "shared/GAME.VXG", "old");
  // A relative target counts from the folder of the link, not from the working directory, so the
  // save has to resolve it that way.
  fs::create_symlink("shared/GAME.VXG", dir + "LINK.VXG");
  fs::create_symlink(dir + "LINK.VXG", dir + "LINK2.VXG");  // a chain, absolute
  ASSERT_TRUE(WriteFileAtomically(dir + "LINK2.VXG", Bytes("new")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir + "LINK.VXG")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir + "LINK2.VXG")));
  EXPECT_EQ(Read(dir + "shared/GAME.VXG"), "new");
  // The temporary file must be gone from the target's own folder too, not only from the one
  // holding the links.
  EXPECT_EQ(Entries(dir + "shared"), std::vector<std::string>{"GAME.VXG"});

  // A link to a file not there yet creates that file.
  fs::create_symlink("shared/NEW.VXG", dir + "DANGLING.VXG");
  ASSERT_TRUE(WriteFileAtomically(dir + "DANGLING.VXG", Bytes("made")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir + "DANGLING.VXG")));
  EXPECT_EQ(Read(dir + "shared/NEW.VXG"), "made");

  // A loop names no file.
  fs::create_symlink(dir + "LOOP2", dir + "LOOP1");
  fs::create_symlink(dir + "LOOP1", dir + "LOOP2");
  // Each link leads to the other, so following them has to end in a failure instead of going round
  // forever.
  EXPECT_FALSE(WriteFileAtomically(dir + "LOOP1", Bytes("x")));
}

TEST(FileSaving, WhatIsNoRegularFileIsNeverReplaced) {
  const std::string dir = test::FreshTempDir();
  ASSERT_EQ(::mkfifo((dir + "PIPE").c_str(), 0644), 0);
  fs::create_directories(dir + "FOLDER");
  // The link itself may be followed, but it ends at a pipe, so the check must look at the final
  // target.
  fs::create_symlink(dir + "PIPE", dir + "LINK-TO-PIPE");
  for (const std::string name : {"PIPE", "FOLDER", "LINK-TO-PIPE"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WriteFileAtomically(dir + name, Bytes("game")));
  }
  EXPECT_TRUE(S_ISFIFO(ModeOf(dir + "PIPE")));
  EXPECT_TRUE(S_ISDIR(ModeOf(dir + "FOLDER")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir + "LINK-TO-PIPE")));
  // The full listing also shows that a refused save leaves no temporary file behind.
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"FOLDER", "LINK-TO-PIPE", "PIPE"}));
}

TEST(FileSaving, AFileWithoutWritePermissionIsLeftAsItIsEvenForRoot) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "GAME.VXG";
  Write(path, "protected");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root passes the system's own access check on a file of mode 0444, so the refusal has to come
  // from the permission bits.
  EXPECT_FALSE(WriteFileAtomically(path, Bytes("new")));
  EXPECT_EQ(Read(path), "protected");
  EXPECT_EQ(ModeOf(path) & 0777, 0444u);
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"GAME.VXG"});
}

TEST(FileSaving, AnotherUsersFileInAFolderAnyoneMayWriteIsNotTakenOver) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "GAME.VXG";
  Write(path, "theirs");
  fs::permissions(path,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // With the folder open to all, another user could put a new file in place of this one. Only the
  // file's own mode, 0644, stands against it, and that is what the save must respect.
  fs::permissions(dir, fs::perms::all);
  // Without root the test would own the file and could write it, so there would be nothing to
  // refuse.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to own a file another user cannot write";
  EXPECT_TRUE(AsOrdinaryUser([&] { return !WriteFileAtomically(path, Bytes("mine")); }));
  EXPECT_EQ(Read(path), "theirs");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"GAME.VXG"});
}

TEST(FileSaving, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  const std::string dir = test::FreshTempDir();
  const std::string folder = dir + "closed/";
  fs::create_directories(folder);
  const std::string path = folder + "GAME.VXG";
  Write(path, "a longer old game");
  // All permissions without the three execute bits make 0666, so the ordinary user may write the
  // file itself.
  fs::permissions(path, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
  // This makes 0755: nobody, who is neither owner nor in the group, may enter the folder but
  // create nothing in it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  // An ordinary user running the test owns the folder, so the owner's write bit must go as well to
  // close it.
  if (::geteuid() != 0) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  struct stat old {};
  ::stat(path.c_str(), &old);
  EXPECT_TRUE(AsOrdinaryUser([&] { return WriteFileAtomically(path, Bytes("new game")); }));
  // Opens the folder to its owner again, who otherwise could not remove what is in it.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Read(path), "new game");
  struct stat now {};
  ::stat(path.c_str(), &now);
  // A new file renamed over the old one would bring another inode number; equal numbers show that
  // the old file was kept and rewritten.
  EXPECT_EQ(now.st_ino, old.st_ino) << "the same file, written in place";
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"GAME.VXG"});
}

// Runs check in a child that may write no file past limit bytes (a full disk, as the
// program sees it), as an ordinary user; true when it passed.
bool WithFileSizeLimit(rlim_t limit, const std::function<bool()>& check) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{limit, limit};
    // The limit and the ignored signal are both inherited through fork, so they still hold in the
    // second child that AsOrdinaryUser starts when run as root.
    const bool ok = ::setrlimit(RLIMIT_FSIZE, &limited) == 0 && AsOrdinaryUser(check);
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileSaving, AnInPlaceSaveThatFindsNoRoomLeavesTheOldFileWhole) {
  const std::string dir = test::FreshTempDir();
  const std::string folder = dir + "closed/";
  fs::create_directories(folder);
  const std::string path = folder + "GAME.VXG";
  // The sizes matter: the old 10000 bytes lie under the limit of 16384, the new 40000 above it. A
  // save that simply wrote over the old file would spoil it before failing.
  const std::string old(10000, 'o');
  Write(path, old);
  // chmod is not subject to the umask, so the file gets exactly 0666 and the ordinary user may
  // write it.
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  // As root the check runs as nobody, whom 0755 keeps from creating files; otherwise the owner's
  // own write bit has to go, hence 0555.
  ASSERT_EQ(::chmod(folder.c_str(), ::geteuid() == 0 ? 0755 : 0555), 0);
  // Room for a part of the new game only.
  EXPECT_TRUE(WithFileSizeLimit(16384, [&] { return !WriteFileAtomically(path, std::vector<uint8_t>(40000, 'n')); }));
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"GAME.VXG"});
}

TEST(FileSaving, TheTargetKeepsItsPermissionBits) {
  const std::string dir = test::FreshTempDir();
  for (const mode_t mode : {0600u, 0640u, 0664u, 0666u}) {
    SCOPED_TRACE(mode);
    // The mode goes into the name as a decimal number: 0600 gives GAME384.VXG. Each mode so has a
    // file of its own.
    const std::string path = dir + "GAME" + std::to_string(mode) + ".VXG";
    Write(path, "old");
    // With a usual umask of 022 a newly created file could not get the group's write bit of 0664,
    // so the save has to set the mode itself.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("new")));
    EXPECT_EQ(ModeOf(path) & 07777, mode);
    EXPECT_EQ(Read(path), "new");
  }
}

std::string Attribute(const std::string& path, const char* name) {
  std::string value(256, '\0');
  const ssize_t n = ::lgetxattr(path.c_str(), name, value.data(), value.size());
  // A missing attribute gives "(none)", and so does one longer than the 256-byte buffer, for which
  // the call fails.
  return n < 0 ? "(none)" : value.substr(0, static_cast<size_t>(n));
}

// An access list that gives the user nobody read access, beside mode 640: the kernel's
// binary form (version 2, then tag, permissions and id per entry).
std::string NobodyMayRead() {
  std::string acl;
  auto add = [&](uint32_t v, int bytes) {
    // Appends the lowest byte first, as the format asks on any machine: add(65534, 4) gives FE FF
    // 00 00.
    for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  add(2, 4);
  // The entries stand in rising order of tag, which the kernel requires. The one with id 65534
  // names the user that AsOrdinaryUser turns into; the id 0xFFFFFFFF means that an entry names
  // nobody in particular. With the version in front the list takes 4 + 5 * 8 = 44 bytes.
  const uint32_t entries[][3] = {
      {0x01, 6, 0xFFFFFFFF}, {0x02, 4, 65534}, {0x04, 4, 0xFFFFFFFF}, {0x10, 4, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
  for (const auto& e : entries) {
    add(e[0], 2);
    add(e[1], 2);
    add(e[2], 4);
  }
  return acl;
}

// The new file takes the old one's extended attributes and access list, and with them its
// mode: a group gains no write access and a reader named in the list keeps reading.
TEST(FileSaving, TheTargetKeepsItsExtendedAttributesAndAccessList) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "GAME.VXG";
  Write(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  if (::lsetxattr(path.c_str(), "user.vexor.note", "kept", 4, 0) != 0)
    GTEST_SKIP() << "the temporary folder's file system keeps no extended attributes";
  const std::string acl = NobodyMayRead();
  // A file system may keep user attributes and yet refuse access lists; then only the comparison
  // of the list is left out.
  const bool withAcl = ::lsetxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  ASSERT_TRUE(WriteFileAtomically(path, Bytes("new")));
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Attribute(path, "user.vexor.note"), "kept");
  // With an access list the group bits of the mode show the list's mask, here 4, so 0640 is right
  // with the list and without it.
  EXPECT_EQ(ModeOf(path) & 07777, 0640u);
  if (withAcl) {
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
  }
}

TEST(FileSaving, NamesUpToTheLongestTheSystemAllowsAreSaved) {
  const std::string dir = test::FreshTempDir();
  const std::string e = "\xC3\xA9";  // two bytes
  // The temporary name adds a dot in front and 17 characters behind, which leaves 255 - 18 = 237
  // bytes for the name itself. Even the shortest of these, with 248 bytes, must be cut.
  const std::string names[] = {std::string(248, 'a'), std::string(249, 'b'), std::string(255, 'c'),
                               std::string(250, 'd') + e + e + "f",  // 255 bytes ending in characters of two
                               std::string(1, 'g') + [&] {
                                 // Stops at 254 bytes, 127 characters of two bytes, so that with
                                 // the leading g the name has 255.
                                 std::string s;
                                 while (s.size() + 2 <= 254) s += e;
                                 return s;
                               }()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    const std::string temp = TempFileTemplate(name);
    EXPECT_LE(temp.size(), 255u);
    EXPECT_TRUE(temp.ends_with(".XXXXXX.vexor-tmp"));
    EXPECT_EQ(temp.front(), '.');
    // Cut only between characters.
    const std::string kept = temp.substr(1, temp.size() - 1 - 17);
    // What is kept must be the beginning of the real name, unchanged.
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    if (kept.size() < name.size()) {
      // In UTF-8 the bytes inside a character have the top bits 10. If the first byte cut off were
      // 0xA9, the mask would give 0x80 and show a split character; 0xC3 gives 0xC0 and passes.
      EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80);
    }
    ASSERT_TRUE(WriteFileAtomically(dir + name, Bytes("game"))) << name;
    EXPECT_EQ(Read(dir + name), "game");
    // The first save created the file; this one replaces it, with the same long name to be cut
    // again.
    ASSERT_TRUE(WriteFileAtomically(dir + name, Bytes("again")));
    EXPECT_EQ(Read(dir + name), "again");
  }
  // One entry for each name means that no temporary file stayed behind and no two names fell
  // together.
  EXPECT_EQ(Entries(dir).size(), std::size(names));
}

TEST(FileSaving, OnlyThisProgramsOwnClearlyOldTemporaryFilesAreCleanedUp) {
  const std::string dir = test::FreshTempDir();
  const std::string path = dir + "GAME.VXG";
  // Sets access and modification time back by the given seconds. The lambda returns nothing, as
  // ASSERT_EQ needs.
  const auto age = [](const std::string& file, int seconds) {
    const timeval then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimes(file.c_str(), then), 0);
  };
  const std::string stale = dir + ".GAME.VXG.a1B2c3.vexor-tmp";
  const std::string fresh = dir + ".GAME.VXG.d4E5f6.vexor-tmp";   // another instance saving now
  const std::string other = dir + ".OTHER.VXG.g7H8i9.vexor-tmp";  // another file's
  const std::string foreign = dir + "GAME.VXG.tmp1234";           // another program's
  for (const std::string& file : {stale, fresh, other, foreign}) Write(file, "part");
  // A minute past the limit keeps the result clear of the boundary, however slowly the test runs.
  age(stale, StaleTempFileSeconds + 60);
  age(fresh, 10);
  age(other, StaleTempFileSeconds + 60);
  age(foreign, StaleTempFileSeconds + 60);
  ASSERT_TRUE(WriteFileAtomically(path, Bytes("game")));
  EXPECT_FALSE(fs::exists(stale));
  // Each of the three fails a different condition: too young, belonging to another target, or not
  // named in this program's way.
  for (const std::string& file : {fresh, other, foreign}) EXPECT_TRUE(fs::exists(file)) << file;
}

// --- the shared file of a network game -------------------------------------------------------

TEST(SharedFile, OnlyTheFileThatWasReadIsReplacedAndNoLinkIsFollowed) {
  const std::string dir = test::FreshTempDir();
  fs::create_directories(dir + "shared");
  const std::string path = dir + "shared/GAME.VXG";
  const std::string home = dir + "home-file";
  Write(path, "turn 1");
  Write(home, "the player's own file");
  std::vector<uint8_t> bytes;
  // Starts out unknown; a successful ReadSharedFile fills it with the identity of the file it
  // read.
  TFileIdentity read;
  ASSERT_TRUE(ReadSharedFile(path, bytes, read));
  EXPECT_EQ(bytes, Bytes("turn 1"));
  EXPECT_TRUE(read.Known());

  // Replaced by a link while the turn is played: neither followed nor replaced. (The old
  // file is kept open, as a reader elsewhere may, so that its inode is not reused here.)
  const TFileIdentity before = read;
  const int old = ::open(path.c_str(), O_RDONLY);
  fs::remove(path);
  fs::create_symlink(home, path);
  EXPECT_FALSE(ReadSharedFile(path, bytes, read));
  EXPECT_FALSE(WriteSharedFile(path, Bytes("turn 2"), read));
  // Neither the refused read nor the refused write may touch the identity, or a later write could
  // take the wrong file for the one read.
  EXPECT_EQ(read, before);
  EXPECT_EQ(Read(home), "the player's own file");
  EXPECT_TRUE(S_ISLNK(ModeOf(path)));
  TFileIdentity unknown;
  EXPECT_FALSE(WriteSharedFile(path, Bytes("turn 2"), unknown)) << "a link is refused even at the start";
  EXPECT_EQ(Read(home), "the player's own file");

  // Another regular file in its place is not the one read either.
  fs::remove(path);
  Write(path, "someone else's");
  // The path is the same and it is a regular file again, but not the one that read describes.
  // Since old is still open, the new file cannot have been given its inode number.
  EXPECT_FALSE(WriteSharedFile(path, Bytes("turn 2"), read));
  EXPECT_EQ(Read(path), "someone else's");
  ::close(old);

  // The file read is replaced, and the new file is the one to replace next.
  ASSERT_TRUE(ReadSharedFile(path, bytes, read));
  ASSERT_TRUE(WriteSharedFile(path, Bytes("turn 2"), read));
  EXPECT_EQ(Read(path), "turn 2");
  // No read comes between the two writes: the first must have put the new file's identity into
  // read, or this one would be refused.
  ASSERT_TRUE(WriteSharedFile(path, Bytes("turn 3"), read));
  EXPECT_EQ(Read(path), "turn 3");
  EXPECT_EQ(Entries(dir + "shared"), std::vector<std::string>{"GAME.VXG"});
}

TEST(SharedFile, InAFolderThatTakesNoNewFileALinkIsNeitherFollowedNorWritten) {
  const std::string dir = test::FreshTempDir();
  const std::string folder = dir + "closed/";
  fs::create_directories(folder);
  const std::string path = folder + "GAME.VXG";
  const std::string home = dir + "home-file";
  Write(path, "turn 1");
  Write(home, "the player's own file");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  // The player's file is writable for everyone, so a save that followed the link would succeed;
  // only refusing the link itself protects it.
  ASSERT_EQ(::chmod(home.c_str(), 0666), 0);
  std::vector<uint8_t> bytes;
  TFileIdentity read;
  ASSERT_TRUE(ReadSharedFile(path, bytes, read));
  // The folder has to be opened whenever a file in it is swapped and closed again before each
  // save, so the step is kept in one place.
  const auto closed = [&] { ASSERT_EQ(::chmod(folder.c_str(), ::geteuid() == 0 ? 0755 : 0555), 0); };
  closed();
  // As root this runs in a forked child, so a change to read there is not seen here; read keeps
  // what ReadSharedFile gave it.
  EXPECT_TRUE(AsOrdinaryUser([&] { return WriteSharedFile(path, Bytes("turn 2"), read); })) << "written in place";
  EXPECT_EQ(Read(path), "turn 2");
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  fs::remove(path);
  fs::create_symlink(home, path);
  closed();
  EXPECT_TRUE(AsOrdinaryUser([&] {
    TFileIdentity any;
    // Tried with the identity read before and with an unknown one, as at the start of a game: the
    // link must be refused in both cases.
    return !WriteSharedFile(path, Bytes("turn 3"), read) && !WriteSharedFile(path, Bytes("turn 3"), any);
  }));
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  // Reading home directly shows that nothing was written through the link.
  EXPECT_EQ(Read(home), "the player's own file");
}

}  // namespace
}  // namespace vexor
