#include "model/ProgramDirectory.h"

#include <filesystem>
#include <system_error>

namespace vexor {

namespace fs = std::filesystem;

std::string ProgramDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return exe.parent_path().string() + "/";
}

std::string DataDirectory() {
  std::error_code ec;
  const fs::path installed = fs::path(ProgramDirectory()) / ".." / "share" / "vexor";
  if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string() + "/";
#ifdef VEXOR_SOURCE_DATA_DIR
  return VEXOR_SOURCE_DATA_DIR;
#else
  return ProgramDirectory();
#endif
}

std::string FindDataFile(const std::string& name) {
  std::error_code ec;
  if (fs::is_regular_file(name, ec)) return name;
  return DataDirectory() + name;
}

}  // namespace vexor
