// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop benchmarks' program: one QApplication on the offscreen platform for the
// painting benchmarks, or one of the child runs the start and memory benchmarks launch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "UiBench.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], vexor::StartupChildArg) == 0) return vexor::RunStartupChild(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], vexor::MemoryChildArg) == 0) return vexor::RunMemoryChild(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], vexor::BareChildArg) == 0) return vexor::RunBareChild(argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
