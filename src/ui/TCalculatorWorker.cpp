// SPDX-License-Identifier: GPL-3.0-or-later
// The battle calculator's thread.
#include "ui/TCalculatorWorker.h"

#include "computer/ExactOdds.h"

#include <utility>

namespace vexor {

TCalculatorWorker::TCalculatorWorker(uint64_t seed, TDone done)
    : Simulator(seed), Done(std::move(done)), Thread([this] { Run(); }) {}

TCalculatorWorker::~TCalculatorWorker() {
  {
    std::lock_guard<std::mutex> guard(Lock);
    Quit = true;
    Next.reset();
  }
  Stop = true;
  Wake.notify_one();
  Thread.join();
}

void TCalculatorWorker::Request(uint64_t request, TAttackCopy attack, TSimulationBudget budget) {
  {
    std::lock_guard<std::mutex> guard(Lock);
    Next = TJob{request, std::move(attack), budget};
    // Set under the lock: the worker clears it only when it takes a job.
    Stop = true;
  }
  Wake.notify_one();
}

void TCalculatorWorker::Cancel() {
  std::lock_guard<std::mutex> guard(Lock);
  Next.reset();
  Stop = true;
}

void TCalculatorWorker::Run() {
  for (;;) {
    TJob job;
    {
      std::unique_lock<std::mutex> guard(Lock);
      Wake.wait(guard, [this] { return Quit || Next.has_value(); });
      if (Quit) return;
      job = std::move(*Next);
      Next.reset();
      Stop = false;
    }
    job.Budget.Stop = &Stop;
    if (const std::optional<TExactOdds> exact = ExactAttackOdds(job.Attack)) {
      if (!Stop) Done(job.Request, TSimulatedOdds{}, exact->Won);
      continue;
    }
    const TSimulatedOdds odds = Simulator.SimulateAttack(job.Attack, job.Budget);
    // A job broken off has no result worth showing.
    if (!Stop) Done(job.Request, odds, std::nullopt);
  }
}

}  // namespace vexor
