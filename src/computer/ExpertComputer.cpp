// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/ExpertComputer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

#include "computer/Rollout.h"

namespace vexor {

const std::vector<THardStyle>& ExpertStyles() {
  static const std::vector<THardStyle> styles = {
      THardStyle{},                       // the Hard computer's own
      THardStyle{0.55, 0.25, 0.8, 8, 3},  // bold: more attacks, thinner garrisons
      THardStyle{0.85, 0.5, 1.3, 8, 3},   // careful: sure attacks, strong garrisons
      THardStyle{0.7, 0.35, 1.0, 8, 2},   // armour: more tanks at the front
      THardStyle{0.7, 0.35, 1.0, 3, 3},   // air: more fighters
  };
  return styles;
}

int ExpertThreads(int setting) {
  if (setting > 0) return setting;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, TExpertSettings::MaxDefaultThreads);
}

TExpertComputer::TExpertComputer(TGame& game, const std::string& rulesPath, TExpertSettings settings)
    : THardComputer(game, rulesPath), RulesPath(rulesPath), Settings(settings) {}

TExpertComputer::~TExpertComputer() = default;

int TExpertComputer::ChooseStyle(const TPosition& position) {
  const std::vector<THardStyle>& styles = ExpertStyles();
  const int rollouts = std::max(1, Settings.Rollouts);
  const int jobs = static_cast<int>(styles.size()) * rollouts;
  const int threads = std::min(ExpertThreads(Settings.Threads), jobs);
  while (static_cast<int>(Workers.size()) < threads) Workers.push_back(std::make_unique<TRollout>(RulesPath));

  // Every style meets the same futures (the seeds depend on the rollout's number only), so
  // the styles differ by what they do, not by their luck. Results land by job number, so
  // the choice is the same with any number of threads.
  const uint64_t base = PositionHash(position);
  std::vector<double> results(static_cast<size_t>(jobs), 0.0);
  std::atomic<int> next{0}, done{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&](TRollout& rollout) {
    for (int job = next++; job < jobs; job = next++) {
      const int style = job / rollouts, index = job % rollouts;
      const uint64_t seed = base ^ (0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(index + 1));
      try {
        results[static_cast<size_t>(job)] =
            rollout.Play(position, styles[static_cast<size_t>(style)], seed, Settings.NationTurns);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
      ++done;
    }
  };
  {
    // With a window, the game's own thread only waits: the window repaints and shows how
    // far the thinking has got. Without one it takes a share of the work.
    const int first = Log ? 0 : 1;
    std::vector<std::jthread> pool;
    for (int t = first; t < threads; ++t) pool.emplace_back([&, t] { work(*Workers[static_cast<size_t>(t)]); });
    if (!Log) work(*Workers[0]);
    for (int shown = -1; Log && done < jobs;) {
      if (done != shown) Log->Progress(shown = done, jobs);
      Log->KeepResponsive();
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    if (Log) Log->Progress(jobs, jobs);
  }
  if (failure) std::rethrow_exception(failure);

  LastScores.assign(styles.size(), 0.0);
  for (int job = 0; job < jobs; ++job)
    LastScores[static_cast<size_t>(job / rollouts)] += results[static_cast<size_t>(job)];
  int best = 0;
  for (size_t s = 1; s < styles.size(); ++s)
    if (LastScores[s] > LastScores[static_cast<size_t>(best)]) best = static_cast<int>(s);
  for (double& score : LastScores) score /= rollouts;
  return best;
}

namespace {

long UnitsOnTheBoard(const TPosition& position) {
  long units = 0;
  for (const TZoneState& zone : position.Zones)
    for (const TUnitArray& row : zone.Units.UnitCounts)
      for (int16_t n : row) units += std::max<int16_t>(n, 0);
  return units;
}

}  // namespace

void TExpertComputer::RunComputerTurn() {
  const TPosition position = Game.Position();
  if (UnitsOnTheBoard(position) > TExpertSettings::MaxSearchedUnits) {
    LastScores.clear();
    LastChoice = 0;
    Style = THardStyle{};
    THardComputer::RunComputerTurn();
    return;
  }
  LastChoice = ChooseStyle(position);
  Style = ExpertStyles()[static_cast<size_t>(LastChoice)];
  THardComputer::RunComputerTurn();
}

}  // namespace vexor
