// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a shell command for a test and takes what it prints on stdout and its exit code;
// reads a file the command wrote.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace vexor::test {

struct TCommandRun {
  int Exit = -1;  // -1: it did not exit by itself
  std::string Out;
};

inline TCommandRun RunCommand(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  TCommandRun run;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.Out.append(buf, n);
  const int status = ::pclose(pipe);
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The whole file as text; "" when there is none.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vexor::test
