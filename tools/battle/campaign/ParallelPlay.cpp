/*
 * Hands out level indices to worker threads and stores each outcome at its level's index, so the
 * result order does not depend on who finishes first.
 */
#include "tools/battle/campaign/ParallelPlay.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace Campaign {

std::vector<LevelOutcome> PlayLevels(const std::vector<int>& levels, int jobs, const PlayOne& play,
                                     const Arrived& arrived) {
  std::vector<LevelOutcome> outcomes(levels.size());
  if (jobs <= 1 || levels.size() <= 1) {
    for (size_t i = 0; i < levels.size(); ++i) arrived(i, outcomes[i] = play(levels[i]));
    return outcomes;
  }
  std::atomic<size_t> next{0};
  std::mutex arrival;  // guards `arrived` and `failure`
  std::exception_ptr failure;
  auto work = [&] {
    for (size_t i = next++; i < levels.size(); i = next++) {
      try {
        // Played outside the lock so that battles can overlap; storing and reporting are done
        // under it.
        LevelOutcome outcome = play(levels[i]);
        const std::lock_guard<std::mutex> lock(arrival);
        arrived(i, outcomes[i] = outcome);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(arrival);
        if (!failure) failure = std::current_exception();
        // Pushes the counter to the end, so the other workers finish their current level and find
        // no next one.
        next = levels.size();
      }
    }
  };
  std::vector<std::thread> workers;
  const size_t count = std::min(static_cast<size_t>(jobs), levels.size());
  for (size_t j = 0; j < count; ++j) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  // Rethrown after the joins, since destroying a joinable thread would terminate the program.
  if (failure) std::rethrow_exception(failure);
  return outcomes;
}

}  // namespace Campaign
