// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads that never block or swallow the machine, and safe whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

// What a file read by name holds; each kind has a size bound far above any genuine file
// of its kind, so a huge or sparse file is refused before anything is read.
enum class TFileKind {
  Any,
  SavedGame,
  SetupFile,
  HighScores,
  Rules,
  Weights,
  Profile,
  Music,
  Sound,
  Picture,
  Manual,
  Script,
  Json
};
uint64_t MaxFileSize(TFileKind kind);

// The suffix of every temporary file a save writes (".NAME.XXXXXX.vexor-tmp" beside the
// target): sync services and the network game's waiting take nothing with it for a game.
constexpr const char* TempFileSuffix = ".vexor-tmp";
// Stale temporary files older than this are this program's leftovers from a save that was
// killed; a younger one may be another program's save in progress.
constexpr int StaleTempFileSeconds = 3600;

// Opens path for reading without waiting on a pipe or a device (non-blocking, checked with
// fstat afterwards); -1 unless it is a regular file within the kind's bound.
int OpenRegularFile(const std::string& path, TFileKind kind);
// True when path names a regular file within the kind's bound that can be opened for
// reading: the check made before a file is handed to a library that opens it itself.
bool IsReadableFile(const std::string& path, TFileKind kind);
// False for anything but a regular file within the kind's bound, or when reading fails.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, TFileKind kind = TFileKind::Any);
bool ReadWholeFile(const std::string& path, std::string& text, TFileKind kind);

// Saves bytes to the file path names, following symlinks to the file they name. A target
// that exists must be a regular file the user may write (one without any write permission
// is honoured as protected, even for root), else nothing changes and false is returned.
// Normally a temporary file beside the target is written and renamed over it: a reader,
// or a program killed while saving, sees the old file or the new one, never a part. It
// keeps the target's permission bits. Where the folder allows no new file but the target
// may be written, the target is written in place, once room for the whole new file is
// reserved (so a full disk fails the save before the old file changes), and flushed. No fsync in
// the usual case: saves stay fast, and the rename is atomic for every process.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
// A file as it was read or written, its device and inode: a file put in its place under
// the same name is another one.
struct TFileIdentity {
  uint64_t Device = 0, Inode = 0;
  bool Known() const { return Inode != 0; }
  bool operator==(const TFileIdentity&) const = default;
};

// The shared file of a network game, in a folder others may write: a link there is never
// followed, neither to read nor to write. Reading gives the identity of the file read.
// Writing replaces (or, in a folder that takes no new file, writes in place) only the
// file with the identity read, or makes the file where none is; anything else there, a
// link put in its place for one, fails the save and is left alone. An unknown identity
// lets any regular file there be replaced. On success read is the new file's identity.
bool ReadSharedFile(const std::string& path, std::vector<uint8_t>& bytes, TFileIdentity& identity,
                    TFileKind kind = TFileKind::SavedGame);
bool WriteSharedFile(const std::string& path, const std::vector<uint8_t>& bytes, TFileIdentity& read);

// The temporary name for a target file name: "." + name + ".XXXXXX" + TempFileSuffix,
// name cut (at a character boundary) so the whole fits in NAME_MAX bytes.
std::string TempFileTemplate(const std::string& fileName);

}  // namespace vexor
