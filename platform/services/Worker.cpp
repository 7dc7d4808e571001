/*
 * A single loop sleeps until the earliest job is due, runs it and looks again, woken early by new
 * jobs or by stopping.
 */
#include "platform/services/Worker.h"

namespace Services {

// The thread member is declared last, so the mutex, queue and flag exist before Run uses them.
Worker::Worker() : thread_([this] { Run(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Worker::After(double seconds, std::function<void()> job) {
  const auto due = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace(due, std::move(job));
  }
  wake_.notify_all();
}

void Worker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto first = jobs_.begin();
    if (first->first > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, first->first);
      continue;
    }
    auto job = std::move(first->second);
    jobs_.erase(first);
    // Unlocked while the job runs, so the job can itself call After without deadlock.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace Services
