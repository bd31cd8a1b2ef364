// SPDX-License-Identifier: GPL-3.0-or-later
// The sub-commands of vexor-sim; each returns the process exit code.
#pragma once

#include <string>

namespace vexor {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;  // a failed load or bad input
constexpr int ExitUsage = 2;

int CmdWorld();
int CmdDump(const std::string& path);
int CmdEncode(const std::string& jsonPath, const std::string& outPath);
int CmdDumpSetup(const std::string& path);
int CmdRun(const std::string& scriptPath);
// args: what follows "play" on the command line.
int CmdPlay(int argc, char* argv[]);
// args: what follows "odds" on the command line.
int CmdOdds(int argc, char* argv[]);
// args: what follows "match" on the command line.
int CmdMatch(int argc, char* argv[]);

}  // namespace vexor
