#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Services {

// Hands what an outside service reports on its own thread to the main
// thread: any thread posts, the main thread's per-frame update takes all.
template <class T>
class Mailbox {
 public:
  void Post(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  std::vector<T> TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<T> items_;
};

}  // namespace Services
