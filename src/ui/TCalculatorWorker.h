// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator's thread: works out the latest attack it was handed exactly where
// that is small enough, else fights it out on a simulator of its own, and hands the result
// back; a newer request breaks off an older one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "computer/BattleSimulator.h"

namespace vexor {

class TCalculatorWorker {
 public:
  // done is called on the worker's thread with each finished request: the exact chance
  // where there is one (odds then has no trials), else the simulated share.
  using TDone = std::function<void(uint64_t request, TSimulatedOdds odds, std::optional<double> exact)>;
  TCalculatorWorker(uint64_t seed, TDone done);
  ~TCalculatorWorker();
  TCalculatorWorker(const TCalculatorWorker&) = delete;
  TCalculatorWorker& operator=(const TCalculatorWorker&) = delete;

  // Works attack out, exactly or by simulation within budget (its Stop is the worker's
  // own), after breaking off whatever runs now.
  void Request(uint64_t request, TAttackCopy attack, TSimulationBudget budget);
  // Breaks off what runs now and forgets what waits.
  void Cancel();

 private:
  struct TJob {
    uint64_t Request = 0;
    TAttackCopy Attack;
    TSimulationBudget Budget;
  };
  void Run();

  TBattleSimulator Simulator;
  TDone Done;
  std::mutex Lock;
  std::condition_variable Wake;
  std::optional<TJob> Next;
  bool Quit = false;
  std::atomic<bool> Stop{false};
  std::thread Thread;  // last: starts once everything it reads is made
};

}  // namespace vexor
