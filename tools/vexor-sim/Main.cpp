// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-sim: the game's rules without a window, for scripts, simulations and tests.
#include <cstdio>
#include <cstring>
#include <string>

#include "Commands.h"
#include "VexorVersion.h"
#include "model/ProgramDirectory.h"

namespace {

// The caller picks the stream: help that was asked for goes to standard output, a wrong command
// line to standard error.
void PrintUsage(std::FILE* to) {
  std::fputs(
      "usage: vexor-sim world\n"
      "       vexor-sim dump FILE.VXG\n"
      "       vexor-sim encode FILE.json OUT.VXG\n"
      "       vexor-sim dump-setup FILE.VXS\n"
      "       vexor-sim run SCRIPT\n"
      "       vexor-sim play --seed N [--games G] [--turns T] [--setup FILE.VXS] [--load FILE.VXG]\n"
      "                      [--save FILE.VXG] [--ffa] [--randomness R] [--production P] [--timing]\n"
      "                      [--hard NAT,...|all] [--bot NAT,... --bot-command CMD]\n"
      "                      [--network FILE --local NAT,... [--players NAT,...] [--join] [--wait-s S]]\n"
      "       vexor-sim odds --land|--sea ATTACKERS DEFENDERS [--trials N] [--seed N]\n"
      "       vexor-sim match --players P,P,... --games N --seed S [--turns T] [--threads T]\n"
      "       vexor-sim --help | --version\n",
      to);
}

int Usage() {
  PrintUsage(stderr);
  return vexor::ExitUsage;
}

}  // namespace

// Answers help and version first, then checks the data folder, then hands over to one command,
// whose result becomes the exit code.
int main(int argc, char* argv[]) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (command == "--version" && argc == 2) {
    std::printf("vexor-sim %s\n", vexor::VexorVersion);
    return 0;
  }
  // Comes after --help and --version, so those work without the data, and before the commands:
  // with the folder missing even a misspelt command ends with ExitFailed, not ExitUsage.
  const std::string missing = vexor::MissingDataFolderMessage();
  if (!missing.empty()) {
    std::fprintf(stderr, "vexor-sim: %s\n", missing.c_str());
    return vexor::ExitFailed;
  }
  // Leaves out the program and command names: "dump A.VXG" gives rest = 1 and args[0] = "A.VXG".
  const int rest = argc - 2;
  char** args = argv + 2;
  // The file commands need their exact number of arguments; with any other they fall through to
  // Usage at the end.
  if (command == "world" && rest == 0) return vexor::CmdWorld();
  if (command == "dump" && rest == 1) return vexor::CmdDump(args[0]);
  if (command == "encode" && rest == 2) return vexor::CmdEncode(args[0], args[1]);
  if (command == "dump-setup" && rest == 1) return vexor::CmdDumpSetup(args[0]);
  if (command == "run" && rest == 1) return vexor::CmdRun(args[0]);
  // These three take options, so they get the arguments uncounted.
  if (command == "play") return vexor::CmdPlay(rest, args);
  if (command == "odds") return vexor::CmdOdds(rest, args);
  if (command == "match") return vexor::CmdMatch(rest, args);
  return Usage();
}
