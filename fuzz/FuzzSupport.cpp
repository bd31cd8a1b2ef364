// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' scratch folder and failure report.
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vexor::fuzz {

namespace {
// Gives the process one temporary folder, created by the first call that needs its path, and
// writes inputs there under the caller's file name, so a later input replaces an earlier one of
// that name. Setup and write failures end in Fail. It aborts, which skips the exit handler and
// leaves the folder on disk.
std::string MakeScratchFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "vexor-fuzz-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) Fail("no scratch folder");
  // Removed however the run ends normally; a crash leaves it for the one who looks.
  static const std::string folder = pattern;
  // The static string is built before this registration, so at exit the handler runs before the
  // string is destroyed.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return pattern + "/";
}
}  // namespace

const std::string& ScratchFolder() {
  static const std::string folder = MakeScratchFolder();
  return folder;
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  // Tested after close, because buffered bytes may be written only then and an error would
  // otherwise go unseen.
  if (!out) Fail("cannot write " + path);
  return path;
}

void ClearScratchFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "vexor fuzz: %s\n", why.c_str());
  std::fflush(stderr);
  std::abort();
}

std::vector<std::string> Texts(const THeadlessView& view) {
  std::vector<std::string> texts;
  for (const auto& m : view.Messages) texts.push_back(m.Text);
  return texts;
}

}  // namespace vexor::fuzz
